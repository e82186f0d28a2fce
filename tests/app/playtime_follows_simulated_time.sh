#!/usr/bin/env bash
# A simulated run counts its own time as playtime: the minute milestone is reported and the total
# is stored at quit.
#   playtime_follows_simulated_time.sh ZELTO CONTENT DATA_DIR
set -eu
zelto=$1; content=$2; data=$3
rm -rf "$data"
out=$("$zelto" play --content "$content" --seconds 70 --seed 3 --data-dir "$data" 2>&1)
printf '%s\n' "$out" | tail -2
printf '%s\n' "$out" | grep -qF "Total playtime: 70 s; minutes played reported: 1." ||
  { echo "the summary does not show 70 s of playtime with minute 1 reported"; exit 1; }
tr -d ' \n' < "$data/prefs.json" | grep -qF '"KorvalTotalPlayTime":{"type":"int","value":70}' ||
  { echo "the playtime stored at quit is not 70 s:"; cat "$data/prefs.json"; exit 1; }
