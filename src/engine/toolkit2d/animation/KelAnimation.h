#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/content/KelAnimationCoordinates.h"
#include "engine/core/content/KelAnimationSequence.h"
#include "math/Point.h"
#include "math/Rectangle.h"
#include "math/Vector2.h"

namespace Kelvane {

class KelImage;

/// Plays the named cell sequences of one sprite sheet. Cells are numbered row by row: cell n of
/// cells w × h on a sheet W wide lies at ((n w) mod W, ((n w) div W) h).
///
/// A play position in frames advances with the frame time. A one-shot sequence can hand back to
/// the one that played before it. The sequences are the player's own copies, but a copy shares its
/// frame list and actions with its source.
class KelAnimation {
 public:
  using SequencePtr = std::shared_ptr<KelAnimationSequence>;

  /// The image registered under that name with its sprite size, the game's sequences for it, each
  /// as a copy, and its coordinate sets. Throws when no image has that name.
  explicit KelAnimation(const std::string& imageName);
  explicit KelAnimation(std::shared_ptr<KelImage> spriteSheet);
  /// A sprite width of 0 makes the whole sheet one cell. Throws for a null sheet.
  KelAnimation(std::shared_ptr<KelImage> spriteSheet, int spriteWidth, int spriteHeight);

  static Rectangle GetFrameRectangle(const KelImage& image, int spriteWidth, int spriteHeight,
                                     int frame);
  /// Throws for an image width that is not positive.
  static Rectangle GetFrameRectangle(int imageWidth, int spriteWidth, int spriteHeight, int frame);

  const std::shared_ptr<KelImage>& GetSpriteSheetImage() const { return spriteSheet; }
  void SetSpriteSheetImage(std::shared_ptr<KelImage> image);

  // Sequences

  /// Replaces a sequence of the same name. The first one added becomes current.
  void AddSequence(SequencePtr sequence);
  void AddSequence(const std::string& name, std::vector<int> frames, float animationSpeed,
                   bool loop, std::function<void()> frameSwitchAction = {});
  /// These throw `std::out_of_range` when there is no sequence `srcName`.
  void AddSequenceMirrorX(const std::string& name, const std::string& srcName);
  void AddSequenceMirrorY(const std::string& name, const std::string& srcName);
  void AddSequenceMirrorXY(const std::string& name, const std::string& srcName);
  SequencePtr DuplicateSequence(const std::string& name) const;
  static SequencePtr DuplicateSequence(const KelAnimationSequence& sequence);
  /// Null when there is none.
  SequencePtr GetSequence(const std::string& name) const;
  bool HasSequence(const std::string& name) const { return sequences.contains(name); }

  // Playback. These need a current sequence with at least one frame, and throw without one.

  /// An unknown name throws `std::out_of_range`.
  void PlaySequence(const std::string& name, float startPosition = 0, bool revert = false);
  /// With `revert`, the sequence that plays now comes back when this one, if it does not loop,
  /// is over.
  void PlaySequence(SequencePtr sequence, float startPosition, bool revert);
  void Update(float secondsElapsed);
  void IncrementFrame();
  /// Runs no action. Throws for an index outside the frames.
  void SetFrame(int frame);
  void RandomizeFrame();
  /// To a whole frame.
  void RandomizeFrameLocked();
  void ClearRevertSequence() { revertSequence.reset(); }

  const SequencePtr& GetCurrentSequence() const { return currentSequence; }
  const SequencePtr& GetRevertSequence() const { return revertSequence; }
  float GetCurrentPosition() const { return currentPosition; }
  /// The index into the current sequence's frames that is shown.
  int GetCurrentFrame() const { return currentFrame; }
  bool CurrentFrameIsMirrored() const;
  /// Relative to the sheet; its size is the cell size.
  const Rectangle& GetSpriteSubRectangle() const { return spriteSubRectangle; }

  // Geometry

  /// The cell that entry `frame` of the named sequence shows, unmirrored. Throws for an unknown
  /// name or an index outside its frames.
  Rectangle GetFrameRectangle(const std::string& sequenceName, int frame) const;
  /// A marker point, in unscaled pixels inside a cell, placed in the sprite's box on the screen.
  Vector2 GetFramePixelPosition(const Rectangle& boundingBox, Point pixelPos) const;
  /// Points of the whole sheet, in unscaled pixels, as points inside their cells.
  std::vector<Point> GetFramePoints(const std::vector<Point>& imagePoints) const;
  /// The entry of that colour in the first set of that name, or null.
  const KelAnimationCoordinates* GetCoordinates(const std::string& name, KelColor color) const;

  int SpriteWidth = 0;
  int SpriteHeight = 0;
  std::vector<KelAnimationCoordinateSet> CoordinateSets;

 private:
  const std::vector<int>& CurrentFrames() const;
  void ComputeSubRectangle();

  std::shared_ptr<KelImage> spriteSheet;
  std::map<std::string, SequencePtr, std::less<>> sequences;
  float currentPosition = 0;
  int currentFrame = 0;
  SequencePtr currentSequence;
  SequencePtr revertSequence;
  Rectangle spriteSubRectangle{};
  /// Counts the plays, so that an update notices an action that started another sequence.
  std::uint64_t plays = 0;
};

}  // namespace Kelvane
