#!/usr/bin/env bash
# The Refresh of "Unused Assets" (bench/cleaner/cleaner_bench) on generated projects of 10,000 and
# 100,000 assets with a source/ folder of 10,000 files, beside rg over the same folders in the same
# run: `rg -j1 -c '[0-9a-f]{40}'` over the data folder (what the walk must read at least) and
# `rg -j1 -o '"[^"]*"'` over source/ (what the source scan must find). Warm cache, medians of RUNS
# (5). Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target cleaner_bench
# BUILD names the build folder (default build/release); COUNTS the project sizes. Needs ripgrep (rg).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/cleaner/cleaner_bench
[ -x "$bench" ] || { echo "build cleaner_bench first (see the top of this script)" >&2; exit 1; }
command -v rg > /dev/null || { echo "needs ripgrep (rg)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d "${TMPDIR:-/tmp}/cleaner_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

for count in ${COUNTS:-10000 100000}; do
	project=$work/p$count
	"$bench" generate "$project" "$count" > /dev/null 2> "$work/generate.log" \
		|| { echo "generating $count assets failed:" >&2; cat "$work/generate.log" >&2; exit 1; }
	echo "== $count assets"
	"$bench" run "$project/data" "${RUNS:-5}"
	rm -rf "$project"
done
