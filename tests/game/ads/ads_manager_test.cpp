/*
 * Drives AdsManager through its static calls and checks who is told what, in which order and in
 * which frame. A test builds the manager beside a provider, asks for an ad, lets the provider
 * raise its finished event and then calls Step, the frame in which the result is delivered.
 * HandProvider leaves the moment and the thread of the answer to the test, while later tests put
 * AdTestIntegration or the Korval provider behind the same interface. Haptics counts, the audio
 * reset count and log lines show the side effects around each ad.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ads/ad_test_integration.h"
#include "game/ads/ads_manager.h"
#include "game/ads/korval_ad_integration_provider.h"
#include "game/audio/global_audio_manager.h"
#include "game/flow/game_flow_test.h"
#include "partners/haptics/haptics.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/register_types.h"

using namespace engine;
using namespace game::AdsIntegration;
using partners::Haptics;

namespace {

// A provider the test answers by hand, from any thread.
class HandProvider : public Behaviour, public IAdsIntegrationProvider {
  ENGINE_OBJECT(HandProvider, Behaviour)
 public:
  // The request is only recorded, so its ad type stays busy until the test raises the finished
  // event itself.
  void ShowAd(const AdRequest& request) override { requests.push_back(request); }
  void SetBanner(bool active) override { banners.push_back(active); }
  std::vector<AdRequest> requests;
  std::vector<bool> banners;
};

// The manager pointer stays null until a test creates one, because ShowAd and the subscribe call
// also have a defined result when no manager exists.
class Ads : public testsupport::GameTest {
 protected:
  template <class Provider>
  Provider* MakeManager() {
    GameObject* go = GameObject::Create("Ads");
    // The object stays inactive while its components are added, so on activation the manager finds
    // a provider already beside it.
    go->SetActive(false);
    auto* provider = go->AddComponent<Provider>();
    manager = go->AddComponent<AdsManager>();
    go->SetActive(true);
    return provider;
  }
  // Kept apart from MakeManager because a missing GlobalAudioManager is a case of its own: the
  // result is still delivered and only the audio reset is skipped, with a log line.
  void MakeAudio() {
    GameObject* go = GameObject::Create("Audio");
    go->AddComponent<game::GlobalAudioManager>();
  }
  static AdRequest Rewarded() { return {AdType::Rewarded, "revive"}; }
  static AdRequest Interstitial() { return {AdType::Interstitial, "ad_break"}; }
  AdsManager* manager = nullptr;
  std::vector<std::string> order;
};

// The counters read inside the two handlers prove the order. The callback sees its type already
// freed and no audio reset; the event handler, which runs second, still sees 0 Initialize calls
// and 0 resets. After the Step both counts are 1, so the haptics and the audio come back once the
// listeners are done.
TEST_F(Ads, AWorkerThreadReportIsDeliveredNextFrameAsCallbackEventHapticsAudio) {
  HandProvider* provider = MakeManager<HandProvider>();
  MakeAudio();
  manager->AdResultConfirmedEvent.Subscribe([&](const AdRequest& request, AdResult result) {
    EXPECT_EQ(request.rwItem, "revive");
    EXPECT_EQ(result, AdResult::Success);
    EXPECT_EQ(Haptics::Count(Haptics::Kind::Initialize), 0);
    EXPECT_EQ(AudioSettings::resetCount(), 0);
    order.push_back("event");
  });
  AdsManager::ShowAd(Rewarded(), [&](AdResult result) {
    EXPECT_TRUE(LogHub::IsMainThread());
    EXPECT_EQ(result, AdResult::Success);
    EXPECT_EQ(AudioSettings::resetCount(), 0);
    EXPECT_TRUE(manager->GetAdHandler(AdType::Rewarded)->IsAvailable());  // freed before the callback
    order.push_back("callback");
  });
  EXPECT_EQ(Haptics::Count(Haptics::Kind::Release), 1);  // released around the ad
  ASSERT_EQ(provider->requests.size(), 1u);
  EXPECT_TRUE(log.Contains("AdsIntegration | Sent ad request to provider: Rewarded, revive"));

  // Joining at once means that Raise has fully returned before the next check, so an empty order
  // list shows that the report was stored for the main thread and is not merely late.
  std::thread worker([provider] { provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Success); });
  worker.join();
  EXPECT_TRUE(order.empty());  // nothing happens on the reporting thread
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
  EXPECT_EQ(Haptics::Count(Haptics::Kind::Initialize), 1);
  EXPECT_EQ(AudioSettings::resetCount(), 1);
  EXPECT_TRUE(log.Contains("AdsIntegration | Ad result handled: Rewarded, Success"));
  EXPECT_TRUE(manager->GetAdHandler(AdType::Rewarded)->IsAvailable());
}

// Each ad type has its own busy state, so a second rewarded request is refused while an
// interstitial is still accepted.
TEST_F(Ads, ABusyTypeFailsAtOnceWhileTheOtherTypeIsAcceptedAndBothAreDeliveredInterstitialFirst) {
  HandProvider* provider = MakeManager<HandProvider>();
  AdsManager::ShowAd(Rewarded(), [&](AdResult r) { order.push_back("rewarded " + AdResultName(r)); });
  AdsManager::ShowAd(Rewarded(), [&](AdResult r) { order.push_back("refused " + AdResultName(r)); });
  EXPECT_EQ(order, (std::vector<std::string>{"refused Fail"}));  // inside ShowAd
  EXPECT_TRUE(log.Contains("Ad is already processing, can't show it yet: Rewarded"));
  AdsManager::ShowAd(Interstitial(), [&](AdResult r) { order.push_back("interstitial " + AdResultName(r)); });
  // Three ShowAd calls make two requests, because the refused one never reaches the provider.
  EXPECT_EQ(provider->requests.size(), 2u);
  EXPECT_EQ(Haptics::Count(Haptics::Kind::Release), 3);  // after every ShowAd, the refused one too

  // Rewarded is reported first and yet delivered last, so the order of delivery does not follow
  // the order of the reports.
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Fail);
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Interstitial, AdResult::Success);
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"refused Fail", "interstitial Success", "rewarded Fail"}));
  EXPECT_TRUE(log.Contains("no GlobalAudioManager, the audio output is not reset"));
}

// Freeing the type and raising the event must not depend on having someone to call back; otherwise
// a null callback or a destroyed requester would leave that type busy for good.
TEST_F(Ads, WithoutACallbackOrWithAGoneRequesterTheTypeIsFreedAndTheEventStillFires) {
  HandProvider* provider = MakeManager<HandProvider>();
  int events = 0;
  manager->AdResultConfirmedEvent.Subscribe([&](const AdRequest&, AdResult) { ++events; });
  AdsManager::ShowAd(Interstitial(), nullptr);
  EXPECT_FALSE(manager->GetAdHandler(AdType::Interstitial)->IsAvailable());
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Interstitial, AdResult::Success);
  Step();
  EXPECT_TRUE(manager->GetAdHandler(AdType::Interstitial)->IsAvailable());
  EXPECT_EQ(events, 1);

  GameObject* requester = GameObject::Create("ReviveButton");
  bool called = false;
  AdsManager::ShowAd(Rewarded(), requester, [&](AdResult) { called = true; });
  // The requester disappears while its ad is still in progress. Its callback is then dropped, yet
  // the type is freed and the event count goes from 1 to 2.
  Object::DestroyImmediate(requester);
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Success);
  Step();
  EXPECT_FALSE(called);
  EXPECT_TRUE(manager->GetAdHandler(AdType::Rewarded)->IsAvailable());
  EXPECT_EQ(events, 2);
}

TEST_F(Ads, TheStaticConfirmedCallbackIsHeldByTheManagerUntilUnsubscribed) {
  int heard = 0;
  // Without a manager the returned Connection converts to false, which is how a caller learns that
  // its handler was not kept.
  EXPECT_FALSE(AdsManager::SubscribeAdResultConfirmedCallback([&](const AdRequest&, AdResult) { ++heard; }))
      << "no manager: nothing to subscribe to";
  // An empty Connection has to be accepted here, since that is what a caller holds after a failed
  // subscription.
  AdsManager::UnsubscribeAdResultConfirmedCallback({});

  HandProvider* provider = MakeManager<HandProvider>();
  std::vector<std::string> confirmed;
  const Connection connection = AdsManager::SubscribeAdResultConfirmedCallback(
      [&](const AdRequest& request, AdResult result) { confirmed.push_back(request.rwItem + " " + AdResultName(result)); });
  ASSERT_TRUE(connection);
  EXPECT_EQ(manager->AdResultConfirmedEvent.SubscriberCount(), 1u);
  AdsManager::ShowAd(Rewarded(), nullptr);
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Fail);
  Step();
  EXPECT_EQ(confirmed, (std::vector<std::string>{"revive Fail"}));

  AdsManager::UnsubscribeAdResultConfirmedCallback(connection);
  AdsManager::ShowAd(Rewarded(), nullptr);
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Success);
  Step();
  // The second result was delivered after the unsubscribe, so the list still has its one entry
  // from before.
  EXPECT_EQ(confirmed.size(), 1u);
  // The handler offered before the manager existed was not stored for later: two results have
  // passed and it heard neither.
  EXPECT_EQ(heard, 0);
}

// ShowAd leaves the haptics released on every call, so a request that ends without an ad has to
// take them back itself. A busy refusal is the exception, because the running ad still needs them
// released and its own result will restore them.
TEST_F(Ads, ARequestNoAdCanServeTakesTheHapticsBackAndABusyOneLeavesThemToTheAdInProgress) {
  GameObject* go = GameObject::Create("Ads");
  manager = go->AddComponent<AdsManager>();  // no provider
  int confirmed = 0;
  manager->AdResultConfirmedEvent.Subscribe([&](const AdRequest&, AdResult) { ++confirmed; });
  // One request fails for want of a provider, the other because 7 is no known ad type. Each must
  // restore the haptics before ShowAd returns, which gives the 2 Initialize calls counted below.
  for (const AdRequest& request : {Rewarded(), AdRequest{AdType(7), "x"}}) {
    AdsManager::ShowAd(request, nullptr);
    EXPECT_FALSE(Haptics::released()) << request.rwItem;
  }
  EXPECT_EQ(Haptics::Count(Haptics::Kind::Initialize), 2);
  EXPECT_EQ(confirmed, 0) << "nothing was delivered";
  // The first manager has to go before MakeManager builds the next one, so that the static calls
  // reach the manager with the provider.
  Object::DestroyImmediate(go);

  HandProvider* provider = MakeManager<HandProvider>();
  AdsManager::ShowAd(Rewarded(), nullptr);
  AdsManager::ShowAd(Rewarded(), nullptr);  // busy
  EXPECT_TRUE(Haptics::released()) << "the first ad still plays";
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Success);
  Step();
  EXPECT_FALSE(Haptics::released());
}

TEST_F(Ads, RequestsThatCannotBeServedFailAtOnce) {
  // No manager: success at once; banners ignored.
  AdResult got = AdResult::Fail;
  // The variable starts as Fail, so reading Success proves that the callback ran, and that it ran
  // inside ShowAd, as no Step follows.
  AdsManager::ShowAd(Rewarded(), [&](AdResult r) { got = r; });
  EXPECT_EQ(got, AdResult::Success);
  EXPECT_TRUE(log.Contains("AdsIntegration | AdsManager instance is null, assuming success."));
  AdsManager::SetBanner(true);
  EXPECT_TRUE(log.Contains("AdsIntegration | AdsManager instance is null, ignoring banner request."));

  // A manager without a provider, and an ad type outside the enumeration.
  GameObject* go = GameObject::Create("Ads");
  go->AddComponent<AdsManager>();
  std::vector<AdResult> results;
  AdsManager::ShowAd(Rewarded(), [&](AdResult r) { results.push_back(r); });
  AdsManager::ShowAd({AdType(7), "x"}, [&](AdResult r) { results.push_back(r); });
  // Both callbacks have run without a Step: a request that cannot be served does not wait for the
  // next frame.
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Fail, AdResult::Fail}));
  EXPECT_TRUE(log.Contains("No ads provider, the request fails: Rewarded"));
  EXPECT_TRUE(log.Contains("Unknown ad type 7, the request fails"));
}

TEST_F(Ads, TheTestProviderAnswersSoThatTheCallbackRunsFourFrameStepsAfterTheRequest) {
  auto* provider = MakeManager<game::AdTestIntegration>();
  provider->rewardedResult = AdResult::Fail;
  Step();
  int frames = 0;
  bool done = false;
  AdsManager::ShowAd(Rewarded(), [&](AdResult r) {
    EXPECT_EQ(r, AdResult::Fail);
    done = true;
  });
  EXPECT_TRUE(log.Contains("AdsIntegration | Ad request received: Rewarded"));
  // The limit of 10 ends the loop if the callback never comes; the frame count is then 10 and the
  // check for 4 fails instead of the test hanging.
  while (!done && frames < 10) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 4);
  EXPECT_TRUE(log.Contains("AdsIntegration | Ad finished with result: Rewarded | Fail"));
  provider->SetBanner(false);
  EXPECT_TRUE(log.Contains("AdsIntegration | banner is set as: False"));
}

class KorvalProvider : public Ads {
 protected:
  void SetUp() override {
    Ads::SetUp();
    korval::RegisterCoreTypes();
  }
};

// No mediation action is bound, so the provider has nobody to ask. The error line is there before
// any Step, and the results are read after one.
TEST_F(KorvalProvider, WithoutMediationARequestFailsAtOnceWithAnErrorLine) {
  MakeManager<game::KorvalAdIntegrationProvider>();
  std::vector<AdResult> results;
  AdsManager::ShowAd(Interstitial(), [&](AdResult r) { results.push_back(r); });
  AdsManager::ShowAd(Rewarded(), [&](AdResult r) { results.push_back(r); });
  EXPECT_TRUE(log.Contains("KorvalProvider | Korval Interstitial Error: no ad mediation is bound"));
  Step();
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Fail, AdResult::Fail}));
}

// The bound actions play the part of the mediation and answer from worker threads. An interstitial
// goes through a ready query, a hop to the main thread, the show call and a second hop; the
// rewarded ad stops at its ready query with "no fill".
TEST_F(KorvalProvider, MediationAnswersFromAWorkerThreadReachTheFacadeOnTheMainThread) {
  using korval::Korval;
  int hasInterstitialWithoutCallbacks = 0, hasRewardedWithoutCallbacks = 0;
  std::vector<std::thread> workers;
  std::vector<bool> showOnMain;
  std::string placement;
  Korval::ActionMediationHasInterstitial.Bind([&](korval::SuccessCallback ok, korval::FailCallback) {
    // A query without callbacks comes when the provider starts up. It is counted and left
    // unanswered, as there is nothing to call.
    if (!ok) return void(++hasInterstitialWithoutCallbacks);
    // The callback is captured by copy because the parameter is gone by the time the worker runs.
    // Answering from a thread forces the provider to bring the result back to the main thread.
    workers.emplace_back([ok] { ok(); });
  });
  Korval::ActionMediationShowInterstitial.Bind([&](korval::SuccessCallback ok, korval::FailCallback) {
    showOnMain.push_back(LogHub::IsMainThread());
    workers.emplace_back([ok] { ok(); });
  });
  Korval::ActionMediationHasRewarded.Bind([&](korval::SuccessCallback ok, korval::FailCallback fail) {
    if (!ok) return void(++hasRewardedWithoutCallbacks);
    workers.emplace_back([fail] { fail("no fill"); });
  });
  Korval::ActionMediationShowRewarded.Bind([&](const std::string& p, korval::SuccessCallback, korval::FailCallback) { placement = p; });
  // The actions have to be bound before this call, because the provider sends one query for each
  // ad type while it starts.
  MakeManager<game::KorvalAdIntegrationProvider>();
  EXPECT_EQ(hasInterstitialWithoutCallbacks, 1);
  EXPECT_EQ(hasRewardedWithoutCallbacks, 1);

  std::vector<std::string> results;
  AdsManager::ShowAd(Interstitial(), [&](AdResult r) { results.push_back("interstitial " + AdResultName(r)); });
  AdsManager::ShowAd(Rewarded(), [&](AdResult r) { results.push_back("rewarded " + AdResultName(r)); });
  // The rewarded request above is still unanswered, so this one is refused inside ShowAd and
  // becomes the first entry in the results.
  AdsManager::ShowAd({AdType::Rewarded, ""}, [&](AdResult r) { results.push_back("busy " + AdResultName(r)); });
  auto joinAll = [&] {
    for (auto& w : workers) w.join();
    // A joined thread cannot be joined again, so the list is emptied before the next Step can add
    // new workers.
    workers.clear();
  };
  for (int frame = 0; frame < 5; ++frame) {
    // Joining before each Step makes sure that the answers started so far have been handed over,
    // so the outcome does not depend on thread timing.
    joinAll();
    Step();
  }
  // A single entry that is true means one show call, made on the main thread although the ready
  // answer came from a worker.
  EXPECT_EQ(showOnMain, (std::vector<bool>{true}));
  EXPECT_TRUE(log.Contains("KorvalProvider | Korval Rewarded Error: no fill"));
  // Not ready answers after one hop to the main thread; the interstitial needs two (ready, then shown).
  EXPECT_EQ(results, (std::vector<std::string>{"busy Fail", "rewarded Fail", "interstitial Success"}));
  EXPECT_TRUE(placement.empty());  // the rewarded show was never asked: not ready

  // The same request as the refused one above, but the rewarded type is free again, so now the
  // empty placement is what makes it fail.
  AdsManager::ShowAd({AdType::Rewarded, ""}, [&](AdResult r) { results.push_back("empty " + AdResultName(r)); });
  Step();
  EXPECT_EQ(results.back(), "empty Fail");
  EXPECT_TRUE(log.Contains("Korval Rewarded Error: the request has no placement"));
}

}  // namespace
