#!/usr/bin/env bash
# The first opening of a world of NODES (2000) nodes and MATERIALS (60) materials, on a fresh copy
# of a generated project (sidecars only: no runtimes, index nor thumbnails yet), beside a later
# opening of the same project in a new process. Each opening is a process of its own
# (world_open_bench open); FIRST_RUNS (3) first openings, each on a new copy, and RUNS (5) later
# ones; medians. The project carries the sample's configs, core and editor2 folders.
#
#   bench/world_open/world_open.sh
#
# BUILD names the build folder (build/release) or BENCH the program itself.
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BENCH:-${BUILD:-build/release}/bench/world_open/world_open_bench}
[ -x "$bench" ] || { echo "build world_open_bench first" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d "${TMPDIR:-/tmp}/world_open.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bench" generate "$work/pristine" "${NODES:-2000}" "${MATERIALS:-60}"
for folder in configs core editor2; do
	cp -r "samples/meadow/data/$folder" "$work/pristine/data/"
done
echo "project: $(find "$work/pristine/data" -type f | wc -l) files, $(du -sh "$work/pristine/data" | cut -f1); $(nproc) CPUs"

# Prints the median of the field named $1 over the lines given on stdin.
median() {
	awk -v key="$1" '{ for (i = 1; i < NF; ++i) if ($i == key) print $(i + 1) }' | sort -n |
		awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

first=$work/first.txt
: >"$first"
for run in $(seq "${FIRST_RUNS:-3}"); do
	rm -rf "$work/copy"
	cp -a "$work/pristine" "$work/copy"
	"$bench" open "$work/copy/data" | tee -a "$first"
done
later=$work/later.txt
: >"$later"
for run in $(seq "${RUNS:-5}"); do
	"$bench" open "$work/copy/data" | tee -a "$later"
done

echo "median ms     first   later   ratio"
for key in start open frame settled gui_cpu cpu; do
	a=$(median "$key" <"$first")
	b=$(median "$key" <"$later")
	awk -v k="$key" -v a="$a" -v b="$b" 'BEGIN { printf "%-10s %8d %7d   %s\n", k, a, b, (b > 0 ? sprintf("%.2f", a / b) : "-") }'
done
# The whole opening as the user waits for it: start-up and the world until the editor is settled.
a=$(awk '{ for (i = 1; i < NF; ++i) { if ($i == "start") s = $(i + 1); if ($i == "settled") t = $(i + 1) } print s + t }' "$first" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
b=$(awk '{ for (i = 1; i < NF; ++i) { if ($i == "start") s = $(i + 1); if ($i == "settled") t = $(i + 1) } print s + t }' "$later" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
awk -v a="$a" -v b="$b" 'BEGIN { printf "%-10s %8d %7d   %.2f\n", "whole", a, b, a / b }'
