#!/usr/bin/env bash
# The longest GUI-thread stall of each heavy editor action (stall_bench), on the sample project and
# on the sample with COUNT (10,000) generated assets beside its world (bench/scan/generate_project
# writes them into content/). Every run copies the project and starts on the copy (a first start:
# it imports everything); the watch begins once the started editor has gone quiet.
#
#   bench/stalls/stalls.sh [count]
#
# BUILD names the build folder (build/release); both programs are built with the editor, or
#   cmake --build build/release --target stall_bench generate_project
# RUNS (3) runs per project, each a new process; ACTIONS limits the actions
# ("impostor video profiler cleaner build" by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-10000}
build=${BUILD:-build/release}
bench=$build/bench/stalls/stall_bench
generator=$build/bench/scan/generate_project
for program in "$bench" "$generator"; do
	[ -x "$program" ] || { echo "build $(basename "$program") first (see the top of this script)" >&2; exit 1; }
done
runs=${RUNS:-3}
read -r -a actions <<<"${ACTIONS:-impostor video profiler cleaner build}"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d "${TMPDIR:-/tmp}/stalls.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r samples/meadow/data "$work/sample"
cp -r samples/meadow/data "$work/generated"
"$generator" "$work/generated/content" "$count" >/dev/null

for project in sample generated; do
	echo "== $project: $(find "$work/$project" -type f | wc -l) files; $(nproc) CPUs"
	for run in $(seq "$runs"); do
		echo "-- run $run"
		"$bench" "$work/$project" "${actions[@]}" 2> >(grep -v '^message: ' >&2)
	done
done
