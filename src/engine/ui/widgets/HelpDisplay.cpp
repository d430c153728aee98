#include "engine/ui/widgets/HelpDisplay.h"

#include "engine/core/KelGame.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/ui/widgets/TextBlock.h"
#include "math/Convert.h"

namespace Kelvane {

LazyDefault<KelColor> HelpDisplay::DefaultTextColor([] { return KelColor::White; });
LazyDefault<std::shared_ptr<KelFont>> HelpDisplay::DefaultFont([] {
  return KelGame::Instance->DefaultFont;
});

HelpDisplay::HelpDisplay() { ChildSpacing = KelUI::DefaultScale * 4; }

void HelpDisplay::AddHelpText(std::string text) { Add(MakeText(std::move(text))); }

void HelpDisplay::AddLineBreak() { AddGap(0, Font ? Font->TextHeight * 0.5f : 0); }

void HelpDisplay::AddHelpToolText(std::string text,
                                  std::initializer_list<std::string_view> imageNames) {
  AddHelpToolText(std::move(text), std::vector<std::string>(imageNames.begin(), imageNames.end()));
}

void HelpDisplay::AddHelpToolText(std::string text, const std::vector<std::string>& imageNames) {
  AddHelpToolText(std::move(text), TruncateToInt(KelUI::DefaultScale * 20), imageNames);
}

void HelpDisplay::AddHelpToolText(std::string text, int imageSize,
                                  std::initializer_list<std::string_view> imageNames) {
  AddHelpToolText(std::move(text), imageSize,
                  std::vector<std::string>(imageNames.begin(), imageNames.end()));
}

void HelpDisplay::AddHelpToolText(std::string text, int imageSize,
                                  const std::vector<std::string>& imageNames) {
  std::vector<std::shared_ptr<KelImage>> images;
  images.reserve(imageNames.size());
  for (const std::string& name : imageNames) images.push_back(KelGame::Instance->GetImage(name));
  AddHelpToolText(std::move(text), imageSize, images);
}

void HelpDisplay::AddHelpToolText(std::string text, int imageSize,
                                  const std::vector<std::shared_ptr<KelImage>>& images) {
  const auto row = Add<HorizontalStack>();
  for (const auto& image : images) row->Add(MakeSlot(image, imageSize));
  row->AddGap(KelUI::DefaultScale * 10, 0);
  row->Add(MakeText(std::move(text)))->VerticalAlignment = EVerticalAlignment::Center;
}

UIElementPtr HelpDisplay::MakeText(std::string text) const {
  const auto block = std::make_shared<TextBlock>(std::move(text));
  block->TextColor = TextColor;
  block->SetFont(Font);
  return block;
}

UIElementPtr HelpDisplay::MakeSlot(std::shared_ptr<KelImage> image, int imageSize) const {
  UIElementPtr slot = std::make_shared<ImageElement>(std::move(image));
  if (ShowButtonNinePatch) {
    const auto frame = std::make_shared<NinePatch>(KelUI::DefaultUnpressedNinePatch);
    slot->AlignCenter();
    frame->SetChild(slot);
    slot = frame;
  }
  slot->Width = slot->Height = static_cast<float>(imageSize);
  slot->VerticalAlignment = EVerticalAlignment::Center;
  return slot;
}

}  // namespace Kelvane
