/*
 * Exercises the facade's static registry through what it visibly does: handler lists,
 * single-binding slots, progress events and the singleton object. Handlers push text or add to a
 * counter in locals they capture by reference, so an expectation shows which handlers ran and
 * often in what order. The registry members are static and outlive a single test body, which is
 * why the last test fills several kinds of them and checks that engine::Engine::Reset clears them
 * all.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "korval_test.h"
#include "sdk/core/facade/korval.h"

using namespace korval;

namespace {

using Registry = korvaltest::KorvalTest;

TEST_F(Registry, InstanceIsOneObjectKeptAcrossSceneLoads) {
  WriteContent("build.json", R"({"scenes": ["scenes/a"]})");
  WriteContent("scenes/a.scene.json", R"({"objects": [{"name": "Thing"}]})");
  engine::SceneManager::SetBuildList(engine::Content::LoadBuildList());
  engine::SceneManager::LoadScene(0);

  Korval* first = Korval::Instance();
  EXPECT_EQ(Korval::Instance(), first);
  EXPECT_EQ(first->gameObject()->name(), "Korval (singleton)");
  // A second load of the same scene replaces ordinary scene objects. The singleton has to survive
  // it, and the following frame step gives work left for the next frame a chance to run before the
  // checks.
  engine::SceneManager::LoadScene(0);
  Step();
  EXPECT_EQ(Korval::Instance(), first);
  // Pointer equality alone would miss a second Korval created beside the first, so the live
  // objects are counted too.
  EXPECT_EQ(engine::FindObjectsOfType<Korval>().size(), 1u);
  EXPECT_EQ(first->gameObject()->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(Registry, ListsCallInRegistrationOrderTwiceForTwiceAndSkipAbsentOrDeadEntries) {
  std::vector<std::string> got;
  auto* owner = engine::GameObject::Create("Adapter");
  auto handler = [&](int level) { got.push_back("a" + std::to_string(level)); };
  // The same callable goes in twice, around a null entry and an owned one. Invoke(1) therefore
  // gives a1, owned1, a1: the null is skipped and the duplicate is kept.
  Korval::ActionsAnalyticsLevelStart.Add(handler);
  Korval::ActionsAnalyticsLevelStart.Add(nullptr);
  Korval::ActionsAnalyticsLevelStart.Add(owner, [&](int level) { got.push_back("owned" + std::to_string(level)); });
  Korval::ActionsAnalyticsLevelStart.Add(handler);
  Korval::ActionsAnalyticsLevelStart.Invoke(1);
  // Immediate destruction makes the owner dead before the next Invoke without a frame step, so
  // Invoke(2) gives just a2, a2.
  engine::Object::DestroyImmediate(owner);
  Korval::ActionsAnalyticsLevelStart.Invoke(2);
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "owned1", "a1", "a2", "a2"}));
}

TEST_F(Registry, AThrowingHandlerEndsThatDispatchOnlyAndTheErrorReachesTheCaller) {
  std::vector<std::string> got;
  Korval::ActionsAnalyticsCustomEvent.Add([&](const std::string& k, float) { got.push_back("first " + k); });
  // Throws for one key only. ANALYTICS_CustomEvent puts "Korval_Custom:" before the name, so the
  // handler has to compare with the prefixed form.
  Korval::ActionsAnalyticsCustomEvent.Add([&](const std::string& k, float) {
    if (k == "Korval_Custom:bad") throw std::runtime_error("handler failed");
  });
  Korval::ActionsAnalyticsCustomEvent.Add([&](const std::string& k, float) { got.push_back("last " + k); });
  Korval* korval = Korval::Instance();
  // The exception passes through both the list and the facade method. "bad" has then reached the
  // first handler but not the last, while "good" afterwards reaches both, so the failed dispatch
  // leaves the list usable.
  EXPECT_THROW(korval->ANALYTICS_CustomEvent("bad", 1.0f), std::runtime_error);
  korval->ANALYTICS_CustomEvent("good", 1.0f);
  EXPECT_EQ(got, (std::vector<std::string>{"first Korval_Custom:bad", "first Korval_Custom:good", "last Korval_Custom:good"}));
  // The failed event wrote its start line but not its end line.
  EXPECT_EQ(log.Count("Korval (singleton).ANALYTICS_CustomEvent end"), 1);
}

TEST_F(Registry, AHandlerAddedDuringADispatchWaitsForTheNext) {
  int calls = 0;
  Korval::ActionOnSessionRestart.Add([&] {
    ++calls;
    // Adding to the list from inside its own dispatch must not disturb the running iteration. If
    // the new entry ran at once, the first Invoke would end at 11 instead of 1.
    Korval::ActionOnSessionRestart.Add([&] { calls += 10; });
  });
  Korval::ActionOnSessionRestart.Invoke();
  EXPECT_EQ(calls, 1);
  Korval::ActionOnSessionRestart.Invoke();
  // The second Invoke adds 1 from the outer handler and 10 from the inner one registered last
  // time. The outer handler also registers another inner one, which again waits.
  EXPECT_EQ(calls, 1 + 1 + 10);
}

TEST_F(Registry, ASlotKeepsTheLastBindingAndReadsUnboundOnceItsOwnerIsGone) {
  std::vector<std::string> got;
  Korval::ActionMediationShowRewarded.Bind([&](const std::string& p, auto, auto) { got.push_back("first " + p); });
  // A slot holds one handler, unlike the lists above: this Bind replaces the first, so "first
  // revive" never appears.
  Korval::ActionMediationShowRewarded.Bind([&](const std::string& p, auto, auto) { got.push_back("second " + p); });
  Korval::ActionMediationShowRewarded.Invoke("revive", nullptr, nullptr);
  EXPECT_EQ(got, (std::vector<std::string>{"second revive"}));

  auto* consent = engine::GameObject::Create("Consent");
  Korval::FuncPrivacyGetUserId.Bind(consent, [] { return std::string("user-1"); });
  // Taken while the owner is alive and used after its death. The function handed out must check
  // the owner itself, as its holder does not go back to the slot: it then returns an empty string,
  // while a fresh Get() gives an empty function.
  const GetUserIdFunction handedOn = Korval::FuncPrivacyGetUserId.Get();
  EXPECT_EQ(handedOn(), "user-1");
  engine::Object::DestroyImmediate(consent);
  EXPECT_FALSE(Korval::FuncPrivacyGetUserId.IsBound());
  EXPECT_FALSE(Korval::FuncPrivacyGetUserId.Get());
  EXPECT_EQ(handedOn(), "");  // never calls into the destroyed owner
}

TEST_F(Registry, ProgressEventSnapshotsKeepTheSubscribersOfTheirMoment) {
  ProgressEvent event;
  std::vector<std::string> got;
  auto a = event.Subscribe([&](float, const std::string& d) { got.push_back("a " + d); });
  // The snapshot holds only a. The event itself then drops a and gains b, so raising the two
  // separately shows that neither change reaches the snapshot.
  const auto before = event.Snapshot();
  event.Unsubscribe(a);
  event.Subscribe([&](float, const std::string& d) { got.push_back("b " + d); });
  before.Raise(5, "old");
  event.Raise(10, "now");
  EXPECT_EQ(got, (std::vector<std::string>{"a old", "b now"}));
}

TEST_F(Registry, EngineResetEmptiesTheRegistryForTheNextRun) {
  Korval::ActionsAnalyticsLevelStart.Add([](int) {});
  Korval::ActionMediationShowBanner.Bind([] {});
  Korval::OnSdkInitializationEnd.Subscribe([](float, const std::string&) {});
  Korval::Korvalytics::FunctionRemoteConfigsGet.Bind([](const std::string&, const Value& v) { return v; });
  // Reset must restore the entry's value and keep its key, because at() throws for a missing key
  // in the check below.
  Korval::StopwatchDictionary.at(StopwatchDictionaryKey::Socials).Duration = 42;
  Korval::Instance();

  engine::Engine::Reset();
  EXPECT_TRUE(Korval::ActionsAnalyticsLevelStart.empty());
  EXPECT_TRUE(Korval::ActionOnSessionRestart.empty());
  EXPECT_FALSE(Korval::ActionMediationShowBanner.IsBound());
  EXPECT_FALSE(Korval::OnSdkInitializationEnd.HasSubscribers());
  EXPECT_FALSE(Korval::Korvalytics::FunctionRemoteConfigsGet.IsBound());
  EXPECT_EQ(Korval::StopwatchDictionary.at(StopwatchDictionaryKey::Socials).Duration, 0);
  // Existing() is asked here because it can answer null; Instance() would give back an object and
  // hide whether the old one was gone.
  EXPECT_EQ(Korval::Existing(), nullptr);
  EXPECT_EQ(Korval::LoadingDictionary.size(), 20u);
}

}  // namespace
