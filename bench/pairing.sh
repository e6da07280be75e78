# Timing helpers the benchmark scripts source: whole processes, warm cache, run in turn.
# The caller sets `work` (a scratch folder) and `runs`.

# Milliseconds of one run of the command, its output dropped.
millis() {
	local start end
	start=$(date +%s%N)
	"$@" > /dev/null 2>&1
	end=$(date +%s%N)
	echo $(((end - start) / 1000000))
}

median() {
	sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# A and B in turn, after one run of each not counted: "median A  median B  median of A/B". Each
# run starts with nothing of the other side's output waiting to be written (`sync`, not timed): a
# side that flushes its files to disk would otherwise also wait for the other's.
pair() {
	local a=$1 b=$2 i ta tb
	eval "$a" > /dev/null 2>&1
	eval "$b" > /dev/null 2>&1
	: > "$work/a" && : > "$work/b" && : > "$work/r"
	for ((i = 0; i < runs; i++)); do
		sync
		ta=$(eval millis "$a")
		sync
		tb=$(eval millis "$b")
		echo "$ta" >> "$work/a"
		echo "$tb" >> "$work/b"
		awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.2f\n", a / (b > 0 ? b : 1) }' >> "$work/r"
	done
	echo "$(median < "$work/a") ms  $(median < "$work/b") ms  $(median < "$work/r")x"
}
