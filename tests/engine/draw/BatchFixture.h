/*
 * Sets up shared drawing state for batch tests and turns one rendered frame into rows of letters.
 * The constructor aims the main camera and points DrawState at the fixture's own sheet and batch.
 * A test then hands its draw calls to Frame, which wraps them in the begin and end calls of both
 * kinds of batch, captures the screen and returns it as a Picture.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/draw/DrawState.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/QuadBatch.h"
#include "engine/draw/SpriteBatch.h"
#include "host/Graphics.h"
#include "support/device/TestDevice.h"

namespace Testing {

/// A tiny black screen whose camera shows one unit as one pixel, and a sprite batch on it.
class BatchFixture : public testing::Test {
 protected:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 4;
  static constexpr int kLayer = 8;

  BatchFixture() {
    Kelvane::Host::Camera& camera = Kelvane::Host::Graphics::Get().GetMainCamera();
    camera.Orthographic = true;
    // Half the height of the view: 2 units up and down from the centre at (4, 2) cover the 4 pixel
    // rows.
    camera.OrthographicSize = kHeight / 2;
    camera.Position = {kWidth / 2, kHeight / 2, -2};
    // Pixel (3, 1) is the sheet's only 'w'.
    Kelvane::DrawState::SingleWhitePixelImage = SpriteOn(sheet, {3, 1, 1, 1});
    Kelvane::DrawState::CameraTransform = Kelvane::Matrix::Identity;
    Kelvane::DrawState::Batch = &batch;
  }

  // DrawState holds the address of batch, and this body runs before the members are destroyed.
  ~BatchFixture() override { Kelvane::DrawState::Release(); }

  /// Runs one frame of both kinds of batch and returns what the screen shows.
  Picture Frame(const std::function<void()>& draw, bool sortByDepth = false) {
    device.StepWith([&] {
      Kelvane::SpriteBatch::Reset();
      Kelvane::QuadBatch::BeginAll();
      batch.Begin(sortByDepth, kLayer, kWidth, kHeight);
      draw();
      batch.End();
      Kelvane::QuadBatch::DrawAll();
      Kelvane::SpriteBatch::DrawAll();
    });
    const Screenshot screen = device.Capture();
    return PictureOf(kWidth, kHeight, [&](int x, int y) {
      const Kelvane::Host::Color32 pixel = screen.At(x, y);
      const Kelvane::KelColor color(pixel.R, pixel.G, pixel.B);
      // The black background turns into '.', so anything drawn in black looks like background too.
      return color == Kelvane::KelColor::Black ? Kelvane::KelColor::Transparent : color;
    });
  }

  static const std::vector<Kelvane::Host::Submission>& Submissions() {
    return Kelvane::Host::Graphics::Get().GetSubmissions();
  }

  TestDevice device{{.Width = kWidth, .Height = kHeight}};
  Kelvane::SpriteBatch batch;
  std::shared_ptr<Kelvane::KelImage> sheet = ImageOf({"#####",  //
                                                      "#rgw#",  //
                                                      "#by##",  //
                                                      "#####"});
  std::shared_ptr<Kelvane::KelImage> sprite = SpriteOn(sheet, {1, 1, 2, 2});
};

}  // namespace Testing
