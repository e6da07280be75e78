#!/usr/bin/env bash
# CPU an idle, focused editor uses: its process's share of one core over SECONDS (10) once the
# sample project is open and the main window has the keyboard focus, under its own Xvfb server.
# A second run lifts the frame pace (engine_max_fps 0) as a check that the engine really ran.
#
#   bench/idle_cpu.sh [data folder]    the sample project's data folder by default
#
# BIN: the editor executable of a build tree (build/release/apps/editor/OrvantaEditor); it is laid
# out as an installed editor would be (bin/ beside migration/) in a temporary folder, with the build
# tree's libraries, and runs on a temporary copy of the project with its own configuration and
# cache folders.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BIN:-build/release/apps/editor/OrvantaEditor}
[ -x "$bin" ] || { echo "no editor at $bin: build it first (cmake --build build/release --target OrvantaEditor)" >&2; exit 1; }
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
build_tree=$(cd "$(dirname "$bin")/../.." && pwd)
migration=$(pwd)/apps/editor/migration
source_data=$(cd "${1:-samples/meadow/data}" && pwd)
seconds=${SECONDS_IDLE:-10}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/idle_cpu.XXXXXX")
xvfb=
editor=
cleanup() {
	[ -n "$editor" ] && kill "$editor" 2>/dev/null && wait "$editor" 2>/dev/null
	[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
	rm -rf "$work"
}
trap cleanup EXIT

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One measurement: prints the percentage of one core. $1: engine_max_fps to set, or "" for the default.
measure() {
	local run=$work/run
	rm -rf "$run"
	mkdir -p "$run/project/bin" "$run/config/Orvanta" "$run/cache"
	cp "$bin" "$run/project/bin/"
	cp -r "$migration" "$run/project/migration"
	cp -r "$source_data" "$run/project/data"
	[ -n "$1" ] && printf '\nengine_max_fps %s\n' "$1" >>"$run/project/data/editor2/editor.osc"
	printf '[Windows]\nshowHelpAtStartup=false\n' >"$run/config/Orvanta/Editor.ini"
	XDG_CONFIG_HOME=$run/config XDG_CACHE_HOME=$run/cache \
		LD_LIBRARY_PATH=$build_tree/platform/zedaraveri:$build_tree/platform/orvanta \
		"$run/project/bin/$(basename "$bin")" -data_path "$run/project/data" -engine_log "$run/editor_log.txt" >/dev/null 2>&1 &
	editor=$!
	for _ in $(seq 600); do
		grep -q '^OrvantaEditor initialization: ' "$run/editor_log.txt" 2>/dev/null && break
		sleep 0.1
	done
	grep -q '^OrvantaEditor initialization: ' "$run/editor_log.txt" || {
		echo "the editor did not start; its log:" >&2
		tail -n 20 "$run/editor_log.txt" >&2 || true
		exit 1
	}
	local window
	window=$(xdotool search --sync --onlyvisible --pid "$editor" --name 'OrvantaEditor' | head -1)
	xdotool windowfocus --sync "$window"
	sleep 2 # start-up's last work (thumbnails, first paints) settles
	[ "$(xdotool getwindowfocus)" = "$window" ] || { echo "the main window did not get the focus" >&2; exit 1; }
	local before after
	before=$(cpu_ticks "$editor")
	sleep "$seconds"
	after=$(cpu_ticks "$editor")
	kill "$editor"
	wait "$editor" 2>/dev/null || true
	editor=
	awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", t / hz / s * 100 }'
}

paced=$(measure "")
lifted=$(measure 0)
echo "idle focused editor over ${seconds} s: ${paced}% of one core (frame pace lifted: ${lifted}%)"
