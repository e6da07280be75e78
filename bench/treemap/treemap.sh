#!/usr/bin/env bash
# The treemap's layout (bench/treemap/treemap_bench) beside d3-hierarchy's squarified treemap
# (treemap_d3.js) over the same weights, 100,000 and 1,000,000 items, each grouped flat, by 1,000
# keys and by a three-level folder tree; and the scene build of 100,000 items. Prints a table.
# Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target treemap_bench
# Needs (Debian): apt-get install node-d3-hierarchy nodejs
# Usage: bench/treemap/treemap.sh [work folder]. BUILD names the build folder (default
# build/release); RUNS the runs of each layout (5), of which the median is shown.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/treemap/treemap_bench
runs=${RUNS:-5}
[ -x "$bench" ] || { echo "build treemap_bench first (see the top of this script)" >&2; exit 1; }
command -v node > /dev/null || { echo "node is missing: apt-get install nodejs" >&2; exit 1; }
[ -d "${D3_HIERARCHY:-/usr/share/nodejs/d3-hierarchy}" ] \
	|| { echo "d3-hierarchy is missing: apt-get install node-d3-hierarchy" >&2; exit 1; }
if [ $# -gt 0 ]; then
	mkdir -p "$1"
	work=$(realpath "$1")
else
	work=$(mktemp -d "${TMPDIR:-/tmp}/treemap_bench.XXXXXX")
	trap 'rm -rf "$work"' EXIT
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

"$bench" "$work" "$runs" > "$work/ours.tsv"
node bench/treemap/treemap_d3.js "$work/items-100000.tsv" "$work/items-1000000.tsv" --runs "$runs" > "$work/d3.tsv"

echo "| layout | items | ours, ms | d3, ms | ours / d3 | mean aspect, ours | mean aspect, d3 |"
echo "|---|---|---|---|---|---|---|"
awk -F'\t' '
	NR == FNR { ms[$1 FS $2] = $3; aspect[$1 FS $2] = $4; next }
	{
		key = $1 FS $2
		if ((key in ms) && ms[key] > 0)
			printf "| %s | %s | %s | %s | %.2f | %s | %s |\n", $1, $2, $3, ms[key], $3 / ms[key], $4, aspect[key]
		else
			printf "| %s | %s | %s | | | %s | |\n", $1, $2, $3, $4
	}' "$work/d3.tsv" "$work/ours.tsv"
