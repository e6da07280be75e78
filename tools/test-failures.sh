#!/usr/bin/env bash
# Prints, after a failed ctest run, only what says why each failing program failed: the assertion
# blocks of GoogleTest and the sanitizers' first lines. ctest's own output interleaves the programs and
# can be long enough that a log viewer drops the part that matters.
# Usage: tools/test-failures.sh <ctest build dir>
set -uo pipefail
dir="${1:-.}"
failed="$dir/Testing/Temporary/LastTestsFailed.log"
log="$dir/Testing/Temporary/LastTest.log"
[ -f "$failed" ] && [ -f "$log" ] || exit 0
echo "==== Why the failing tests failed ===="
while IFS=: read -r _ name; do
	[ -n "$name" ] || continue
	echo "---- $name"
	# LastTest.log holds each test's output between its command line and its "Test time" line.
	awk -v name="$name" '
		/^[0-9]+\/[0-9]+ Testing: / { inside = ($3 == name); next }
		/^[0-9]+\/[0-9]+ Test: / { inside = ($3 == name); next }
		inside && /^Test time =/ { inside = 0 }
		inside { print }
	' "$log" |
		grep -E -A8 ': Failure$|^\[  FAILED  \]|ERROR: AddressSanitizer|runtime error:|Timeout|terminate called|Segmentation|SOFT ASSERT' |
		grep -v '^\[  FAILED  \] .* listed below:' | head -n 40
done <"$failed"
