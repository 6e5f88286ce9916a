#!/usr/bin/env bash
# corecalc-cli as a process: exit statuses, what goes to stdout and stderr,
# and input meant to break it (huge arguments and standard input).
#   cli_end_to_end.sh PROGRAM VERSION [EMULATOR...]
# A cross-built program runs through the emulator given (Wine for Windows).
set -uo pipefail
program="$1"
version="$2"
shift 2
run=("$@" "$program")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS STDOUT-PATTERN STDERR-LINES -- ARGS... (stdin from $input)
check() {
  local name="$1" status="$2" pattern="$3" err_lines="$4"
  shift 5
  "${run[@]}" "$@" <"${input:-/dev/null}" >"$work/out" 2>"$work/err"
  local got=$?
  local lines
  lines="$(wc -l <"$work/err")"
  if [[ $got -ne $status ]] || ! grep -qE -- "$pattern" "$work/out" || [[ $lines -ne $err_lines ]]; then
    echo "FAIL $name: status $got (want $status), stderr $lines lines (want $err_lines)"
    head -c 400 "$work/out"; head -c 400 "$work/err"
    failures=$((failures + 1))
  fi
}

# check_error NAME STATUS -- ARGS...: one line on stderr, nothing on stdout.
check_error() {
  local name="$1" status="$2"
  shift 3
  "${run[@]}" "$@" <"${input:-/dev/null}" >"$work/out" 2>"$work/err"
  local got=$?
  if [[ $got -ne $status || -s "$work/out" || "$(wc -l <"$work/err")" -ne 1 ]]; then
    echo "FAIL $name: status $got (want $status), stdout $(wc -c <"$work/out") bytes, stderr:"
    head -c 400 "$work/err"
    failures=$((failures + 1))
  fi
}

input=""
check "text" 0 '^C1 \(mm⁻¹\) +0\.3083333' 0 -- shape EE,EF 40 28 12 20 10 17
check "caption" 0 '"classic":\{"Ae":"93\.415"' 0 -- shape "罐型 1" 30 25 12 5 10 13 4 26 --format json
check "negative value" 0 '^Ae \(mm²\) +-7\.5' 0 -- shape O 10 5 -3
check "end of options" 0 '^O,10,5,-3,' 0 -- --format csv -- shape O 10 5 -3
check "version" 0 "^corecalc-cli $version\$" 0 -- --version
check "help" 0 '^Usage: corecalc-cli' 0 -- --help
check_error "no command" 2 --
check_error "unknown option" 2 -- shape O 10 5 3 --fast
check_error "unknown shape" 2 -- shape EE 1 2 3
check_error "too few dimensions" 2 -- shape O 10 5
check_error "not a number" 2 -- shape O 10 5 3x
check_error "calculation fails" 1 -- shape EE,EF 0 0 0 0 0 0
check_error "unknown size" 2 -- core "no such size"
# A Windows command line holds at most 32,767 characters.
huge=100000
((${#run[@]} > 1)) && huge=30000
check_error "huge argument" 2 -- shape "$(head -c "$huge" /dev/zero | tr '\0' 'x')" 1
check_error "binary argument" 2 -- shape "$(printf '\001\377\376')" 1

printf '"EE,EF",40,28,12,20,10,17\n3,10,5,3\n' >"$work/good.csv"
printf '3,10,5,3\n1,0,0,0,0,0,0\n' >"$work/failing.csv"
printf '3,10,5\n3,10,5,3\n' >"$work/bad.csv"
input="$work/good.csv" check "batch" 0 '^3,10,5,3,,,,,,,,,7\.5,23\.55,176\.625,3\.14,' 0 -- batch
input="$work/failing.csv" check "batch calculation" 1 'fails' 1 -- batch -
check "batch file" 2 '^3,10,5,3,.*,$' 1 -- batch "$work/bad.csv"
input="$work/good.csv" check "batch json" 0 '^\{"line":2,"shape":"O"' 0 -- batch --format json
check_error "batch missing file" 2 -- batch "$work/none.csv"
# A directory as standard input opens and fails on the first read.
input="$work" check "batch directory input" 2 '^shape,' 1 -- batch

# Forty megabytes of zero bytes, and four of random bytes, on standard input.
# The random bytes are the same on every run: a first line that happens to
# be empty would otherwise move the first result to line 2 now and then.
head -c 40000000 /dev/zero >"$work/zeros"
input="$work/zeros" check "zeros" 2 '^shape,' 1 -- batch
python3 -c 'import random, sys; sys.stdout.buffer.write(random.Random(20261226).randbytes(4000000))' >"$work/random"
input="$work/random" check "random" 2 '^\{"line":1,' 1 -- batch --format json

((failures == 0)) && echo "corecalc-cli end to end: all passed"
exit $((failures > 0))
