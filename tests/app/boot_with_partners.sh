#!/usr/bin/env bash
# The boot with every partner adapter in the bootstrap scene, keys from a --config overlay: each
# boot step shows its adapter's lines in order, the entry and game scenes follow, the summary
# reports every partner, and no key reaches the output.
#   boot_with_partners.sh ZELTO CONTENT WORK_DIR
set -eu
zelto=$1; content=$2; work=$3
rm -rf "$work"; mkdir -p "$work"
cat > "$work/keys.json" <<'JSON'
{"type": "KorvalConfigObject", "_mediation_sdkKey": "mk-0f1e2d3c4b5a", "_attribution_devKey": "dk-9a8b7c6d5e4f",
 "_productAnalytics_androidGameKey": "gk-13579", "_productAnalytics_androidSecretKey": "sk-24680",
 "_mediation_adUnitAndroidRewarded": "unit-rewarded"}
JSON
out=$("$zelto" play --content "$content" --seconds 6 --seed 3 --data-dir "$work/data" --config "$work/keys.json" 2>&1)
printf '%s\n' "$out" > "$work/run.log"

# The lines, in this order (other lines may stand between them).
expected=(
  "Korval (singleton).HandlePrivacyGdpr start"
  "KorvalConsent.InitGdpr start"
  "KorvalConsent.InitGdpr ConsentPlatform.Instance.Initialize end from cache"
  "KorvalConsent.InitGdpr end"
  "Korval (singleton).HandlePrivacyGdpr end"
  "Korval (singleton).HandleSocials start"
  "KorvalSocialSdk.Initialize start"
  "KorvalConsent.GetConsentByTemplateIdOrName templateIdOrName: ocv9HNX_g , result: False"
  "KorvalSocialSdk.Initialize end"
  "Korval (singleton).HandleSocials end"
  "Korval (singleton).HandleAnalytics start"
  "KorvalProductAnalytics.Initialize start"
  "KorvalProductAnalytics.Initialize end"
  "KorvalMobileAnalytics.InitializeAsync start"
  "KorvalMobileAnalytics.InitializeAsync end"
  "Korval (singleton).HandleAnalytics end"
  "Korval (singleton).HandleAttribution start"
  "KorvalAttribution.Initialize start"
  "KorvalAttribution.Initialize end"
  "Korval (singleton).HandleAttribution end"
  "Korval (singleton).HandleMediation start"
  "KorvalMediation.Initialize start"
  "KorvalMediation.OnSdkInitializedEvent"
  "KorvalMediation.Initialize end"
  "Korval (singleton).HandleMediation end"
  "Korval (singleton).Initialize end"
  "zelto | scene 1 'entry' loaded"
  "zelto | scene 2 'game' loaded"
  "SDK partners: consent stored for 0 of 0 services; social network initialised"
)
rest=$out
for line in "${expected[@]}"; do
  case "$rest" in
    *"$line"*) rest=${rest#*"$line"} ;;
    *) printf '%s\n' "$out" | tail -60; echo "missing, or out of order: $line"; exit 1 ;;
  esac
done
for word in "mediation initialised with its SDK key in country US" \
            "attribution started with its key, the user anonymised" "mobile analytics ready" \
            "product analytics initialised with its keys, submission off"; do
  printf '%s\n' "$out" | grep -qF "$word" || { echo "the summary lacks: $word"; exit 1; }
done
for key in mk-0f1e2d3c4b5a dk-9a8b7c6d5e4f gk-13579 sk-24680; do
  if printf '%s\n' "$out" | grep -qF "$key"; then echo "a key reached the output: $key"; exit 1; fi
done
printf '%s\n' "$out" | tail -2
