#!/usr/bin/env bash
# A run with the analytics-service client switched on by a --config overlay, against a loopback
# HTTPS server trusted through --trust-ca: the session opens, the remote configuration arrives,
# every event the summary counts reached the server, and no request leaves the loopback.
#   play_with_analytics_service.sh LOOPBACK_RUN ZELTO CONTENT WORK_DIR
set -eu
serve=$1; zelto=$2; content=$3; work=$4
rm -rf "$work"; mkdir -p "$work"
api=api.korvalytics.example; events=events.korvalytics.example
cat > "$work/keys.json" <<'JSON'
{"type": "KorvalConfigObject", "_korvalytics_isEnabled": true, "_korvalytics_gameId": "zelto-test-game"}
JSON
cat > "$work/answer.json" <<'JSON'
{"gaid":"ga-7","buid":"bu-7","deid":"de-7","geid":"ge-7","seid":"se-7","seno":1,"t":false,"exid":"e","exidx":"ex","rc":{"difficulty":2,"banner":"night"}}
JSON
out=$("$serve" "$work" "$work/answer.json" "$api" "$events" -- \
  "$zelto" play --content "$content" --seconds 12 --seed 4 --data-dir "$work/data" --config "$work/keys.json" \
  --trust-ca "$work/ca.pem" --connect-to "$api:8443:127.0.0.1:{PORT}" --connect-to "$events:8443:127.0.0.1:{PORT}" 2>&1)
printf '%s\n' "$out" > "$work/run.log"
fail() { printf '%s\n' "$out" | tail -40; echo "$1"; exit 1; }

for line in "KorvalKorvalytics.InitializeAsync NewSession GaID: ga-7 , BuID: bu-7 , DeID: de-7 , GeID: ge-7 , SeID: se-7 , SeNo: 1" \
            "KorvalKorvalytics.InitializeAsync end" \
            'KorvalKorvalytics.RefreshRemoteConfigs success T: False , ExID: e , ExIDX: ex , Rc: {"difficulty":2,"banner":"night"}' \
            "re:Analytics service: session se-7, remote configuration of 2 keys, [0-9]+ events posted, [0-9]+ confirmed\."; do
  case "$line" in
    re:*) printf '%s\n' "$out" | grep -qE "${line#re:}" || fail "missing: $line" ;;
    *) printf '%s\n' "$out" | grep -qF "$line" || fail "missing: $line" ;;
  esac
done
requests=$work/requests.txt
grep -q '^/v1/newSession .*"game_id":"zelto-test-game"' "$requests" || fail "the server got no newSession for the game"
grep -q '^/v1/newSession .*first_open' "$requests" || fail "the session was not a first open"
grep -q '^/v1/handleRemoteConfig .*"seid":"se-7"' "$requests" || fail "the server got no remote-configuration request"
posted=$(printf '%s\n' "$out" | sed -n 's/.*Analytics service: .*, \([0-9]*\) events posted, \([0-9]*\) confirmed\..*/\1 \2/p')
received=$(grep -c '^/v1/customEvent ' "$requests" || true)
[ "$posted" = "$received $received" ] || fail "events posted and confirmed ($posted) differ from those received ($received)"
printf '%s\n' "$out" | tail -2
