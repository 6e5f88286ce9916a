#!/bin/bash
# Start-up time and memory under a private Xvfb display: the two floors (a
# bare window, and the same window with one label of Chinese text), the
# program with its banner and the program built without it, started
# alternately. Builds what it needs first.
#
#   bench/startup.sh [driver options: --runs N --memory-runs M --settle S]
#
# CORECALC_BUILD (build) is the build with the banner, CORECALC_NOBANNER_BUILD
# (build-nobanner) the one without; the latter is configured when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${CORECALC_BUILD:-build}
source bench/startup_common.sh

cmake --build "$build" --target corecalc corecalc_banner floor_window label_floor_window startup_driver >/dev/null
build_nobanner_corecalc
start_private_display "$(mktemp -d)"

"$build/bench/startup_driver" "$@" \
  "floor (bare Qt window)=$build/bench/floor_window" \
  "floor (one Chinese label)=$build/bench/label_floor_window" \
  "corecalc, banner=$build/corecalc" \
  "corecalc, no banner=$nobanner/corecalc"
