#!/usr/bin/env bash
# A run with --audio-out writes its whole mix as a WAV file (48 kHz stereo 16-bit, 800 sample frames
# per 1/60 s frame), the menu music is audible in it, and the summary lists what played.
#   audio_out_writes_the_mix.sh ZELTO CONTENT WORK_DIR
set -eu
zelto=$1; content=$2; work=$3
rm -rf "$work"; mkdir -p "$work"
wav="$work/run.wav"
out=$("$zelto" play --content "$content" --seconds 8 --seed 3 --data-dir "$work/data" --audio-out "$wav" 2>&1)
printf '%s\n' "$out" | tail -2
printf '%s\n' "$out" | grep -qF "Sounds played: 1 (audio/bgm_main_menu 1); haptics triggered: 0." ||
  { echo "the summary does not list the sounds"; exit 1; }
[ "$(head -c 4 "$wav")" = "RIFF" ] || { echo "$wav is not a WAV file"; exit 1; }
size=$(stat -c %s "$wav")
[ "$size" -eq $((44 + 480 * 800 * 2 * 2)) ] || { echo "$wav holds $size bytes, not 8 s of the mix"; exit 1; }
loud=$(tail -c 200000 "$wav" | tr -d '\000' | wc -c)
[ "$loud" -gt 100000 ] || { echo "the last second of $wav is silent"; exit 1; }
"$zelto" play --content "$content" --seconds 1 --data-dir "$work/data" --audio-out "$work/no/such/dir/run.wav" > "$work/bad.log" 2>&1 &&
  { echo "an unwritable --audio-out did not fail the run"; exit 1; }
grep -qF "cannot write the mix to '$work/no/such/dir/run.wav'" "$work/bad.log" || { cat "$work/bad.log"; exit 1; }
