#!/usr/bin/env bash
# Start-up per phase (startup.sh) on a generated project of many small assets: the sample
# project's system folders (configs, core, editor2) plus COUNT files written by
# bench/scan/generate_project (materials, properties, nodes, meshes, ... and one PNG in ten, in
# nested folders). Reports the first start, which imports every asset, and the second start.
#
#   bench/startup_generated.sh [count]    10000 by default
#
# The generator is built with the editor (make release), or
#   cmake --build build/release --target generate_project
# BUILD names the build folder (build/release) or GENERATOR the program itself. FIRST_RUNS (3)
# first starts, each on a new copy of the project; RUNS (7) second starts. BIN and TIMEOUT as in
# startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000}
generator=${GENERATOR:-${BUILD:-build/release}/bench/scan/generate_project}
[ -x "$generator" ] || { echo "build generate_project first (see the top of this script)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/startup_generated.XXXXXX")
trap 'rm -rf "$work"' EXIT
project=$work/pristine/data
mkdir -p "$project"
for folder in configs core editor2; do
	cp -r "samples/meadow/data/$folder" "$project/"
done
"$generator" "$project/content" "$count"
echo "project: $(find "$project" -type f | wc -l) files, $(du -sh "$project" | cut -f1); $(nproc) CPUs"

echo "== first start (imports every asset), ${FIRST_RUNS:-3} runs on new copies"
FRESH=1 RUNS=${FIRST_RUNS:-3} bench/startup.sh "$project"

# The first start of this copy writes the sidecars, runtimes and scan index the second starts read.
cp -a "$project" "$work/data"
RUNS=1 bench/startup.sh "$work/data" >/dev/null
echo "== second start (everything known), ${RUNS:-7} runs"
bench/startup.sh "$work/data"
