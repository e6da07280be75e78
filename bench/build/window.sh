#!/usr/bin/env bash
# The whole build as the Create Build window runs it (bench/build/build_window_bench), copied and
# packed, beside `cp -r` and `tar cf` of the build's own output tree in the same run, on a
# generated project: ASSETS (2,500) assets naming each other by GUID, with their sidecars and
# runtimes and the sources naming some by path (bench/content/content_bench generate), and a tree
# of BULK (4,000) plain files of MB (1000) MB beside them (build_bench generate), which a build
# copies whole. RUNS (3) builds of each kind in one editor process; medians.
#
#   bench/build/window.sh
#
# BUILD names the build folder (build/release); the programs are built with the editor, or
#   cmake --build build/release --target build_window_bench build_bench content_bench
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build/release}
bench=$build/bench/build/build_window_bench
for program in "$bench" "$build/bench/build/build_bench" "$build/bench/content/content_bench"; do
	[ -x "$program" ] || { echo "build $(basename "$program") first (see the top of this script)" >&2; exit 1; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d "${TMPDIR:-/tmp}/build_window.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/bench/content/content_bench" generate "$work/project" "${ASSETS:-2500}" >/dev/null 2>&1
"$build/bench/build/build_bench" generate "$work/project/data/bulk" "${MB:-1000}" "${BULK:-4000}"
echo "project: $(find "$work/project/data" -type f | wc -l) files, $(du -sm "$work/project/data" | cut -f1) MB; $(nproc) CPUs"
cat $(find "$work/project/data" -type f) >/dev/null # warm the cache

# The editor's own log goes to $LOG (the temporary folder's, removed at the end, by default).
"$bench" "$work/project/data" "$work/builds" "${RUNS:-3}" ${MODES:-copy pack} 2>"${LOG:-$work/log.txt}"
