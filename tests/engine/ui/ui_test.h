/*
 * Base fixture for the UI tests. SetUp fixes the resolution and empties the shared event log,
 * after which a test builds its canvases and hangs widgets under them with the Make functions. A
 * derived fixture has to call this SetUp before it creates canvases, and has to call
 * MakeEventSystem itself if it sends touches.
 */
#pragma once
// UI test helpers: a 1080 x 1920 screen, canvases and widgets built in code, and a probe that
// records the pointer events it gets.
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/ui_builders.h"

namespace uitest {

// A static local of an inline function is one object for the whole program, so probes and tests in
// different source files share this list.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Logs entries such as "Go.down", in the order the handlers are called.
class PointerProbe : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
  ENGINE_OBJECT(PointerProbe, engine::Behaviour)
 public:
  std::string label;
  void OnPointerDown(const engine::PointerEventData&) override { Events().push_back(Who() + ".down"); }
  void OnPointerUp(const engine::PointerEventData&) override { Events().push_back(Who() + ".up"); }
  void OnPointerClick(const engine::PointerEventData&) override { Events().push_back(Who() + ".click"); }

 private:
  // The label tells apart probes on objects of the same name; without one the object's name is
  // used.
  std::string Who() const { return label.empty() ? name() : label; }
};

class UiTest : public testsupport::EngineTest, public testsupport::UiBuilders {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    Events().clear();
  }


  // A UI object under `parent`, anchored at the parent's centre: `centre` is its offset from there.
  engine::RectTransform* Make(const std::string& name, engine::Component* parent, engine::Vector2 centre = {},
                              engine::Vector2 size = {100, 100}) {
    // Passing the type makes the object's transform a RectTransform, which the cast below depends
    // on.
    auto* go = engine::GameObject::Create(name, engine::RectTransform::StaticType());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // The parent must not be null. Size and position are set after parenting, so they are measured
    // in the final parent.
    rt->SetParent(parent->transform(), false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
  }

  // Returns the added component; its rectangle is reached through transform().
  template <class T>
  T* MakeWith(const std::string& name, engine::Component* parent, engine::Vector2 centre = {},
              engine::Vector2 size = {100, 100}) {
    return Make(name, parent, centre, size)->gameObject()->AddComponent<T>();
  }

  engine::Image* MakeImage(const std::string& name, engine::Component* parent, engine::Vector2 centre = {},
                           engine::Vector2 size = {100, 100}) {
    return MakeWith<engine::Image>(name, parent, centre, size);
  }

  engine::EventSystem* MakeEventSystem() {
    return engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  // Screen centre.
  static constexpr engine::Vector2 kCentre{540, 960};
};

}  // namespace uitest
