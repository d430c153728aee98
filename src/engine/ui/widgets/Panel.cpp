#include "engine/ui/widgets/Panel.h"

#include "engine/core/KelGame.h"
#include "engine/ui/widgets/NinePatch.h"

namespace Kelvane {

Panel::Panel() : wrapper(std::make_shared<Dock>()) {
  const float padding = 12.0f * KelGame::PixelScale;
  wrapper->SetPadding(padding, padding);

  const auto outline = std::make_shared<NinePatch>(KelGame::Instance->GetImage("PanelOutline"),
                                                   /*drawCenter=*/false);
  outline->AlignStretch();
  children = {wrapper, outline};
}

}  // namespace Kelvane
