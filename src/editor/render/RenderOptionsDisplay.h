#pragma once

#include <any>
#include <memory>
#include <string>

#include "editor/edit/Carvex.h"
#include "engine/ui/layout/Stacks.h"

namespace Kelvane {
class GameMenu;
class LeftRightValueEditor;
class TextBlock;
}  // namespace Kelvane

namespace Carvex {

class BlockRendererInterface;
class QualityLeftRightEditor;

/// The panel of render quality: samples, ambient distance, shadow softness, depth of field, the
/// image height and presets. Changes go into the document each frame and ask for a restart.
class RenderOptionsDisplay : public VerticalStack {
 public:
  explicit RenderOptionsDisplay(BlockRendererInterface& screen);

  /// Shows the document's values.
  void UpdateValues();
  void HandleInput(KelInputManager& inputManager) override;

  /// Keeps "DOF/AA Quality" at most "Render Quality".
  void CheckDOFQuality(float value);
  /// Bounded as `BoundRenderHeight` says.
  void SetResolutionHeight(int height);
  /// Text that is not a whole number changes nothing.
  void ChangeResolution(const std::string& text, const std::any& userData);
  void ShowPresets();
  void ShowHelp();

  QualityLeftRightEditor& GetAmbientSamples() const { return *ambientSamples; }
  QualityLeftRightEditor& GetDofQuality() const { return *dofQuality; }

 private:
  struct Preset;

  void BuildResolutionRow();
  void BuildButtonsRow();
  void BuildMenus();
  void ApplyPreset(const Preset& preset);
  void ShowResolution();
  /// Writes what the editors show into the document; gives whether that changed the picture.
  bool TakeEditedValues();

  BlockRendererInterface& screen;
  std::shared_ptr<QualityLeftRightEditor> ambientSamples;
  std::shared_ptr<LeftRightValueEditor> aoDistance;
  std::shared_ptr<LeftRightValueEditor> shadowSoftness;
  std::shared_ptr<LeftRightValueEditor> aperture;
  std::shared_ptr<QualityLeftRightEditor> dofQuality;
  std::shared_ptr<HorizontalStack> resolutionText;
  std::shared_ptr<TextBlock> resolutionLabel;
  std::shared_ptr<GameMenu> presetMenu;
  std::shared_ptr<GameMenu> resolutionMenu;
};

}  // namespace Carvex
