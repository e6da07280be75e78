#!/usr/bin/env bash
# The package export benchmark: a generated project (5,000 assets with their meta files and three
# references each, 1,000 plain files, 500 MB) exported whole by the package exporter
# (bench/packages/export_bench), beside `zip -r -6` of the same files (zlib at the same level); whole
# processes run in turn, warm cache, medians of RUNS (3) pairs after one not counted.
# Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target export_bench
# Needs zip (Debian: apt-get install zip).
# BUILD names the build folder (default build/release), or BENCH the program itself; ASSETS, PLAIN
# and MB the project.
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BENCH:-${BUILD:-build/release}/bench/packages/export_bench}
[ -x "$bench" ] || { echo "build export_bench first (see the top of this script)" >&2; exit 1; }
command -v zip > /dev/null || { echo "zip is missing: apt-get install zip" >&2; exit 1; }
bench=$(realpath "$bench")
work=$(mktemp -d "${TMPDIR:-/tmp}/export_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
runs=${RUNS:-3}
. bench/pairing.sh

project="$work/project"
"$bench" generate "$project" "${ASSETS:-5000}" "${PLAIN:-1000}" "${MB:-500}"
find "$project" -type f -exec cat {} + > /dev/null # warm the cache
echo "cores: $(nproc)"

# Subshells: the timing runs them as commands of this shell.
export_project() ("$bench" export "$project" "$work/p.opackage")
zip_project() (cd "$project" && rm -f "$work/p.zip" && zip -r -6 -q "$work/p.zip" data source)

export_project
zip_project
echo "package $(stat -c %s "$work/p.opackage") bytes, zip $(stat -c %s "$work/p.zip") bytes"
echo "export vs zip -r -6 (export, zip, ratio): $(pair export_project zip_project)"
