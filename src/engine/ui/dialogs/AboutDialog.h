#pragma once

#include <string>

#include "engine/ui/dialogs/InputDialog.h"

namespace Kelvane {

/// Names the program and links to its maker.
class AboutDialog : public InputDialog {
 public:
  static LazyDefault<std::string> GameNameAndVersion;
  /// The name of the frame's image, which must be registered.
  static LazyDefault<std::string> NinePatchImage;
  /// Shown below the links.
  static LazyDefault<std::string> ExtraText;

  explicit AboutDialog(bool showSocialLinks = true);

  void HandleInput(KelInputManager& inputManager) override;
};

}  // namespace Kelvane
