#pragma once

#include <string>

#include "editor/game/VoxConversion.h"
#include "editor/screen/EditorSettings.h"
#include "engine/core/KelGame3D.h"
#include "engine/draw/UIElement.h"

namespace Carvex {

class Ravadove;

/// The editor as a game: loads the content, makes the screens and starts on the editor's.
class CarvexGame : public KelGame3D {
 public:
  static bool CanExport() { return EditorSettings::CanExport(); }

  CarvexGame(int screenWidth, int screenHeight);

  void LoadContent() override;
  void Update(float secondsElapsed) override;
  void ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly) override;
  /// Saves the settings first.
  void Exit() override;
  /// However the program ends, and whenever the system may end it: changed work is auto-saved.
  void Exiting() override;
  void LostControl() override;
  /// On the console that takes the screen away to share a picture, a render under way starts over.
  void RegainedControl() override;

  void UpdateVoxModels(const std::string& basePath) { ConvertVoxFiles(basePath); }

 private:
  void LoadImagesAndFont();
  void SetUpToolkit();
  void LoadSounds();
  void AddRenderMode(Ravadove& editor);
  void AddFileSelectors(Ravadove& editor);
  void ToggleUI();

  /// The root of the UI while that is hidden.
  UIElementPtr uiBak;
};

}  // namespace Carvex
