#pragma once
// What every adapter needs around a partner SDK: reading the hook arguments safely, putting a
// partner's callback on the main thread, and the texts of their log lines.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/object.h"
#include "sdk/core/facade/third_party_sdk.h"
#include "sdk/services/analytics/korvalytics_json.h"

namespace korval {

// An absent hook function answers no consent, false or an empty id; it never throws.
inline bool AskConsent(const GetConsentFunction& consent, const std::string& templateIdOrName) {
  return consent ? consent(templateIdOrName) : false;
}
inline bool AskFlag(const FlagFunction& flag) { return flag ? flag() : false; }
inline std::string AskUserId(const GetUserIdFunction& userId) { return userId ? userId() : std::string(); }

inline bool InEditor() { return engine::Application::isEditor(); }

// "True" or "False", as the SDK's log lines write booleans.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

// Runs `work` on the owner while it lives: at once when called on the main thread, else in the next
// frame's main-thread work. Partners may call back from their own threads; nothing of the SDK or
// the game is touched off the main thread.
template <class T, class Work>
void OnMainThread(const engine::Ref<T>& owner, Work&& work) {
  if (engine::LogHub::IsMainThread()) {
    if (T* live = owner.Get()) work(*live);
    return;
  }
  engine::MainThreadQueue::Post([owner, work = std::forward<Work>(work)]() mutable {
    if (T* live = owner.Get()) work(*live);
  });
}

// A partner's text that may be secret, as it may be logged: its length only.
inline std::string Redacted(const std::string& text) { return NotLogged(text.size()); }

}  // namespace korval
