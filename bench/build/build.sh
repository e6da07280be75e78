#!/usr/bin/env bash
# The build pipeline's copy and pack stages (bench/build/build_bench) over a generated tree
# (10,000 files, 1 GB, mixed sizes and compressibility), beside `cp -r` (copy), `tar cf` (pack,
# stored) and `tar czf` / `zip -r -6` (pack with zlib at the same level) over the same tree, warm
# cache, in one run. Each output goes to a fresh folder on the same file system.
# Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target build_bench
# Needs zip and tar (Debian: apt-get install zip). BUILD names the build folder (default
# build/release), or BENCH the program itself; MB and FILES the tree's size; RUNS the runs of each
# (the median is reported).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BENCH:-${BUILD:-build/release}/bench/build/build_bench}
[ -x "$bench" ] || { echo "build build_bench first (see the top of this script)" >&2; exit 1; }
for tool in zip tar gzip cp; do
	command -v "$tool" > /dev/null || { echo "$tool is missing: apt-get install zip" >&2; exit 1; }
done
runs=${RUNS:-3}
work=$(mktemp -d "${TMPDIR:-/tmp}/build_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$bench" generate "$work/tree" "${MB:-1000}" "${FILES:-10000}"
echo "tree: $(find "$work/tree" -type f | wc -l) files, $(du -sm "$work/tree" | cut -f1) MB; cores: $(nproc)"
cat $(find "$work/tree" -type f) > /dev/null # warm the cache

# median of the wall-clock seconds of a command run $runs times; $1 names it, the output goes to $work/out
median() {
	local name=$1; shift
	local times=()
	for _ in $(seq "$runs"); do
		rm -rf "$work/out"; mkdir -p "$work/out"; sync
		local start; start=$(date +%s.%N)
		"$@" > /dev/null
		times+=("$(echo "$(date +%s.%N) - $start" | bc)")
	done
	printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p" | xargs printf "%-20s %6.3f s\n" "$name"
}

median "cp -r" cp -r "$work/tree" "$work/out/tree"
median "build copy" "$bench" copy "$work/tree" "$work/out/build"
median "tar cf" tar -C "$work" -cf "$work/out/tree.tar" tree
median "build pack" "$bench" pack "$work/tree" "$work/out/build"
median "tar czf" tar -C "$work" -czf "$work/out/tree.tgz" tree
median "zip -r -6" bash -c "cd '$work' && zip -r -6 -q '$work/out/tree.zip' tree"
median "build pack zlib 6" "$bench" pack "$work/tree" "$work/out/build" 6

# One more of each archive, for the sizes.
rm -rf "$work/out"; mkdir -p "$work/out"
tar -C "$work" -cf "$work/out/tree.tar" tree
(cd "$work" && zip -r -6 -q "$work/out/tree.zip" tree)
"$bench" pack "$work/tree" "$work/out/stored" | sed -n 2p | sed 's/^ */build pack: /'
"$bench" pack "$work/tree" "$work/out/zlib" 6 | sed -n 2p | sed 's/^ */build pack zlib 6: /'
echo "tar: $(( $(stat -c %s "$work/out/tree.tar") / 1000000 )) MB, zip: $(( $(stat -c %s "$work/out/tree.zip") / 1000000 )) MB"
