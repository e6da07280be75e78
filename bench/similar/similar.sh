#!/usr/bin/env bash
# Similar textures: the cleaner's texture search (bench/similar/similar_bench) over the 2,720 PNG and
# JPEG textures of Debian's ufoai-textures plus 50 planted look-alikes (50 of them chosen with a fixed
# seed, scaled to half size and re-encoded as JPEG by ImageMagick), imported into a generated
# project, beside findimagedupes over the same image files at its default threshold and at 95%.
# Build it first in a release build, e.g.
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target similar_bench
# Needs (Debian): apt-get install ufoai-textures findimagedupes imagemagick python3
# Usage: bench/similar/similar.sh [work folder]. A work folder given is kept, and what it already
# holds is reused: the project, and each findimagedupes run (minutes each; delete fid-*.txt to run
# them again). BUILD names the build folder (default build/release); RUNS the searches (3); PK3 the
# archive.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${BUILD:-build/release}")
bench=$build/bench/similar/similar_bench
pk3=${PK3:-/usr/share/games/ufoai/base/0textures.pk3}
[ -x "$bench" ] || { echo "build similar_bench first (see the top of this script)" >&2; exit 1; }
[ -f "$pk3" ] || { echo "$pk3 is missing: apt-get install ufoai-textures" >&2; exit 1; }
for tool in findimagedupes convert python3; do
	command -v $tool > /dev/null \
		|| { echo "$tool is missing: apt-get install findimagedupes imagemagick python3" >&2; exit 1; }
done
if [ $# -gt 0 ]; then
	mkdir -p "$1"
	work=$(realpath "$1")
else
	work=$(mktemp -d "${TMPDIR:-/tmp}/similar_bench.XXXXXX")
	trap 'rm -rf "$work"' EXIT
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
data=$work/data

# The textures and the planted look-alikes; planted.txt ("original planted", data-relative) is
# written last, so its presence says the data folder is whole.
if [ ! -f "$work/planted.txt" ]; then
	rm -rf "$data"
	mkdir -p "$data"
	python3 - "$pk3" "$data" > "$work/planted.tmp" << 'EOF'
import random, sys, zipfile
archive, data = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(archive) as pk3:
    images = sorted(n for n in pk3.namelist() if n.lower().endswith((".png", ".jpg", ".jpeg")))
    for name in images:
        pk3.extract(name, data)
for original in random.Random(20261213).sample(images, 50):
    stem, ext = original.rsplit(".", 1)
    print(original, "planted/" + stem.split("/", 1)[1] + "_" + ext.lower() + "_half.jpg")
EOF
	while read -r original planted; do
		mkdir -p "$(dirname "$data/$planted")"
		convert "$data/$original" -resize 50% "$data/$planted"
	done < "$work/planted.tmp"
	mv "$work/planted.tmp" "$work/planted.txt"
fi
(cd "$data" && find . -type f \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.jpeg' \) -not -path './.*' \
	| sed 's|^\./||' | sort) > "$work/images.txt"
echo "$(wc -l < "$work/images.txt") image files, $(wc -l < "$work/planted.txt") planted look-alikes"

# findimagedupes at its default threshold (90%) and at 95%: wall, user and system seconds, peak
# memory, and the most threads its process had (sampled every second).
for threshold in 90 95; do
	out=$work/fid-$threshold.txt
	[ -f "$out" ] && continue
	option=()
	[ $threshold = 90 ] || option=(-t "$threshold%")
	(cd "$data" && /usr/bin/time -o "$work/fid-$threshold.time" -f '%e %U %S %M' \
		findimagedupes -q "${option[@]}" -- - < "$work/images.txt" > "$out.tmp" 2> "$work/fid-$threshold.log") &
	timer=$!
	threads=0
	while kill -0 $timer 2> /dev/null; do
		for pid in $(pgrep -f "findimagedupes -q" || true); do
			count=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status" 2> /dev/null || echo 0)
			[ "${count:-0}" -gt $threads ] && threads=$count
		done
		sleep 1
	done
	status=0
	wait $timer || status=$?
	# 1 says it met warnings (unreadable colour profiles and the like); more is a failure.
	[ $status -le 1 ] || { echo "findimagedupes failed ($status): see $work/fid-$threshold.log" >&2; exit 1; }
	echo "$threads" >> "$work/fid-$threshold.time"
	mv "$out.tmp" "$out"
done
for threshold in 90 95; do
	read -r wall user system peak < <(head -1 "$work/fid-$threshold.time")
	threads=$(sed -n 2p "$work/fid-$threshold.time")
	echo "findimagedupes at $threshold%: $wall s (user $user s, system $system s, peak $((peak / 1024)) MB," \
		"at most $threads threads), $(wc -l < "$work/fid-$threshold.txt") groups"
done

"$bench" "$data" "$work" "${RUNS:-3}"
