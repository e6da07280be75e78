#!/usr/bin/env bash
# The "Lost Runtimes" scan (runtimes_bench: cleaner::collect_lost_runtimes) beside
# `find .runtimes -type f` over the same generated tree of runtime files with their ".meta", pair
# by pair in one process, warm cache, medians of RUNS (7) pairs. Build it first in a release build:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release --target runtimes_bench
# BUILD names the build folder (default build/release); COUNT the runtime files (100000).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=$(realpath "${BUILD:-build/release}")/bench/cleaner/runtimes_bench
[ -x "$bench" ] || { echo "build runtimes_bench first (see the top of this script)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/runtimes_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bench" "$work" "${COUNT:-100000}" "${RUNS:-7}"
