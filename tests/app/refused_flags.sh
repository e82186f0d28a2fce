#!/usr/bin/env bash
# Every refused command line: exit code 2 and one line on stderr, exactly the one given, and no run.
#   refused_flags.sh ZELTO CONTENT WORK_DIR
set -u
zelto=$1; content=$2; work=$3
rm -rf "$work"; mkdir -p "$work"
touch "$work/a-file"
mkfifo "$work/fifo"
printf 'no certificate here\n' > "$work/no-cert.pem"
data="--data-dir $work/data"
failures=0
# The flags (split on spaces) | the one line expected.
while IFS='|' read -r flags line; do
  [ -z "$flags" ] && continue
  # shellcheck disable=SC2086
  # Bounded: a flag that made the program wait (a FIFO) fails here instead of hanging the suite.
  err=$(timeout 60 "$zelto" play --content "$content" --seed 7 $flags 2>&1 >/dev/null); code=$?
  if [ "$code" -ne 2 ] || [ "$err" != "$line" ]; then
    failures=$((failures + 1))
    printf 'play %s\n  expected exit 2 and: %s\n  got exit %s and: %s\n' "$flags" "$line" "$code" "$err"
  fi
done <<TABLE
--seconds -3|zelto: --seconds: takes seconds from one frame (1/60) to 35791394, not '-3'
--seconds nan|zelto: --seconds: takes seconds from one frame (1/60) to 35791394, not 'nan'
--seconds 1e-9|zelto: --seconds: takes seconds from one frame (1/60) to 35791394, not '1e-9'
--seconds 1e300|zelto: --seconds: takes seconds from one frame (1/60) to 35791394, not '1e300'
--seed -1|zelto: --seed: takes a whole number from 0 to 4294967295, not '-1'
--map -1|zelto: --map: takes a map number from 0, not '-1'
--map 2 --seconds 20 $data|zelto: --map: takes a map number below 2 (the game has 2 maps), not 2
--size 4294967297x64|zelto: --size: takes WxH, each 1..8192, not '4294967297x64'
--size -4294967295x64|zelto: --size: takes WxH, each 1..8192, not '-4294967295x64'
--size 12by4|zelto: --size: takes WxH, each 1..8192, not '12by4'
--snapshot-every nan|zelto: --snapshot-every: takes a positive number of seconds, not 'nan'
--snapshot-every 0|zelto: --snapshot-every: takes a positive number of seconds, not '0'
--connect-to garbage|zelto: --connect-to: takes HOST:PORT:ADDRESS:PORT, ports 1..65535, not 'garbage'
--connect-to a:99999:127.0.0.1:-1|zelto: --connect-to: takes HOST:PORT:ADDRESS:PORT, ports 1..65535, not 'a:99999:127.0.0.1:-1'
--trust-ca $work/no-cert.pem|zelto: --trust-ca: takes a PEM file of certificates; '$work/no-cert.pem' holds none that can be read
--input $work/fifo $data|zelto: touch script: cannot read $work/fifo: not a regular file
--data-dir $work/a-file|zelto: --data-dir: cannot make the folder $work/a-file: Not a directory
--data-dir /proc/zelto|zelto: --data-dir: cannot make the folder /proc/zelto: No such file or directory
--data-dir /dev/null/zelto|zelto: --data-dir: cannot make the folder /dev/null/zelto: Not a directory
--scene nowhere $data|zelto: --scene: no scene 'nowhere' in the build list (bootstrap, entry, game, sdk_demo, dev_test)
TABLE
[ "$failures" -eq 0 ] || { echo "$failures command lines were not refused as they should be"; exit 1; }
echo "every command line in the table was refused with its line"
