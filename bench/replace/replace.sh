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

source bench/pairing.sh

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
