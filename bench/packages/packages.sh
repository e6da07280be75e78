#!/usr/bin/env bash
# The package archive benchmark: a generated tree (3000 files, 500 MB, mixed sizes and
# compressibility) written into a package and read back (bench/packages/package_bench), beside
# `zip -r -6` / `unzip -t` (zlib at the same level) and `tar | lz4` / `lz4 -d | tar` over the same
# tree, and the scrambling stream alone beside `cat` of the same bytes. Warm cache, one run each.
# Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target package_bench
# Needs zip, unzip, lz4 and tar (Debian: apt-get install zip unzip lz4).
# BUILD names the build folder (default build/release), or BENCH the program itself; MB and FILES
# the tree's size.
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BENCH:-${BUILD:-build/release}/bench/packages/package_bench}
[ -x "$bench" ] || { echo "build package_bench first (see the top of this script)" >&2; exit 1; }
for tool in zip unzip lz4 tar; do
	command -v "$tool" > /dev/null || { echo "$tool is missing: apt-get install zip unzip lz4" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/package_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

seconds() { local start=$1; echo "$(date +%s.%N) - $start" | bc; }
mb() { echo "scale=1; $(stat -c %s "$1") / 1000000" | bc; }

"$bench" generate "$work/tree" "${MB:-500}" "${FILES:-3000}"
cat $(find "$work/tree" -type f) > /dev/null # warm the cache
echo "cores: $(nproc)"

start=$(date +%s.%N)
(cd "$work" && zip -r -6 -q tree.zip tree)
echo "zip -r -6: $(seconds "$start") s, archive $(mb "$work/tree.zip") MB"
start=$(date +%s.%N)
unzip -t -q "$work/tree.zip" > /dev/null
echo "unzip -t: $(seconds "$start") s"

start=$(date +%s.%N)
(cd "$work" && tar -cf - tree | lz4 -q -1 > tree.tar.lz4)
echo "tar | lz4: $(seconds "$start") s, archive $(mb "$work/tree.tar.lz4") MB"
start=$(date +%s.%N)
lz4 -q -d -c "$work/tree.tar.lz4" | tar -tf - > /dev/null
echo "lz4 -d | tar -t: $(seconds "$start") s"

for compression in 2 1 0; do
	"$bench" write "$work/tree" "$work/tree.$compression.opackage" "$compression"
	"$bench" read "$work/tree.$compression.opackage"
done

start=$(date +%s.%N)
find "$work/tree" -type f -exec cat {} + > /dev/null
echo "cat: $(seconds "$start") s for the same bytes"
"$bench" stream "$work/tree"
