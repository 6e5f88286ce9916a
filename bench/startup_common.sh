# Shared by the start-up benchmarks; sourced, not run. From the repository
# root, after `set -euo pipefail`.
#
# build_nobanner_corecalc: builds the program without the banner in
#   CORECALC_NOBANNER_BUILD (build-nobanner), configuring it when missing;
#   sets nobanner to that folder.
# start_private_display DIR: starts an Xvfb display of our own (Xvfb picks a
#   free number and writes it to fd 3, into DIR/display), exports DISPLAY and
#   QT_QPA_PLATFORM=xcb, and on exit stops Xvfb and removes DIR.

build_nobanner_corecalc() {
  nobanner=${CORECALC_NOBANNER_BUILD:-build-nobanner}
  if [ ! -f "$nobanner/CMakeCache.txt" ]; then
    cmake -S . -B "$nobanner" -G Ninja -DCORECALC_WITH_BANNER=OFF >/dev/null
  fi
  cmake --build "$nobanner" --target corecalc >/dev/null
}

start_private_display() {
  local dir=$1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "'"$dir"'"' EXIT
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$dir/display")"
  export QT_QPA_PLATFORM=xcb
}
