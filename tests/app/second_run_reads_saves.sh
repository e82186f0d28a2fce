#!/usr/bin/env bash
# Two runs on one data folder: the second reads what the first wrote (and what was changed between).
#   second_run_reads_saves.sh ZELTO CONTENT DATA_DIR
set -eu
zelto=$1; content=$2; data=$3
rm -rf "$data"
"$zelto" play --content "$content" --seconds 5 --seed 1 --data-dir "$data" > "$data.run1.log" 2>&1
file="$data/qv_inventoryData.zelto"
grep -q '"key":"gold"' "$file" || { echo "first run wrote no gold to $file"; cat "$file"; exit 1; }
sed -i 's/{"value":[0-9]*,"key":"gold"}/{"value":77,"key":"gold"}/' "$file"
out=$("$zelto" play --content "$content" --seconds 5 --seed 1 --data-dir "$data" 2>&1)
printf '%s\n' "$out" | tail -3
printf '%s\n' "$out" | grep -qF "Gold in the inventory: 77." || { echo "the second run did not read the saved gold"; exit 1; }
