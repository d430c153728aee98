#include "engine/ui/widgets/HorizontalRule.h"

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {

void HorizontalRule::DrawContents() {
  KelUI::GetGraphicsContext().DrawRectangle(ContentLayout.ToRectangle(), static_cast<float>(ID),
                                            Color);
}

}  // namespace Kelvane
