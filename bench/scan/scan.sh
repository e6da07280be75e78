#!/usr/bin/env bash
# The asset scan benchmark (bench/scan/scan_bench) on generated projects of 10,000 and 100,000
# files, with `find` over the same trees for comparison. Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target scan_bench
# BUILD names the build folder (default build/release), or BENCH the program itself; COUNTS the
# project sizes; RUNS the second scans per size (5; the median is shown). Each second scan runs in
# a process of its own, whose peak memory beyond its start is the figure shown (per asset: beyond
# the same process's peak on an empty data folder).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BENCH:-${BUILD:-build/release}/bench/scan/scan_bench}
[ -x "$bench" ] || { echo "build scan_bench first (see the top of this script)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/scan_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bench" "$work" ${COUNTS:-10000 100000}
