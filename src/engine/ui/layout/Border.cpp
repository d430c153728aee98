#include "engine/ui/layout/Border.h"

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelUI.h"

namespace Kelvane {

Border::Border(KelColor borderColor, float borderThickness) : BorderColor(borderColor) {
  SetBorderThickness(borderThickness);
}

void Border::SetBorderThickness(float value) {
  borderThickness = leftWrapWdith = rightWrapWidth = topWrapHeight = bottomWrapHeight = value;
}

void Border::DrawContents() {
  UIElementWrapper::DrawContents();

  const auto [x, y] = ContentLayout.Offset;
  const float width = ContentLayout.Width;
  const float height = ContentLayout.Height;
  const float t = borderThickness;
  for (const UILayout& side : {UILayout(x, y, width, t), UILayout(x, y + height - t, width, t),
                               UILayout(x, y, t, height), UILayout(x + width - t, y, t, height)}) {
    KelUI::GetGraphicsContext().DrawRectangle(side.ToRectangle(), static_cast<float>(ID),
                                              BorderColor.MultiplyAlpha(GetContentAlpha()));
  }
}

}  // namespace Kelvane
