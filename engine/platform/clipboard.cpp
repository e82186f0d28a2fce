/*
 * Keeps one string under a mutex; GetText returns a copy, so the caller's text is unaffected by
 * later writes.
 */
#include "engine/platform/clipboard.h"

#include <mutex>

#include "engine/core/static_state.h"

namespace engine {
namespace {
std::mutex gMutex;
std::string gText;
}  // namespace

void Clipboard::SetText(std::string_view text) {
  // The reset locks gMutex itself, so registration stays outside the lock below.
  StaticState::Register("Clipboard", [] {
    std::lock_guard lock(gMutex);
    gText.clear();
  });
  std::lock_guard lock(gMutex);
  gText = text;
}

std::string Clipboard::GetText() {
  std::lock_guard lock(gMutex);
  return gText;
}

}  // namespace engine
