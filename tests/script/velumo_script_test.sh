#!/usr/bin/env bash
# The `velumo` script refuses what it does not understand, and a build folder it cannot write, with
# one line and before it installs or builds anything. Each case runs a copy of the script in a folder
# of its own, with only the tools it needs up to that point on the path: one that went on to install
# or build would fail another way (no dpkg, cmake or ninja there).
#   velumo_script_test.sh PATH_TO_VELUMO
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
for tool in bash dirname mkdir mktemp rm; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done

usage="usage: ./velumo device [--root DIR] [--pad] [--no-taptic] [--echo] [--no-prefmanager] [SCENARIO] | ./velumo test | ./velumo bench"
failures=0

# check BUILD STATUS MESSAGE ARGS...: runs the script with ARGS where its build folder is BUILD
# (none: absent, file: a file, unwritable: a link to a folder no one can write in), and expects
# exit status STATUS and MESSAGE as the first line on standard error (then the usage line when
# the status is 2, and nothing more).
check() {
  local build=$1 status=$2 message=$3
  shift 3
  local checkout=$work/checkout
  rm -rf "$checkout"
  mkdir "$checkout"
  cp "$script" "$checkout/velumo"
  case "$build" in
    file) echo "not a folder" >"$checkout/build" ;;
    unwritable) ln -s /proc "$checkout/build" ;;
  esac
  local expected=$message
  [ "$status" -eq 2 ] && expected+=$'\n'$usage
  local actual actual_status=0
  actual=$(cd "$checkout" && PATH=$work/bin ./velumo "$@" 2>&1 >/dev/null) || actual_status=$?
  # A reason from the system differs between systems: only its presence is checked.
  if [[ $message == *": REASON" ]] && [[ $actual == "${message%REASON}"?* ]] && [[ $actual != *$'\n'* ]]; then
    actual=$message
  fi
  if [ "$actual_status" -ne "$status" ] || [ "$actual" != "$expected" ]; then
    echo "FAILED: velumo $* (build folder: $build)" >&2
    echo "  expected status $status and:" >&2
    echo "    ${expected//$'\n'/$'\n'    }" >&2
    echo "  got status $actual_status and:" >&2
    echo "    ${actual//$'\n'/$'\n'    }" >&2
    failures=$((failures + 1))
  fi
}

check none 2 "velumo: unknown command frob" frob
check none 2 "velumo: unknown command frob" frob test
check none 2 "velumo: unknown option --foo" --foo
check none 2 "velumo: unknown option --foo" test --foo
check none 2 "velumo: unknown option -j" test -j 3
check none 2 "velumo: unexpected argument all" test all
# The arguments after `device` and `bench` are not the script's: the build folder is what stops them.
check file 1 "velumo: cannot write the build folder build/: it is not a folder" device --foo
check file 1 "velumo: cannot write the build folder build/: it is not a folder" test
check unwritable 1 "velumo: cannot write the build folder build/: REASON" device --root x frob

# Asked for, the usage is the answer: on standard output, with status 0.
for help in -h --help; do
  rm -rf "$work/checkout" && mkdir "$work/checkout" && cp "$script" "$work/checkout/velumo"
  help_status=0
  help_output=$(cd "$work/checkout" && PATH=$work/bin ./velumo "$help" 2>/dev/null) || help_status=$?
  if [ "$help_status" -ne 0 ] || [ "$help_output" != "$usage" ]; then
    echo "FAILED: velumo $help: expected the usage on standard output and status 0," \
      "got status $help_status and: $help_output" >&2
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ]
