#!/usr/bin/env bash
# Plays content/input/playthrough.txt from a fresh data folder and checks that the summary shows
# every step of a first session: the tutorial done, kills on the forest, a death, the revive through
# the rewarded ad, the return home, the exchange, an upgrade bought with what the trip earned, the
# settings popup, and the next trip.
#   playthrough.sh ZELTO CONTENT WORK_DIR
set -u
zelto=$1; content=$2; work=$3
rm -rf "$work"; mkdir -p "$work"
out=$("$zelto" play --content "$content" --seconds 130 --seed 7 --data-dir "$work/data" \
  --input "$content/input/playthrough.txt" 2>&1) || { printf '%s\n' "$out" | tail -20; echo "the run failed"; exit 1; }
printf '%s\n' "$out" | grep -E '^(Run summary|Progress|Screens|Sound and ads):'
fail() { echo "the play-through's summary lacks: $1"; exit 1; }
while IFS= read -r want; do
  printf '%s\n' "$out" | grep -qE -- "$want" || fail "$want"
done <<'WANTED'
Tutorial: done\.
Maps entered: 2 \(forest, forest\); deaths: [1-9][0-9]*, revives: [1-9][0-9]*, returns to the base: [1-9]
Enemies spawned: [0-9]+, killed: [1-9][0-9]*;
Exchanges: 1 \([1-9][0-9]* gold gained\)\.
upgraded Torch Light for [0-9]+ gold
Upgrades bought: 2,
Settings popup opened: 1 time\.
rewarded 1 \(1 succeeded, 0 failed\)
WANTED
