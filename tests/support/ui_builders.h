#pragma once
// UI objects built in code for tests: root canvases and stretched children.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace testsupport {

// Fixtures inherit these alongside their engine fixture.
struct UiBuilders {
  // A root canvas filling the screen.
  static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* go = engine::GameObject::Create(name, engine::RectTransform::StaticType());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }

  // A UI object filling its parent.
  static engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, engine::RectTransform::StaticType());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetParent(parent->transform(), false);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return go;
  }
};

}  // namespace testsupport
