#!/usr/bin/env bash
# The dependency walk behind "Assets Using This One" and the replacement of a widely used asset
# (bench/replace/replace_bench), on generated projects of 10,000 and 100,000 files naming each
# other by GUID, each beside the plain tools over the same tree: `rg -j1 -l -F <guid> data/` for
# the walk, `rg -j1 -l -F <old> data/ | xargs sed -i s/<old>/<new>/g` (rg_sed.sh) on a copy of the
# tree for the replacement. Whole processes, warm cache, RUNS (5) runs each in turn, medians.
# Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target replace_bench
# BUILD names the build folder (default build/release), or BENCH the program itself; COUNTS the
# project sizes. Needs ripgrep (rg).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=$(realpath "${BENCH:-${BUILD:-build/release}/bench/replace/replace_bench}")
sed_script=$(realpath bench/replace/rg_sed.sh)
[ -x "$bench" ] || { echo "build replace_bench first (see the top of this script)" >&2; exit 1; }
command -v rg > /dev/null || { echo "needs ripgrep (rg)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
runs=${RUNS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/replace_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Milliseconds of one run of the command, its output dropped.
millis() {
	local start end
	start=$(date +%s%N)
	"$@" > /dev/null 2>&1
	end=$(date +%s%N)
	echo $(((end - start) / 1000000))
}

median() {
	sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# A and B in turn, after one run of each not counted: "median A  median B  median of A/B".
pair() {
	local a=$1 b=$2 i ta tb
	eval "$a" > /dev/null 2>&1
	eval "$b" > /dev/null 2>&1
	: > "$work/a" && : > "$work/b" && : > "$work/r"
	for ((i = 0; i < runs; i++)); do
		ta=$(eval millis "$a")
		tb=$(eval millis "$b")
		echo "$ta" >> "$work/a"
		echo "$tb" >> "$work/b"
		awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.2f\n", a / (b > 0 ? b : 1) }' >> "$work/r"
	done
	echo "$(median < "$work/a") ms  $(median < "$work/b") ms  $(median < "$work/r")x"
}

wide=$("$bench" guid wide)
alt=$("$bench" guid alt)
for count in ${COUNTS:-10000 100000}; do
	data=$work/p$count/data
	"$bench" generate "$data" "$count" > /dev/null
	mkdir -p "$work/s$count"
	cp -a "$data" "$work/s$count/data"
	echo "== $count files"
	echo "open alone (asset manager from its index) vs rg: $(pair "$bench open $data" "rg -j1 -l -F $wide $data")"
	echo "walk (open + walk) vs rg:                        $(pair "$bench walk $data" "rg -j1 -l -F $wide $data")"
	echo "replace (open + replace) vs rg | sed:            $(pair "$bench replace $data" "sh $sed_script $work/s$count/data $wide $alt")"
	"$bench" replace "$data" 2>&1 | sed 's/^/  one more replacement: /'
done
