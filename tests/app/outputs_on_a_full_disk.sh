#!/usr/bin/env bash
# A run whose sound mix or pictures cannot be written whole (a file-size limit stands in for a full
# disk: past it every write fails) says which file and why, counts it in the summary and exits 1.
#   outputs_on_a_full_disk.sh ZELTO CONTENT WORK_DIR
set -u
zelto=$1; content=$2; work=$3
rm -rf "$work"; mkdir -p "$work"
fail() { printf '%s\n' "$out" | tail -20; echo "$1"; exit 1; }
# KiB the files may grow to, then the run's flags.
limited_run() {
  local kib=$1; shift
  out=$(trap '' XFSZ; ulimit -f "$kib"; "$zelto" play --content "$content" --seconds 2 --seed 7 \
        --data-dir "$work/data" "$@" 2>&1); code=$?
}

limited_run 64 --audio-out "$work/mix.wav"
[ "$code" -eq 1 ] || fail "--audio-out past the limit: expected exit code 1, got $code"
for line in "Error: Audio | cannot write the mix to '$work/mix.wav': System error : File too large" \
            "The sound mix could not be written whole to '$work/mix.wav'."; do
  printf '%s\n' "$out" | grep -qF -- "$line" || fail "missing: $line"
done

limited_run 8 --snapshot "$work/pictures"
[ "$code" -eq 1 ] || fail "--snapshot past the limit: expected exit code 1, got $code"
for line in "Error: zelto play --snapshot: cannot write $work/pictures/frame_000060.png: File too large" \
            "Pictures: 0 written to '$work/pictures', 2 could not be written."; do
  printf '%s\n' "$out" | grep -qF -- "$line" || fail "missing: $line"
done
echo "both outputs past the limit failed the run with their reasons"
