#pragma once
// Drawing in tests: a small screen, a camera, and a picture drawn now on Mesa's software
// rasteriser (EGL's surfaceless platform), with colour checks that allow the rasteriser's rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/graphics.h"

namespace testsupport {

struct PictureTest {
  // A screen of w x h and a main camera at `position` looking along +z turned by `euler` degrees.
  static engine::Camera* MakeCamera(int w, int h, const engine::Vector3& position, const engine::Vector3& euler = {}) {
    engine::Resolution r = engine::Screen::currentResolution();
    r.width = w;
    r.height = h;
    engine::Screen::SetCurrentResolution(r);
    auto* go = engine::GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::black;
    return camera;
  }

  static engine::Picture Draw() {
    engine::Picture picture;
    std::string error;
    EXPECT_TRUE(engine::Graphics::DrawNow(picture, error)) << error;
    return picture;
  }

  // Whether two colours agree within `tolerance` per channel (0..255).
  static ::testing::AssertionResult Near(engine::Color32 got, engine::Color32 want, int tolerance = 6) {
    const int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << "), want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
                                         << ") within " << tolerance;
  }

  static float Brightness(engine::Color32 c) { return (float(c.r) + float(c.g) + float(c.b)) / 3.0f; }
};

}  // namespace testsupport
