#!/bin/bash
# A start from a terminal: the program, banner and all, prints nothing and
# writes nothing under an empty home. As root the browser engine runs without
# its sandbox (it cannot start one there); as any other user with it, which is
# checked as the user nobody when this runs as root.
#
#   tests/app/quiet_start.sh PROGRAM [SECONDS]
set -u
program=$(readlink -f "$1")
seconds=${2:-8}
failed=0

# Runs the program for a while on a private Xvfb display as the given user
# (or as ourselves) and checks its output, its home, and the sandbox switch
# of the browser engine's processes.
start() {
  local user=$1 home runtime out procs
  home=$(mktemp -d) runtime=$(mktemp -d) out=$(mktemp) procs=$(mktemp)
  chmod 700 "$runtime"
  local as=()
  if [[ -n "$user" ]]; then
    chown "$user" "$home" "$runtime" "$out" "$procs"
    as=(runuser -u "$user" --)
  fi
  "${as[@]}" env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
      "$1" -platform xcb >"$2" 2>&1 &
      pid=$!
      sleep "$3"
      # The engine is up once the banner has loaded: its processes are
      # there, known from others by their home.
      for p in $(pgrep -u "$(id -u)" -f QtWebEngineProcess); do
        if tr "\0" "\n" <"/proc/$p/environ" 2>/dev/null | grep -qxF "HOME=$HOME"; then
          tr "\0" " " <"/proc/$p/cmdline"; echo
        fi
      done >"$4"
      kill "$pid"; wait "$pid" 2>/dev/null; true' _ "$program" "$out" "$seconds" "$procs"
  local who=${user:-$(id -un)}
  if [[ -s "$out" ]]; then
    echo "FAIL ($who): the program printed:"; cat "$out"; failed=1
  fi
  if [[ -n "$(ls -A "$home")" ]]; then
    echo "FAIL ($who): files under the empty home:"; find "$home" -mindepth 1; failed=1
  fi
  if [[ ! -s "$procs" ]]; then
    echo "FAIL ($who): the banner's browser engine did not start"; failed=1
  elif [[ $(id -u "$who") -eq 0 ]]; then
    grep -q -- --no-sandbox "$procs" || { echo "FAIL (root): the engine's sandbox is on"; failed=1; }
  else
    if grep -q -- --no-sandbox "$procs"; then echo "FAIL ($who): the engine runs without its sandbox"; failed=1; fi
  fi
  rm -rf "$home" "$runtime" "$out" "$procs"
}

# What this machine lacks for the browser engine to start as the given user
# (or as ourselves), in words; nothing when it has it all. The engine keeps
# its shared memory in /dev/shm and aborts at start without it, which says
# nothing about the program.
engine_missing() {
  local as=()
  [[ -n "$1" ]] && as=(runuser -u "$1" --)
  if [[ ! -d /dev/shm ]]; then
    echo "/dev/shm does not exist"
  elif ! "${as[@]}" test -w /dev/shm -a -x /dev/shm; then
    echo "/dev/shm is not writable for ${1:-$(id -un)} ($(stat -c '%A %U' /dev/shm))"
  fi
}

# Starts as the given user unless the engine cannot start there; then says
# why in one line and skips that start only.
start_unless_missing() {
  local missing
  missing=$(engine_missing "$1")
  if [[ -n "$missing" ]]; then
    echo "note: the start as ${1:-$(id -un)} was skipped: $missing, and the browser engine needs it"
  else
    start "$1"
  fi
}

start_unless_missing ""
if [[ $(id -u) -eq 0 ]]; then
  if command -v runuser >/dev/null && id nobody >/dev/null 2>&1 && runuser -u nobody -- test -x "$program"; then
    start_unless_missing nobody
  else
    echo "note: the start as a user other than root was not checked (no user nobody, or it cannot run $program)"
  fi
fi
exit $failed
