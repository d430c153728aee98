/*
 * Specialises the left-right value editor for sample counts, where only the displayed text differs
 * from the value, and for whole angles, where only the label and limits are set.
 */
#include "editor/render/RenderValueEditors.h"

#include <fmt/format.h>

#include "engine/ui/widgets/ImageElement.h"
#include "math/Convert.h"

namespace Carvex {
namespace {

std::shared_ptr<ImageElement> MakeAngleLabel(const std::string& imageName) {
  auto label = std::make_shared<ImageElement>(imageName);
  label->VerticalAlignment = EVerticalAlignment::Center;
  return label;
}

}  // namespace

QualityLeftRightEditor::QualityLeftRightEditor(const std::string& label)
    : LeftRightValueEditor(label) {}

// Rounds before squaring, so the text is a whole square: 4 shows as 16, while GetValue still gives
// 4.
std::string QualityLeftRightEditor::GetValueText() const {
  const int quality = RoundToInt(GetValue());
  return fmt::format("{}", quality * quality);
}

LeftRightAngleEditor::LeftRightAngleEditor(const std::string& imageName)
    : LeftRightValueEditor(MakeAngleLabel(imageName)) {
  MaxValue = 360;
  MinValue = 0;
  Sensitivity = 2;
  IntAlign = true;
}

}  // namespace Carvex
