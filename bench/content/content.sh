#!/usr/bin/env bash
# The build's content collection (bench/content/content_bench: the dependency walk, the roots, the
# scan of source/ for quoted names, the content files and guids.db) on generated projects of
# 10,000 and 100,000 assets, beside the plain tools over the same project: every GUID text of the
# data folder (`rg -j1 -o -N '[0-9a-f]{40}' data/`) and every unused asset's name in the source
# folder (`rg -j1 -F -f names.txt source/`), both in one process pair. Whole processes, warm cache,
# RUNS (5) runs each in turn, medians. Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target content_bench
# BUILD names the build folder (default build/release); COUNTS the project sizes. Needs ripgrep (rg).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/content/content_bench
[ -x "$bench" ] || { echo "build content_bench first (see the top of this script)" >&2; exit 1; }
command -v rg > /dev/null || { echo "needs ripgrep (rg)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
runs=${RUNS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/content_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
source bench/pairing.sh

# Both rg runs in one process pair; rg's "no match" status is not a failure here.
plain_tools() {
	echo "sh -c 'cd $1 && rg -j1 -o -N \"[0-9a-f]{40}\" data/; rg -j1 -F -f names.txt source/; true'"
}

declare -A collect_ms
for count in ${COUNTS:-10000 100000}; do
	project=$work/p$count
	"$bench" generate "$project" "$count" > /dev/null 2> "$work/generate.log" \
		|| { echo "generating $count assets failed:" >&2; cat "$work/generate.log" >&2; exit 1; }
	echo "== $count assets"
	echo "open alone (asset manager from its index) vs rg, rg: $(pair "$bench open $project/data" "$(plain_tools "$project")")"
	line=$(pair "$bench collect $project/data" "$(plain_tools "$project")")
	collect_ms[$count]=${line%% ms*}
	echo "collect (open + content) vs rg, rg:               $line"
	"$bench" collect "$project/data" 2>&1 | sed 's/^/  one more collection: /'
	rm -rf "$project"
done
if [ -n "${collect_ms[10000]:-}" ] && [ -n "${collect_ms[100000]:-}" ]; then
	awk -v a="${collect_ms[100000]}" -v b="${collect_ms[10000]}" \
		'BEGIN { printf "100,000 / 10,000 assets: %.2fx the time (target: at most 12)\n", a / (b > 0 ? b : 1) }'
fi
