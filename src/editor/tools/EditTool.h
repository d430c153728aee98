#pragma once

#include <memory>
#include <string>
#include <utility>

#include "editor/context/EditorContext.h"
#include "engine/draw/UIElement.h"

namespace Kelvane {
class HelpDisplay;
}

namespace Carvex {

/// A way of editing the model. The current tool shows its panel, polls its commands every frame,
/// and gets the one-finger input on the 3D view that the camera does not take.
class EditTool {
 public:
  explicit EditTool(EditorContext& context);
  virtual ~EditTool() = default;
  EditTool(const EditTool&) = delete;
  EditTool& operator=(const EditTool&) = delete;

  /// The panel to show in this frame.
  virtual UIElementPtr GetToolUI() const { return toolUI; }
  void SetToolUI(UIElementPtr value) { toolUI = std::move(value); }

  /// The images of the cursor pad's two do-it buttons. An empty name hides the button. A tool
  /// whose images follow its state overrides the getter, and what was set is then not shown.
  virtual std::string GetDoitImageName() const { return doitImageName; }
  virtual void SetDoitImageName(std::string value) { doitImageName = std::move(value); }
  virtual std::string GetDoit2ImageName() const { return doit2ImageName; }
  virtual void SetDoit2ImageName(std::string value) { doit2ImageName = std::move(value); }

  /// Forgets whatever was under way, for a new model.
  virtual void Reset() {}

  virtual void HandleInput(KelInputManager& inputManager);
  /// These two answer whether they have dealt with the input.
  virtual bool HandleTouch(const KelTouch& /*touch*/) { return false; }
  virtual bool HandleGesture(const KelGesture& gesture);
  /// The camera has taken over, so the touch under way will not be seen to end.
  virtual void CancelDrag() {}

  void ShowHelp();
  void SetCurrentHelp(std::shared_ptr<HelpDisplay> helpDisplay);

 protected:
  EditorContext& context;
  Workspace& workspace;
  UIElementPtr toolUI;
  /// The tool's own page, which `ShowHelp` opens until another is set.
  const std::shared_ptr<HelpDisplay> help;

 private:
  std::string doitImageName;
  std::string doit2ImageName;
  std::shared_ptr<HelpDisplay> currentHelp;
};

}  // namespace Carvex
