#!/usr/bin/env bash
# Holds the stick in each of four directions for 60 s on each map; the player must end on the map's
# floor (walls at the edges stop the body), read from where the summary says it stands.
#   stays_on_the_floor.sh ZELTO CONTENT DIR TUTORIAL_DONE_SAVE
set -eu
zelto=$1; content=$2; dir=$3; save=$4
rm -rf "$dir"
mkdir -p "$dir"
failed=0
# map index, name, half the floor's size along x and z (the floors stand centred on their map)
for map in "0 forest 30 30" "1 caves 40 15"; do
  set -- $map
  index=$1; name=$2; half_x=$3; half_z=$4
  # the finger goes down in the joystick's half of the screen and is dragged well past the stick's range
  for push in "north 0 20" "south 0 -20" "east 20 0" "west -20 0"; do
    set -- $push
    way=$1; dx=$2; dy=$3
    run="$dir/$name-$way"
    mkdir -p "$run/data"
    cp "$save" "$run/data/"
    printf 'at 5.0 down 0 25%% 30%%\nat 5.2 move 0 %d%% %d%%\nat 65.2 up 0\n' $((25 + dx)) $((30 + dy)) > "$run/input.txt"
    out=$("$zelto" play --content "$content" --seconds 66 --seed 7 --map "$index" --input "$run/input.txt" \
          --data-dir "$run/data" 2>&1) || { printf '%s\n' "$out" | tail -20; exit 1; }
    at=$(printf '%s\n' "$out" | grep -oE 'On the map the player stands at x -?[0-9]+[.][0-9], z -?[0-9]+[.][0-9]' || true)
    [ -n "$at" ] || { printf '%s\n' "$out" | tail -5; echo "$name, $way: the summary does not say where the player stands"; exit 1; }
    walked=$(printf '%s\n' "$out" | grep -oE 'The player walked [0-9.]+ m' | grep -oE '[0-9.]+')
    x=$(printf '%s\n' "$at" | sed -E 's/.* x (-?[0-9.]+), z .*/\1/')
    z=$(printf '%s\n' "$at" | sed -E 's/.* z (-?[0-9.]+)$/\1/')
    if awk -v x="$x" -v z="$z" -v hx="$half_x" -v hz="$half_z" -v w="$walked" \
         'BEGIN { exit !(x >= -hx && x <= hx && z >= -hz && z <= hz && w >= 5) }'; then
      echo "$name, $way: walked $walked m, stands at x $x, z $z: on the floor"
    else
      echo "$name, $way: walked $walked m, stands at x $x, z $z: off the floor (|x| <= $half_x, |z| <= $half_z) or no walk"
      failed=1
    fi
  done
done
exit $failed
