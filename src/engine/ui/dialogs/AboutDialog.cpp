/*
 * Fills an InputDialog with the program's name, link buttons and an extra text, and opens the
 * links. The constructor gives each link button its service as input name, and HandleInput polls
 * the same names from the same table, so the two stay in step. The static texts are read during
 * construction and must be set before it.
 */
#include "engine/ui/dialogs/AboutDialog.h"

#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/LogoTouchButton.h"
#include "engine/ui/widgets/TR.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/AppStore.h"
#include "engine/util/Publisher.h"

namespace Kelvane {
namespace {

struct SocialLink {
  /// Also the button's input name.
  const char* service;
  const char* logo;
  // Refers to Publisher's own view, so the table holds no copy of the address.
  const std::string_view& url;
};

constexpr SocialLink kSocialLinks[] = {
    {"Facebook", "LogoFacebook", Publisher::FacebookURL},
    {"Twitter", "LogoTwitter", Publisher::TwitterURL},
};

}  // namespace

LazyDefault<std::string> AboutDialog::GameNameAndVersion([] { return std::string(); });
LazyDefault<std::string> AboutDialog::NinePatchImage([] { return std::string("PopupOutline"); });
LazyDefault<std::string> AboutDialog::ExtraText([] { return std::string(); });

AboutDialog::AboutDialog(bool showSocialLinks)
    : InputDialog(KelGame::Instance->GetImage(NinePatchImage.Get())) {
  // The image has to be handed to the base first, so the check can only follow here. It turns a
  // failed lookup into an error that names the image.
  if (!Image) throw std::out_of_range("No image is named \"" + NinePatchImage.Get() + "\"");
  // Replaces any paddings that the base took from the current state's PopupStyle with the size of
  // the frame's corners.
  SetContentsHorizontalPadding(static_cast<float>(CornerTexelWidth));
  SetContentsVerticalPadding(static_cast<float>(CornerTexelHeight));

  const auto column = wrapper->MakeChild<VerticalStack>();
  column->Add<TextBlock>(GameNameAndVersion.Get() + "\n");
  if (showSocialLinks) {
    for (const SocialLink& link : kSocialLinks) {
      column->Add<LogoTouchButton>(link.service, link.logo,
                                   std::string(Publisher::MakerName) + " on " + link.service);
    }
  }
  if (!ExtraText.Get().empty()) column->Add<TextBlock>("\n" + ExtraText.Get());

  AddInput({.ButtonName = "ContinueOrBack", .Text = TR::T("Continue")});
  if (AppStore::CanOpenURLs()) {
    // With CloseOnInput off, the dialog stays open behind the website, whereas "ContinueOrBack"
    // closes it by default.
    AddInput({.ButtonName = "MainButtonTop",
              .Text = "Visit Our Website",
              .Action = [] { KelGame::Instance->ShowWebsite(); },
              .CloseOnInput = false});
  }
}

void AboutDialog::HandleInput(KelInputManager& inputManager) {
  InputDialog::HandleInput(inputManager);
  if (!AppStore::CanOpenURLs()) return;
  for (const SocialLink& link : kSocialLinks) {
    // One link at most is opened in a call; if several names are released together, the first in
    // the table wins.
    if (!inputManager.WasReleased(link.service)) continue;
    KelGame::Instance->OpenUrl(std::string(link.url));
    return;
  }
}

}  // namespace Kelvane
