/*
 * Turns one ad request into two facade calls: first whether an ad is available, then the show. The
 * answers pass through OnMainThread, which drops them if the provider is gone, and the outcome
 * ends in Report, which raises AdFinishedEvent_ThreadUnsafe. Requests that mediation could not
 * answer are reported as failures before the facade is called.
 */
#include "game/ads/korval_ad_integration_provider.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "sdk/core/facade/korval.h"

namespace game {

using AdsIntegration::AdResult;
using AdsIntegration::AdType;
using korval::Korval;

namespace {
// Inside the editor the facade answers every request itself, bound or not.
bool Bound(bool slotsBound) { return slotsBound || engine::Application::isEditor(); }

// Runs `work` on the main thread while `self` lives: at once when called there, else at the next drain.
template <class F>
void OnMainThread(engine::Ref<KorvalAdIntegrationProvider> self, F work) {
  // The reference is tested when the work runs, not when it is posted, since the provider can be
  // destroyed while the work waits in the queue.
  auto run = [self, work = std::move(work)]() mutable {
    if (self) work(*self.Get());
  };
  if (engine::LogHub::IsMainThread()) run();
  else engine::MainThreadQueue::Post(std::move(run));
}
}  // namespace

void KorvalAdIntegrationProvider::Awake() {
  // Asked once without callbacks, so mediation starts preparing both kinds of ad.
  Korval* korval = Korval::Instance();
  korval->MEDIATION_HasInterstitial(nullptr, nullptr);
  korval->MEDIATION_HasRewarded(nullptr, nullptr);
}

// For the early failures in ShowAd this raises the event before ShowAd returns, so a caller must
// have recorded its request beforehand.
void KorvalAdIntegrationProvider::Report(AdType type, AdResult result) {
  AdFinishedEvent_ThreadUnsafe.Raise(type, result);
}

void KorvalAdIntegrationProvider::ShowAd(const AdsIntegration::AdRequest& request) {
  engine::Ref<KorvalAdIntegrationProvider> self(this);
  if (request.adType == AdType::Interstitial) {
    // Both slots are needed: with the query bound but the show unbound, the first step could
    // succeed and the second never answer, leaving the type busy.
    if (!Bound(Korval::ActionMediationHasInterstitial.IsBound() && Korval::ActionMediationShowInterstitial.IsBound())) {
      logger.LogError("Korval Interstitial Error: no ad mediation is bound");
      return Report(AdType::Interstitial, AdResult::Fail);
    }
    Korval::Instance()->MEDIATION_HasInterstitial(
        [self] { OnMainThread(self, [](KorvalAdIntegrationProvider& p) { p.ShowInterstitial(); }); },
        [self](const std::string& error) {
          OnMainThread(self, [error](KorvalAdIntegrationProvider& p) {
            p.logger.LogError("Korval Interstitial Error: " + error);
            p.Report(AdType::Interstitial, AdResult::Fail);
          });
        });
  } else if (request.adType == AdType::Rewarded) {
    if (!Bound(Korval::ActionMediationHasRewarded.IsBound() && Korval::ActionMediationShowRewarded.IsBound())) {
      logger.LogError("Korval Rewarded Error: no ad mediation is bound");
      return Report(AdType::Rewarded, AdResult::Fail);
    }
    if (request.rwItem.empty()) {
      logger.LogError("Korval Rewarded Error: the request has no placement");
      return Report(AdType::Rewarded, AdResult::Fail);
    }
    // Copied because the answer can come after ShowAd has returned, when the request reference may
    // no longer be valid.
    const std::string placement = request.rwItem;
    Korval::Instance()->MEDIATION_HasRewarded(
        [self, placement] {
          OnMainThread(self, [placement](KorvalAdIntegrationProvider& p) { p.ShowRewarded(placement); });
        },
        [self](const std::string& error) {
          OnMainThread(self, [error](KorvalAdIntegrationProvider& p) {
            p.logger.LogError("Korval Rewarded Error: " + error);
            p.Report(AdType::Rewarded, AdResult::Fail);
          });
        });
  }
}

// Second step, reached through OnMainThread once an interstitial is said to be available. The
// callbacks hold a Ref rather than a bare this, so an answer after destruction does nothing.
void KorvalAdIntegrationProvider::ShowInterstitial() {
  engine::Ref<KorvalAdIntegrationProvider> self(this);
  auto report = [self](AdResult result) {
    OnMainThread(self, [result](KorvalAdIntegrationProvider& p) { p.Report(AdType::Interstitial, result); });
  };
  Korval::Instance()->MEDIATION_ShowInterstitial([report] { report(AdResult::Success); },
                                                 [report](const std::string&) { report(AdResult::Fail); });
}

// Same path as ShowInterstitial with the placement passed on; the facade's first callback becomes
// Success, and its error callback becomes a plain Fail.
void KorvalAdIntegrationProvider::ShowRewarded(const std::string& placement) {
  engine::Ref<KorvalAdIntegrationProvider> self(this);
  auto report = [self](AdResult result) {
    OnMainThread(self, [result](KorvalAdIntegrationProvider& p) { p.Report(AdType::Rewarded, result); });
  };
  Korval::Instance()->MEDIATION_ShowRewarded(placement, [report] { report(AdResult::Success); },
                                             [report](const std::string&) { report(AdResult::Fail); });
}

void KorvalAdIntegrationProvider::SetBanner(bool active) {
  if (active) Korval::Instance()->MEDIATION_ShowBanner();
  else Korval::Instance()->MEDIATION_DestroyBanner();
}

}  // namespace game
