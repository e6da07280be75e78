#!/usr/bin/env bash
# The impostor pipeline: the GUI-thread time of each engine frame while the albedo atlas of the small
# test tree is grabbed at the creator window's defaults (4096, phi 8, theta 4, supersampling 4,
# padding 16), then its image work beside ImageMagick on the same pixels, whole processes in turn:
# one 2 x 2 box halving of a supersampled view (-filter box -resize 50%), 64 padding rings
# (padding 16 x supersampling 4; -morphology Dilate:64 Square), and the atlas written as tiff, png
# and tga. Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target impostor_bench
# Needs (Debian): apt-get install imagemagick
# Usage: bench/impostor/impostor.sh [work folder]. BUILD names the build folder (default
# build/release); RUNS the runs of each image command (5); GRAB the grab's settings.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/impostor/impostor_bench
[ -x "$bench" ] || { echo "build impostor_bench first (see the top of this script)" >&2; exit 1; }
command -v convert > /dev/null || { echo "convert is missing: apt-get install imagemagick" >&2; exit 1; }
if [ $# -gt 0 ]; then
	mkdir -p "$1"
	work=$(realpath "$1")
else
	work=$(mktemp -d "${TMPDIR:-/tmp}/impostor_bench.XXXXXX")
	trap 'rm -rf "$work"' EXIT
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
runs=${RUNS:-5}

# shellcheck disable=SC2086
"$bench" grab "$work" ${GRAB:-}

# Median wall seconds of a command over the runs, the two commands of a pair taking turns.
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
seconds() {
	local TIMEFORMAT=%R
	{ time sh -c "$1" > /dev/null 2>&1; } 2>&1 | tail -1
}
pair() {
	local name=$1 ours=$2 theirs=$3 a=() b=()
	for _ in $(seq "$runs"); do
		a+=("$(seconds "$ours")")
		b+=("$(seconds "$theirs")")
	done
	local ma mb
	ma=$(printf '%s\n' "${a[@]}" | median)
	mb=$(printf '%s\n' "${b[@]}" | median)
	printf '%-10s ours %6.3f s   ImageMagick %6.3f s   ratio %5.2f\n' "$name" "$ma" "$mb" \
		"$(awk -v a="$ma" -v b="$mb" 'BEGIN { print (b > 0 ? a / b : 0) }')"
}
view=$work/view.tga
atlas=$work/atlas.tga
pair halve "$bench halve $view $work/o_half.tga" "convert $view -filter box -resize 50% $work/m_half.tga"
pair extrude "$bench extrude $view $work/o_pad.tga 64" "convert $view -morphology Dilate:64 Square $work/m_pad.tga"
for ext in tiff png tga; do
	pair "save $ext" "$bench save $atlas $work/o_atlas.$ext" "convert $atlas $work/m_atlas.$ext"
done
