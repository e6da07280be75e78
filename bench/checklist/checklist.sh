#!/usr/bin/env bash
# The Check List's listing (checklist_bench compare: the window's build_list over the open project)
# beside `find data -type f | grep -E '<the same patterns>' | sort` on generated projects of 10,000
# and 100,000 assets, pair by pair in one process that holds the project open, warm cache, medians
# of RUNS (11) pairs. Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target checklist_bench
# BUILD names the build folder (default build/release); COUNTS the project sizes.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/checklist/checklist_bench
[ -x "$bench" ] || { echo "build checklist_bench first (see the top of this script)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d "${TMPDIR:-/tmp}/checklist_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

for count in ${COUNTS:-10000 100000}; do
	project=$work/p$count
	"$bench" generate "$project" "$count" > /dev/null 2> "$work/generate.log" \
		|| { echo "generating $count assets failed:" >&2; cat "$work/generate.log" >&2; exit 1; }
	sync # the new tree's write-back would otherwise run through the first pairs
	"$bench" compare "$project" "${RUNS:-11}" 2> "$work/compare.log" \
		|| { echo "comparing on $count assets failed:" >&2; cat "$work/compare.log" >&2; exit 1; }
	grep '^steps:' "$work/compare.log" | sed 's/^/  /' || true
	rm -rf "$project"
done
