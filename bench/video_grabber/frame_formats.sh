#!/usr/bin/env bash
# The video grabber's work on each frame after the render: the read-back converted, turned the right
# way up and saved as a new file, per format (tga, png, jpg, psd, exr, dds RGBA8 / RGB10A2 / RGBA16F),
# on a 1920 x 1080 frame; then a 4x supersampled frame (7680 x 4320) scaled down to it. Medians of
# the runs, milliseconds. Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target video_grabber_bench
# Usage: bench/video_grabber/frame_formats.sh [work folder]. BUILD names the build folder (default
# build/release), RUNS the runs (9), CPUS the cores it may use (taskset -c; all by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/video_grabber/video_grabber_bench
[ -x "$bench" ] || { echo "build video_grabber_bench first (see the top of this script)" >&2; exit 1; }
if [ $# -gt 0 ]; then
	mkdir -p "$1"
	work=$(realpath "$1")
else
	work=$(mktemp -d "${TMPDIR:-/tmp}/frame_formats_bench.XXXXXX")
	trap 'rm -rf "$work"' EXIT
fi
if [ -n "${CPUS:-}" ]; then
	taskset -c "$CPUS" "$bench" "$work" "${RUNS:-9}"
else
	"$bench" "$work" "${RUNS:-9}"
fi
