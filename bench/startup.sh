#!/usr/bin/env bash
# Start-up time of the editor on the sample project, to the shown main window, read from the
# log's own phase lines. Runs the installed editor (make release) several times; prints the
# median of each phase.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=samples/meadow/bin
runs=${RUNS:-7}
log=$bin/editor_log.txt
[ -x "$bin/OrvantaEditor" ] || { echo "run 'make release' first" >&2; exit 1; }

results=()
for i in $(seq "$runs"); do
	rm -f "$log"
	(cd "$bin" && QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ./OrvantaEditor >/dev/null 2>&1) &
	pid=$!
	for _ in $(seq 600); do
		grep -q "^OrvantaEditor initialization: " "$log" 2>/dev/null && break
		sleep 0.05
	done
	kill "$pid" 2>/dev/null || true
	wait "$pid" 2>/dev/null || true
	results+=("$(grep -E "initialization: [0-9]+ms" "$log" | sed -E 's/^OrvantaEditor (.*)initialization: ([0-9]+)ms/\1\t\2/')")
done

all=$(printf '%s\n' "${results[@]}" | awk -F'\t' 'NF == 2 { print ($1 == "" ? "total" : $1) "\t" $2 }')
printf '%s\n' "$all" | cut -f1 | awk '!seen[$0]++' | while IFS= read -r name; do
	values=$(printf '%s\n' "$all" | awk -F'\t' -v n="$name" '$1 == n { print $2 }' | sort -n)
	count=$(printf '%s\n' "$values" | wc -l)
	median=$(printf '%s\n' "$values" | sed -n "$(((count + 1) / 2))p")
	printf '%-22s median %4d ms over %d runs\n' "$name" "$median" "$count"
done
