/*
 * Times the steps of a tile strip and reads or writes its four settings as XML. The gathered time
 * and `Dirty` are not stored.
 */
#include "engine/toolkit2d/tiles/TileAnimation.h"

#include "engine/storage/Xml.h"

namespace Kelvane {

void TileAnimation::Update(float seconds) {
  Dirty = false;
  secondsSinceStep += seconds;
  if (secondsSinceStep > SecondsPerFrame) {
    // Subtracting keeps the remainder, so steps do not drift: at 0.25 s a frame, 0.375 s gathered
    // leaves 0.125 s.
    secondsSinceStep -= SecondsPerFrame;
    Dirty = true;
  }
}

// The member names here and in `WriteXml` must stay the same, or saved settings are not found
// again.
void ReadXml(XmlReader in, TileAnimation& animation) {
  in.Member("YTileOffset", animation.YTileOffset);
  in.Member("XTileOffsetStart", animation.XTileOffsetStart);
  in.Member("NumFrames", animation.NumFrames);
  in.Member("SecondsPerFrame", animation.SecondsPerFrame);
}

void WriteXml(XmlWriter out, const TileAnimation& animation) {
  out.Member("YTileOffset", animation.YTileOffset);
  out.Member("XTileOffsetStart", animation.XTileOffsetStart);
  out.Member("NumFrames", animation.NumFrames);
  out.Member("SecondsPerFrame", animation.SecondsPerFrame);
}

}  // namespace Kelvane
