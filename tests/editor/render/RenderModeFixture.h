#pragma once

#include <memory>
#include <string>

#include "editor/render/BlockRendererInterface.h"
#include "host/Texture.h"
#include "support/device/Screenshot.h"
#include "support/editor/EditorFixture.h"
#include "voxel/BlockScene.h"

namespace Testing {

/// The editor with a small model, and the way into render mode and out again.
class RenderModeFixture : public EditorFixture {
 protected:
  static constexpr Kelvane::KelColor Sky{20, 40, 200};
  static constexpr Kelvane::KelColor Ground{200, 200, 200};

  /// Whether no channel of the two differs by more than `tolerance`.
  static bool IsClose(Kelvane::Host::Color32 a, Kelvane::Host::Color32 b, int tolerance);

  void SetUp() override;
  /// The small model with the fixture's colours, seen from the editor's start view.
  void PrepareDocument();
  /// Turns "DoShaderRenderer" on in the settings file and starts the editor again, as a user
  /// would: render mode reads the setting once, when the game starts.
  void RestartWithShaderRenderer();

  Quendra::BlockScene& GetDocument() const { return GetWorkspace().GetBlockScene(); }
  Carvex::BlockRendererInterface& GetRenderMode() const;
  bool InRenderMode() const;
  /// Whether the rendered picture, of either renderer, is on the screen rather than the live model.
  bool ShowsRenderImage() const;
  /// The samples the renderer has finished so far.
  int GetSamples() const;

  /// Quick renders: few samples and a small picture.
  void UseQuickSettings(int renderHeight = 90, int quality = 2);
  /// Looks straight along +z from the middle of the model's front, so that the horizon cuts the
  /// picture in half.
  void LookLevel();

  void OpenRenderMode();
  /// Steps until the render has ended; fails the test after a long wait.
  void WaitForRender();
  /// Taps "Share" and reads back the file that it wrote.
  Screenshot ShareAndRead();
  std::string GetScreenshotPath() const;
};

}  // namespace Testing
