#!/usr/bin/env bash
# Plays a touch script with the mix written out and checks what a player hears: the mix peaks
# between -12 and -3 dBFS (audible, never clipping), the music before the first tap reaches
# -14 dBFS, and every tap of the script (a finger down and up with no move between) stands at
# least 3 dB above the 0.4 s before it.
#   taps_are_heard.sh ZELTO WAV_PEAKS CONTENT WORK_DIR SCRIPT SECONDS
set -eu
zelto=$1; peaks=$2; content=$3; work=$4; script=$5; seconds=$6
rm -rf "$work"; mkdir -p "$work"
"$zelto" play --content "$content" --seconds "$seconds" --seed 7 --data-dir "$work/data" --input "$script" \
  --audio-out "$work/run.wav" > "$work/run.log" 2>&1 || { tail -20 "$work/run.log"; exit 1; }
# Tap times: a "down" whose finger next goes "up" without moving.
taps=$(awk '$1 == "at" && $3 == "down" { down[$4] = $2; moved[$4] = 0 }
            $1 == "at" && $3 == "move" { moved[$4] = 1 }
            $1 == "at" && $3 == "up" && ($4 in down) && !moved[$4] { print down[$4] }' "$script")
[ -n "$taps" ] || { echo "$script has no taps"; exit 1; }
# shellcheck disable=SC2086
"$peaks" "$work/run.wav" $taps > "$work/peaks.txt"
cat "$work/peaks.txt"
awk 'NR == 1 { if ($2 < -12 || $2 > -3) { print "the mix peaks at " $2 " dBFS, not between -12 and -3"; bad = 1 } }
     NR == 2 { if ($3 < -14) { print "the music before the first tap peaks at " $3 " dBFS, below -14"; bad = 1 } }
     NR > 1  { if ($2 < $3 + 3) { print "the tap at " $1 " s is not heard: " $2 " dBFS against " $3 " before"; bad = 1 } }
     END { exit bad }' "$work/peaks.txt"
