#!/usr/bin/env bash
# Runs a command and checks its exit code and that its output holds each text (an extended
# regular expression when a TEXT starts with "re:").
#   expect_run.sh CODE TEXT [--and TEXT]... COMMAND...
set -u
want_code=$1; texts=("$2"); shift 2
while [ "${1:-}" = "--and" ]; do texts+=("$2"); shift 2; done
out=$("$@" 2>&1); code=$?
if [ "$code" -ne "$want_code" ]; then
  printf '%s\n' "$out" | tail -40
  echo "expected exit code $want_code, got $code"; exit 1
fi
for want_text in "${texts[@]}"; do
  if [ "${want_text#re:}" != "$want_text" ]; then
    printf '%s\n' "$out" | grep -qE -- "${want_text#re:}"; found=$?
  else
    printf '%s\n' "$out" | grep -qF -- "$want_text"; found=$?
  fi
  if [ "$found" -ne 0 ]; then
    printf '%s\n' "$out" | tail -40
    echo "expected the output to contain: $want_text"; exit 1
  fi
done
printf '%s\n' "$out" | tail -8
