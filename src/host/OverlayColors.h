/*
 * Holds the overlay's palette as compile-time constants, from which the notice takes its panel,
 * outline, title and text; Shade alone is translucent, with alpha 130 of 255.
 */
#pragma once

#include "host/Color32.h"

namespace Kelvane::Host::OverlayColors {

inline constexpr Color32 Shade{0, 0, 0, 130};
inline constexpr Color32 Panel{38, 42, 56, 255};
inline constexpr Color32 Outline{128, 138, 166, 255};
inline constexpr Color32 Field{18, 20, 28, 255};
inline constexpr Color32 Button{66, 72, 94, 255};
inline constexpr Color32 Accent{48, 108, 190, 255};
inline constexpr Color32 Text{255, 255, 255, 255};
inline constexpr Color32 Title{255, 214, 120, 255};
inline constexpr Color32 Hint{196, 202, 220, 255};

}  // namespace Kelvane::Host::OverlayColors
