#!/usr/bin/env bash
# Runs a command and checks its exit code and that its output holds a text
# (an extended regular expression when TEXT starts with "re:").
#   expect_run.sh CODE TEXT COMMAND...
set -u
want_code=$1; want_text=$2; shift 2
out=$("$@" 2>&1); code=$?
if [ "$code" -ne "$want_code" ]; then
  printf '%s\n' "$out" | tail -40
  echo "expected exit code $want_code, got $code"; exit 1
fi
if [ "${want_text#re:}" != "$want_text" ]; then
  printf '%s\n' "$out" | grep -qE -- "${want_text#re:}"; found=$?
else
  printf '%s\n' "$out" | grep -qF -- "$want_text"; found=$?
fi
if [ "$found" -ne 0 ]; then
  printf '%s\n' "$out" | tail -40
  echo "expected the output to contain: $want_text"; exit 1
fi
printf '%s\n' "$out" | tail -5
