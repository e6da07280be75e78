#!/usr/bin/env bash
# The video grabber's next frame name beside `find DIR -maxdepth 1 -name 'frame_N.*'` on the same
# folder: the first check and a free-number check in a folder of 100,000 frames, then a grab of
# 10,000 frames into an empty folder (every check timed) and find over what it left. Build it first
# in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target frame_naming_bench
# Usage: bench/video_grabber/frame_naming.sh [work folder]. BUILD names the build folder (default
# build/release); FILES the size of the full folder (100000), FRAMES the sequence (10000), RUNS (9).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/video_grabber/frame_naming_bench
[ -x "$bench" ] || { echo "build frame_naming_bench first (see the top of this script)" >&2; exit 1; }
if [ $# -gt 0 ]; then
	mkdir -p "$1"
	work=$(realpath "$1")
else
	work=$(mktemp -d "${TMPDIR:-/tmp}/frame_naming_bench.XXXXXX")
	trap 'rm -rf "$work"' EXIT
fi
rm -rf "$work/full" "$work/sequence"
"$bench" fill "$work/full" "${FILES:-100000}"
"$bench" next "$work/full" "${RUNS:-9}"
"$bench" sequence "$work/sequence" "${FRAMES:-10000}"
