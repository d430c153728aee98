#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/layout/Stacks.h"
#include "engine/ui/widgets/LazyDefault.h"

namespace Kelvane {

class KelFont;

/// A page of help: lines of text, some of them led by the buttons that they explain. Each line
/// takes the settings in force when it is added.
class HelpDisplay : public VerticalStack {
 public:
  static LazyDefault<KelColor> DefaultTextColor;
  static LazyDefault<std::shared_ptr<KelFont>> DefaultFont;

  HelpDisplay();

  void AddHelpText(std::string text);
  /// Half a line of space.
  void AddLineBreak();
  /// An unknown image leaves its slot empty.
  void AddHelpToolText(std::string text, std::initializer_list<std::string_view> imageNames);
  void AddHelpToolText(std::string text, const std::vector<std::string>& imageNames);
  void AddHelpToolText(std::string text, int imageSize,
                       std::initializer_list<std::string_view> imageNames);
  void AddHelpToolText(std::string text, int imageSize, const std::vector<std::string>& imageNames);
  void AddHelpToolText(std::string text, int imageSize,
                       const std::vector<std::shared_ptr<KelImage>>& images);

  /// Whether images are framed like buttons.
  bool ShowButtonNinePatch = true;
  KelColor TextColor = DefaultTextColor;
  std::shared_ptr<KelFont> Font = DefaultFont;

 private:
  UIElementPtr MakeText(std::string text) const;
  UIElementPtr MakeSlot(std::shared_ptr<KelImage> image, int imageSize) const;
};

}  // namespace Kelvane
