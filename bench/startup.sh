#!/usr/bin/env bash
# Start-up time of the editor, to the shown main window, read from the log's own phase lines:
# the phases' "OrvantaEditor <Phase> initialization: N ms", the asset phase's "Assets N (Time: ...,
# Size: ...)" and the total "OrvantaEditor initialization: N ms". Runs the installed editor
# (make release) several times; prints the median of each phase. Each run first starts a bare Qt
# main window (bench/bare_window, built with the editor) to its window on screen, timed the same
# way, so that the editor's launch reads as a ratio to it on whatever the machine is doing.
#
#   bench/startup.sh [data folder]    the sample project's own data folder by default
#
# RUNS: number of starts (7). BIN: the installed editor's binaries folder (samples/meadow/bin).
# BARE: the bare window program (BUILD/bench/bare_window, BUILD being build/release).
# TIMEOUT: seconds one start may take (600). FRESH=1: every run starts on a new copy of the data
# folder, so each one is a first start that imports the whole project.
# The runs get their own configuration and cache folders (XDG_CONFIG_HOME, XDG_CACHE_HOME) in a
# temporary folder, with the help window switched off, and write their log there; the data folder
# is the editor's to write, as in any start.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BIN:-samples/meadow/bin}
[ -x "$bin/OrvantaEditor" ] || { echo "run 'make release' first (no $bin/OrvantaEditor)" >&2; exit 1; }
bin=$(cd "$bin" && pwd)
bare=${BARE:-${BUILD:-build/release}/bench/bare_window}
[ -x "$bare" ] || { echo "build bare_window first (no $bare; BUILD or BARE name another)" >&2; exit 1; }
runs=${RUNS:-7}
timeout=${TIMEOUT:-600}
source_data=
if [ $# -ge 1 ]; then
	[ -d "$1" ] || { echo "no data folder $1" >&2; exit 1; }
	source_data=$(cd "$1" && pwd)
fi
[ "${FRESH:-0}" = 0 ] || [ -n "$source_data" ] || { echo "FRESH=1 needs a data folder" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/startup_bench.XXXXXX")
pid=
cleanup() {
	[ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
	rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_CONFIG_HOME/Orvanta" "$XDG_CACHE_HOME"
printf '[Windows]\nshowHelpAtStartup=false\n' >"$XDG_CONFIG_HOME/Orvanta/Editor.ini"
log=$work/editor_log.txt
bare_out=$work/bare_window.txt

# One run's log as "phase<TAB>milliseconds<TAB>detail" lines. Times in the log read "850us",
# "27ms", "1.234s" or "2m 3.456s". "rest" is what the phases leave of the total: engine start,
# splash, post-initialisation and showing the main window.
phases() {
	sed -nE \
		-e 's/^OrvantaEditor Asset Manager initialization: Assets ([0-9]+) \(Time: (.*), Size: (.*)\)$/Asset Manager\t\2\tassets \1, \3/p' \
		-e 's/^OrvantaEditor (.*) initialization: ([0-9]+ms)$/\1\t\2/p' \
		-e 's/^OrvantaEditor initialization: ([0-9]+ms)$/total\t\1/p' "$1" |
		awk -F'\t' -v wall="$2" '{
			t = $2; ms = 0
			if (t ~ /m [0-9.]+s$/) { split(t, p, "m "); ms = p[1] * 60000 + p[2] * 1000 }
			else if (t ~ /us$/) ms = t / 1000
			else if (t ~ /ms$/) ms = t + 0
			else if (t ~ /s$/) ms = t * 1000
			if ($1 == "total") total = ms; else sum += ms
			printf "%s\t%d\t%s\n", $1, ms, $3 }
		END {
			printf "rest (engine, splash, post-init, show)\t%d\t\n", total - sum
			printf "launch to total line (wall)\t%d\t\n", wall }'
}

# Runs a command in the background and waits until file has a line matching pattern; sets wall to
# the milliseconds from the launch to that line, or to nothing if the command ended or the timeout
# came first. The command is ended either way. The file is followed as it is written (tail -F
# waits on inotify): polling it with a grep every few milliseconds took a share of the CPUs from
# the program being timed, which on 2 CPUs weighed on a program with threads more than on one
# without. The file is made empty before the launch: tail follows a file that does not exist yet
# by looking for it every -s seconds, and would then read the line up to 50 ms late. Both programs
# append to it (the editor's log) or truncate it in place (the shell's redirection).
launch_until() {
	local file=$1 pattern=$2 start
	shift 2
	wall=
	: >"$file"
	start=$(date +%s%N)
	"$@" &
	pid=$!
	if timeout "$timeout" grep -q -m1 "$pattern" < <(tail -F -n +1 -s 0.05 --pid="$pid" "$file" 2>/dev/null); then
		wall=$((($(date +%s%N) - start) / 1000000))
	fi
	kill "$pid" 2>/dev/null || true
	wait "$pid" 2>/dev/null || true
	pid=
}

start_bare() {
	QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$bare" >"$bare_out" 2>&1
}

start_editor() {
	QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$bin/OrvantaEditor" "${data_args[@]}" -engine_log "$log" \
		>"$work/stdout.txt" 2>&1
}

all=
for i in $(seq "$runs"); do
	launch_until "$bare_out" "^Bare window shown: " start_bare
	bare_wall=$wall
	[ -n "$bare_wall" ] || { echo "run $i: the bare window did not show; its output:" >&2; cat "$bare_out" >&2; exit 1; }
	data_args=()
	if [ "${FRESH:-0}" != 0 ]; then
		rm -rf "$work/data"
		cp -a "$source_data" "$work/data"
		data_args=(-data_path "$work/data")
	elif [ -n "$source_data" ]; then
		data_args=(-data_path "$source_data")
	fi
	launch_until "$log" "^OrvantaEditor initialization: " start_editor
	[ -n "$wall" ] || { echo "run $i: the editor did not finish starting; its log:" >&2; cat "$log" >&2; exit 1; }
	all+=$(phases "$log" "$wall")$'\n'
	all+=$(printf 'bare Qt main window shown (wall)\t%d\t' "$bare_wall")$'\n'
done

# The values of one line of the runs, in ascending order, one a line.
values_of() {
	printf '%s' "$all" | awk -F'\t' -v n="$1" '$1 == n { print $2 }' | sort -n
}

median_of() {
	values_of "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

printf '%s' "$all" | cut -f1 | awk '!seen[$0]++' | while IFS= read -r name; do
	values=$(values_of "$name")
	count=$(printf '%s\n' "$values" | wc -l)
	median=$(median_of "$name")
	detail=$(printf '%s' "$all" | awk -F'\t' -v n="$name" '$1 == n && $3 != "" { d = $3 } END { print d }')
	printf '%-40s median %6d ms  (min %d, max %d, %d runs)%s\n' "$name" "$median" \
		"$(printf '%s\n' "$values" | head -1)" "$(printf '%s\n' "$values" | tail -1)" "$count" "${detail:+  $detail}"
done
awk -v editor="$(median_of 'launch to total line (wall)')" -v bare="$(median_of 'bare Qt main window shown (wall)')" \
	'BEGIN { printf "%-40s %.2f  (median over median)\n", "launch to total line / bare window", editor / bare }'
