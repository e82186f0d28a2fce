#!/usr/bin/env bash
# A run with pictures: one PNG every two seconds, named by frame, and the summary names them.
#   snapshots.sh ZELTO CONTENT DIR
set -eu
zelto=$1; content=$2; dir=$3
rm -rf "$dir"
out=$("$zelto" play --content "$content" --seconds 6 --seed 3 --data-dir "$dir/data" \
      --snapshot "$dir/pictures" --snapshot-every 2 --size 270x480 2>&1) || { printf '%s\n' "$out" | tail -20; exit 1; }
printf '%s\n' "$out" | tail -2
printf '%s\n' "$out" | grep -qF "Pictures: 3 written to '$dir/pictures' (frame_000120.png ... frame_000360.png)." ||
  { echo "the summary does not name the three pictures"; exit 1; }
for frame in 000120 000240 000360; do
  file="$dir/pictures/frame_$frame.png"
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "211PNG" ] || { echo "$file is not a PNG"; exit 1; }
  # A picture of the game, not an empty screen: it does not compress to almost nothing.
  [ "$(stat -c %s "$file")" -gt 3000 ] || { echo "$file looks empty"; exit 1; }
done
