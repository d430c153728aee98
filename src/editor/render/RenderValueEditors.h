#pragma once

#include <string>

#include "editor/edit/Carvex.h"
#include "engine/ui/values/LeftRightValueEditor.h"

namespace Carvex {

/// Edits samples per axis, and shows their square: the number of samples.
class QualityLeftRightEditor : public LeftRightValueEditor {
 public:
  explicit QualityLeftRightEditor(const std::string& label);

  std::string GetValueText() const override;
};

/// Edits a whole angle in degrees, from 0 to 360, labelled by an image.
class LeftRightAngleEditor : public LeftRightValueEditor {
 public:
  explicit LeftRightAngleEditor(const std::string& imageName);
};

}  // namespace Carvex
