#pragma once

namespace Kelvane {

class XmlReader;
class XmlWriter;

/// A strip of tiles on one row of a tile set that steps one frame to the right every
/// `SecondsPerFrame`, the last frame wrapping to the first.
class TileAnimation {
 public:
  /// Clears `Dirty`, then steps at most once, when more than `SecondsPerFrame` have gathered.
  void Update(float seconds);

  /// In tiles.
  int YTileOffset = 0;
  int XTileOffsetStart = 0;
  int NumFrames = 0;
  float SecondsPerFrame = 0;
  /// True only for the update in which a step happened.
  bool Dirty = false;

 private:
  float secondsSinceStep = 0;
};

void ReadXml(XmlReader in, TileAnimation& animation);
void WriteXml(XmlWriter out, const TileAnimation& animation);

}  // namespace Kelvane
