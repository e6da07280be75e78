#!/usr/bin/env bash
# Extracts every translatable text of the editor into its three translation catalogues; run it after
# changing texts, then translate what it marks unfinished. Catalogues carry no source locations, so
# moving code around does not churn them.
#
#   tools/update-translations.sh [OUTPUT_DIR]
#
# OUTPUT_DIR (default: apps/editor/resources/translations) receives editor_{de,ru,zh}.ts; messages
# already translated there are kept, messages no longer in the code are dropped.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/apps/editor/resources/translations}"

lupdate="$(command -v lupdate || true)"
[ -z "$lupdate" ] && [ -x /usr/lib/qt5/bin/lupdate ] && lupdate=/usr/lib/qt5/bin/lupdate
if [ -z "$lupdate" ]; then
	echo "lupdate was not found; install the package qttools5-dev-tools (tools/install-deps.sh)." >&2
	exit 1
fi

mkdir -p "$out"
cd "$root"

# lupdate resolves a class named in another file only through the includes it can follow: the
# folders the build passes as include paths.
includes=()
for dir in apps/editor/src platform/*/include platform/*/src internal/*/include internal/*/src; do
	[ -d "$dir" ] && includes+=(-I "$dir")
done

# Each catalogue is updated on its own so that lupdate stamps the right language into a new one. It
# updates a copy beside the catalogue, which replaces it only when something changed: an unchanged
# catalogue keeps its time stamp and is not compiled again.
# lupdate's warnings (a text it cannot place in the context the code translates it in) are the same
# for each: they are shown once, and fail the run.
warnings="$(mktemp)"
work=()
trap 'rm -f "$warnings" "${work[@]}"' EXIT
status=0
for lang in de_DE ru_RU zh_CN; do
	target="$out/editor_${lang%_*}.ts"
	copy="$(mktemp "$out/.editor_${lang%_*}.XXXXXX.ts")"
	work+=("$copy")
	if [ -f "$target" ]; then
		cp -p "$target" "$copy"
	else
		rm -f "$copy"
	fi
	"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui "${includes[@]}" \
		-target-language "$lang" apps platform internal -ts "$copy" 2>>"$warnings" || status=$?
	if [ -f "$copy" ] && ! cmp -s "$copy" "$target"; then
		mv -f "$copy" "$target"
	fi
done
if [ -s "$warnings" ]; then
	sort -u "$warnings" >&2
	[ "$status" -eq 0 ] && status=2
fi
exit "$status"
