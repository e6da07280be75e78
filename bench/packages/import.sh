#!/usr/bin/env bash
# The package import benchmark: the package export.sh makes (5,000 assets with their meta files,
# 1,000 plain files, 500 MB) imported whole into a fresh copy of an empty project by the importer's
# job worker (bench/packages/import_bench), beside `unzip -q` of a zip (-6) of the same files into
# an empty folder; each side removes what the last run wrote first. Whole processes run in turn,
# warm cache, medians of RUNS (3) pairs after one not counted.
# Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release &&
#   cmake --build build/release --target export_bench import_bench
# Needs zip and unzip (Debian: apt-get install zip unzip).
# BUILD names the build folder (default build/release); ASSETS, PLAIN and MB the project.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD:-build/release}
exporter=$build/bench/packages/export_bench
importer=$build/bench/packages/import_bench
for program in "$exporter" "$importer"; do
	[ -x "$program" ] || { echo "build export_bench and import_bench first (see the top of this script)" >&2; exit 1; }
done
for tool in zip unzip; do
	command -v $tool > /dev/null || { echo "$tool is missing: apt-get install zip unzip" >&2; exit 1; }
done
exporter=$(realpath "$exporter")
importer=$(realpath "$importer")
work=$(mktemp -d "${TMPDIR:-/tmp}/import_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
runs=${RUNS:-3}
. bench/pairing.sh

project="$work/project"
"$exporter" generate "$project" "${ASSETS:-5000}" "${PLAIN:-1000}" "${MB:-500}"
"$exporter" export "$project" "$work/p.opackage"
(cd "$project" && zip -r -6 -q "$work/p.zip" data source)
rm -rf "$project"
mkdir -p "$work/empty/data"
cat "$work/p.opackage" "$work/p.zip" > /dev/null # warm the cache
echo "cores: $(nproc)"
echo "package $(stat -c %s "$work/p.opackage") bytes, zip $(stat -c %s "$work/p.zip") bytes"

# Subshells: the timing runs them as commands of this shell.
import_package() (rm -rf "$work/into" && cp -a "$work/empty" "$work/into" && "$importer" "$work/p.opackage" "$work/into")
unzip_files() (rm -rf "$work/unzipped" && mkdir "$work/unzipped" && unzip -q "$work/p.zip" -d "$work/unzipped")

import_package
echo "imported $(find "$work/into" -type f | wc -l) files, unzipped $(unzip_files && find "$work/unzipped" -type f | wc -l)"
echo "import vs unzip -q (import, unzip, ratio): $(pair import_package unzip_files)"
