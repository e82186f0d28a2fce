#!/usr/bin/env bash
# Kills a run that buys an upgrade at many moments just after the tap, each on a fresh data folder,
# and checks what each kill left: a level raised must have been paid for. Frames are paced to real
# time, so the moments are the ones a player's device would see.
#   kills_while_buying.sh ZELTO CONTENT WORK_DIR [KILLS]
set -u
zelto=$1; content=$2; work=$3; kills=${4:-30}
rm -rf "$work"; mkdir -p "$work"
script="$content/input/upgrade.txt"
marker="zelto | upgraded "
level_of() { grep -o '"value":[0-9]*,"key":"LightLifetime"' "$1/qv_stat_levels.zelto" 2>/dev/null | grep -o '[0-9]*' || echo 0; }

# What a whole run leaves once it has paid: the inventory every raised level must come with.
"$zelto" play --content "$content" --seconds 8 --seed 7 --input "$script" --data-dir "$work/whole" > "$work/whole.log" 2>&1 \
  || { tail -20 "$work/whole.log"; echo "the uninterrupted run failed"; exit 1; }
[ "$(level_of "$work/whole")" = 1 ] || { tail -20 "$work/whole.log"; echo "the uninterrupted run bought nothing"; exit 1; }
paid=$(cat "$work/whole/qv_inventoryData.zelto")

# One run killed `delay` seconds after the purchase's log line.
kill_after() {
  local delay=$1 data=$2
  (
    "$zelto" play --content "$content" --seconds 9 --seed 7 --realtime --input "$script" --data-dir "$data" 2>&1 &
    echo $! > "$data.pid"
    wait 2> /dev/null
  ) 2> /dev/null | while IFS= read -r line; do
    case $line in
      *"$marker"*) : > "$data.tapped"; sleep "$delay"; kill -9 "$(cat "$data.pid")"; cat > /dev/null; break ;;
    esac
  done
}

free=0; held=0; paid_no_level=0
for ((first = 0; first < kills; first += 6)); do
  for ((i = first; i < first + 6 && i < kills; i++)); do
    mkdir -p "$work/kill$i"
    kill_after "$(printf '0.%03d' $((i * 5)))" "$work/kill$i" &
  done
  wait
done
for ((i = 0; i < kills; i++)); do
  data="$work/kill$i"
  [ -e "$data.tapped" ] || { echo "run $i never bought the upgrade, so it was not killed around the tap"; exit 1; }
  level=$(level_of "$data")
  inventory=$(cat "$data/qv_inventoryData.zelto" 2>/dev/null)
  [ "$level" -ge 1 ] && held=$((held + 1))
  if [ "$level" -ge 1 ] && [ "$inventory" != "$paid" ]; then
    free=$((free + 1)); echo "kill $i ($((i * 5)) ms after the tap): level $level held, inventory $inventory"
  elif [ "$level" -eq 0 ] && [ "$inventory" = "$paid" ]; then
    paid_no_level=$((paid_no_level + 1))
  fi
done
echo "$kills kills from 0 to $(((kills - 1) * 5)) ms after the tap, $held of them after the level was stored:" \
     "$free levels without their price, $paid_no_level prices without their level"
[ "$free" -eq 0 ]
