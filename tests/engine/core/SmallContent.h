#pragma once

#include "engine/util/KelColor.h"
#include "support/game/GameFixture.h"

namespace Testing {

/// A game fixture whose 200 × 100 screen runs on a content folder made for the tests:
/// - Textures/Sheet, 32 × 8, with the sprites "Red" and "Green" and the font "Block-1", whose 'A'
///   is a white square and whose 'B' is blank, all 8 × 8;
/// - Textures/ImageManifest.xml, which describes that sheet;
/// - Audio/Beep, Music/First and Music/Second, each a tone of a tenth of a second.
class SmallContentFixture : public GameFixture {
 protected:
  SmallContentFixture();

  /// `path` lies below the content folder. Each character of a row is one pixel: 'r', 'g', 'w',
  /// 'm' for magenta, and anything else transparent.
  void WriteImage(const std::string& path, const std::vector<std::string>& rows);
  void WriteContent(const std::string& path, std::string_view bytes);

  /// The last frame's colour at a position.
  Kelvane::KelColor PixelAt(int x, int y);

 private:
  TempFolder content;
};

}  // namespace Testing
