/*
 * Gives UI tests a root element holder and a drawing context that writes down what it is asked to
 * draw. The fixture publishes both through the statics of KelUI, so elements reach them without
 * being handed either. A test feeds touches in with Touch or draws the root, then reads the log,
 * which grows until the test clears it.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "host/Runtime.h"

namespace Testing {

using namespace Kelvane;

/// Notes what the UI root and plain elements draw: filled rectangles and whole images.
struct UIDrawLog : Kel2DGraphicsContext {
  struct Fill {
    Rectangle Area;
    float Depth;
    KelColor Color;
  };

  using Kel2DGraphicsContext::DrawImage;

  void DrawRectangle(const Rectangle& area, float depth, KelColor color) override {
    Fills.push_back({area, depth, color});
  }
  void DrawImage(const std::shared_ptr<KelImage>&, float x, float y, float, KelColor, float,
                 SpriteEffects) override {
    ImageCorners.emplace_back(x, y);
  }
  void DrawImage(const std::shared_ptr<KelImage>&, float, float, float, const Rectangle&, KelColor,
                 float, SpriteEffects) override {
    // This marks the test as failed but lets it run on, as does the stretched overload.
    ADD_FAILURE() << "drew part of an image";
  }
  void DrawImage(const std::shared_ptr<KelImage>&, float, const Rectangle&, const Rectangle&,
                 KelColor, SpriteEffects) override {
    ADD_FAILURE() << "drew a stretched image";
  }

  std::vector<Fill> Fills;
  std::vector<Vector2> ImageCorners;
};

/// A main UI root of 800 by 600, wired up as the game does it.
class UIFixture : public testing::Test {
 protected:
  UIFixture() {
    KelUI::Main = &ui;
    // The source hands out a pointer to a member, so it must not be called once the fixture is
    // gone.
    KelUI::GraphicsContextSource = [this] { return &drawn; };
  }

  ~UIFixture() override {
    // The statics refer to members of this object. The destructor body runs before those members
    // are destroyed, so the statics are reset in time.
    KelUI::ResetStatics();
    Host::Reset();
  }

  bool Touch(EKelTouchState state, int id = 0, Vector2 at = {}) {
    // The result tells whether the root claimed the touch.
    return ui.HandleTouch({at, state, id});
  }

  KelInputManager input;
  UIDrawLog drawn;
  KelUI ui{0, 0, 800, 600};
};

}  // namespace Testing
