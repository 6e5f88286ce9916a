#!/bin/bash
# Instructions from process start to the first paint, counted by callgrind,
# for the two floors and the program: figures that do not move with the load
# of the machine, beside the times of bench/startup.sh. Each program runs once
# under valgrind on a private Xvfb display and ends right after its first
# paint (CORECALC_REPORT_STARTUP=quit). Builds what it needs first.
#
#   bench/startup_instructions.sh
#
# CORECALC_BUILD (build) holds the floors, CORECALC_NOBANNER_BUILD
# (build-nobanner) the program built without the banner; the banner loads
# after the first paint, so the count is the same with it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${CORECALC_BUILD:-build}
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt-get install valgrind)" >&2; exit 1; }
source bench/startup_common.sh

cmake --build "$build" --target floor_window label_floor_window >/dev/null
build_nobanner_corecalc
work=$(mktemp -d)
start_private_display "$work"
export CORECALC_REPORT_STARTUP=quit

# Prints the instructions of the program's own process (not of helpers it
# forks, such as a D-Bus launcher in a session without a bus).
count() {
  local log="$work/valgrind.log"
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.%p" "$1" >"$work/out" 2>"$log" || true
  if ! grep -q first-paint "$work/out"; then
    echo "$1 did not paint under valgrind; the end of its log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  local pid
  pid=$(sed -n 's/^==\([0-9]*\)==.*/\1/p' "$log" | head -n 1)
  sed -n 's/^totals: *//p' "$work/cg.$pid"
  rm -f "$work"/cg.*
}

floor=$(count "$build/bench/floor_window")
label=$(count "$build/bench/label_floor_window")
program=$(count "$nobanner/corecalc")
awk -v t="$floor" -v l="$label" -v p="$program" 'BEGIN {
  printf "%-28s %14s %9s %11s\n", "instructions to first paint", "count", "x floor", "x floor 2"
  printf "%-28s %14d %9.2f %11.2f\n", "floor (bare Qt window)", t, 1, t / l
  printf "%-28s %14d %9.2f %11.2f\n", "floor (one Chinese label)", l, l / t, 1
  printf "%-28s %14d %9.2f %11.2f\n", "corecalc", p, p / t, p / l
}'
