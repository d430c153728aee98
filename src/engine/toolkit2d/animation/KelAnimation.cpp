/*
 * Plays sequences of cell numbers over a sprite sheet by keeping a running position, deriving a
 * frame index from it and turning that index into the rectangle to draw. `PlaySequence` selects
 * the sequence and its start. `Update` then moves the position by speed times time, and wraps a
 * looping sequence or ends a one-shot. Position, frame index and rectangle describe one state, so
 * code that sets one has to bring the others along, ending in `ComputeSubRectangle`. Actions run
 * in the middle of these steps and may start another sequence; `plays` is compared after them so
 * that the outer call does not overwrite the newer play.
 */
#include "engine/toolkit2d/animation/KelAnimation.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/util/Frame.h"
#include "engine/util/KelUtil.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

// Throws instead of returning null, and also when there is no game. The constructor by name relies
// on this: once its delegation has succeeded, it uses `KelGame::Instance` without a check.
std::shared_ptr<KelImage> RequireImage(const std::string& imageName) {
  std::shared_ptr<KelImage> image =
      KelGame::Instance ? KelGame::Instance->GetImage(imageName) : nullptr;
  if (!image) throw std::invalid_argument("There is no image \"" + imageName + "\" to animate");
  return image;
}

/// The game's pixel scale; a scale of 0, while there is no game, counts as 1.
int PixelScale() { return std::max(1, Frame::PixelScale); }

// Calls a copy, because an action may replace the very `std::function` it is stored in while it is
// still running. An empty action is skipped, as calling it would throw.
void RunAction(const std::function<void()>& action) {
  if (!action) return;
  const std::function<void()> copy = action;
  copy();
}

}  // namespace

KelAnimation::KelAnimation(const std::string& imageName) : KelAnimation(RequireImage(imageName)) {
  if (const auto* registered = KelGame::Instance->GetAnimations(imageName)) {
    // The first copy becomes current through `AddSequence`, but it is not played: its switch
    // action does not run, and the rectangle stays at the top left cell until a play or a frame
    // change.
    for (const KelAnimationSequence& sequence : *registered) AddSequence(sequence.ShallowCopy());
  }
  if (const auto* sets = KelGame::Instance->GetAnimationCoordinates(imageName)) {
    CoordinateSets = *sets;
  }
}

// The pointer is passed on as a copy, not moved, because the other two arguments read it and their
// order of evaluation is not fixed. A null sheet gets as far as the check in the next constructor.
KelAnimation::KelAnimation(std::shared_ptr<KelImage> spriteSheet)
    : KelAnimation(spriteSheet, spriteSheet ? spriteSheet->SpriteWidth : 0,
                   spriteSheet ? spriteSheet->SpriteHeight : 0) {}

KelAnimation::KelAnimation(std::shared_ptr<KelImage> spriteSheet, int spriteWidth, int spriteHeight)
    : SpriteWidth(spriteWidth), SpriteHeight(spriteHeight), spriteSheet(std::move(spriteSheet)) {
  // `this->` matters here: the parameter of the same name hides the member and has already been
  // moved from.
  if (!this->spriteSheet) throw std::invalid_argument("An animation needs a sprite sheet");
  // A width of 0 replaces the height too, whatever was passed for it.
  if (SpriteWidth == 0) {
    SpriteWidth = this->spriteSheet->Width;
    SpriteHeight = this->spriteSheet->Height;
  }
  spriteSubRectangle = {0, 0, SpriteWidth, SpriteHeight};
}

Rectangle KelAnimation::GetFrameRectangle(const KelImage& image, int spriteWidth, int spriteHeight,
                                          int frame) {
  return GetFrameRectangle(image.Width, spriteWidth, spriteHeight, frame);
}

Rectangle KelAnimation::GetFrameRectangle(int imageWidth, int spriteWidth, int spriteHeight,
                                          int frame) {
  if (imageWidth <= 0) throw std::invalid_argument("A sprite sheet needs a width");
  // A negative entry means the same cell as its positive one; the sign only tells
  // `CurrentFrameIsMirrored` to mirror it. Cell 0 has no negative, so only the sequence's flip can
  // mirror it. The product is taken in 64 bits to keep it from overflowing. On a sheet 128 wide
  // with cells of 32 × 48, frame -5 starts at 160, which gives x = 160 mod 128 = 32 and y = 1 · 48
  // = 48.
  const long long start = std::llabs(static_cast<long long>(frame) * spriteWidth);
  return {static_cast<int>(start % imageWidth), static_cast<int>(start / imageWidth) * spriteHeight,
          spriteWidth, spriteHeight};
}

// Keeps the cell size and the present rectangle; the width of the new sheet first counts when the
// rectangle is next computed.
void KelAnimation::SetSpriteSheetImage(std::shared_ptr<KelImage> image) {
  if (!image) throw std::invalid_argument("An animation needs a sprite sheet");
  spriteSheet = std::move(image);
}

void KelAnimation::AddSequence(SequencePtr sequence) {
  if (!sequence) throw std::invalid_argument("Cannot add a null sequence");
  if (!currentSequence) currentSequence = sequence;
  const std::string name = sequence->Name;
  // Only the map entry is replaced. If the old sequence of that name is current or waiting to come
  // back, it stays so until another play.
  sequences.insert_or_assign(name, std::move(sequence));
}

void KelAnimation::AddSequence(const std::string& name, std::vector<int> frames,
                               float animationSpeed, bool loop,
                               std::function<void()> frameSwitchAction) {
  AddSequence(std::make_shared<KelAnimationSequence>(name, std::move(frames), animationSpeed, loop,
                                                     std::move(frameSwitchAction)));
}

void KelAnimation::AddSequenceMirrorX(const std::string& name, const std::string& srcName) {
  SequencePtr copy = DuplicateSequence(srcName);
  copy->Name = name;
  // Set, not toggled: mirroring a source that is already flipped gives a copy flipped the same
  // way.
  copy->FlipHorizontally = true;
  AddSequence(std::move(copy));
}

void KelAnimation::AddSequenceMirrorY(const std::string& name, const std::string& srcName) {
  SequencePtr copy = DuplicateSequence(srcName);
  copy->Name = name;
  copy->FlipVertically = true;
  AddSequence(std::move(copy));
}

void KelAnimation::AddSequenceMirrorXY(const std::string& name, const std::string& srcName) {
  SequencePtr copy = DuplicateSequence(srcName);
  copy->Name = name;
  copy->FlipHorizontally = true;
  copy->FlipVertically = true;
  AddSequence(std::move(copy));
}

KelAnimation::SequencePtr KelAnimation::DuplicateSequence(const std::string& name) const {
  const auto found = sequences.find(name);
  if (found == sequences.end()) throw std::out_of_range("There is no sequence \"" + name + '"');
  return DuplicateSequence(*found->second);
}

KelAnimation::SequencePtr KelAnimation::DuplicateSequence(const KelAnimationSequence& sequence) {
  return sequence.ShallowCopy();
}

KelAnimation::SequencePtr KelAnimation::GetSequence(const std::string& name) const {
  const auto found = sequences.find(name);
  return found == sequences.end() ? nullptr : found->second;
}

// Gives its callers a list that is never empty, so they can wrap by its size. The reference points
// into the current sequence, so don't hold it across an action or a play.
const std::vector<int>& KelAnimation::CurrentFrames() const {
  if (!currentSequence) throw std::logic_error("The animation has no current sequence");
  if (currentSequence->Frames.empty()) {
    throw std::logic_error("The sequence \"" + currentSequence->Name + "\" has no frames");
  }
  return currentSequence->Frames;
}

// Reads the public cell size on each call, so a change to `SpriteWidth` or `SpriteHeight` shows
// from the next computation on.
void KelAnimation::ComputeSubRectangle() {
  const std::vector<int>& frames = CurrentFrames();
  if (currentFrame < 0 || currentFrame >= std::ssize(frames)) {
    throw std::out_of_range("The frame index lies outside the sequence");
  }
  spriteSubRectangle = GetFrameRectangle(*spriteSheet, SpriteWidth, SpriteHeight,
                                         frames[static_cast<std::size_t>(currentFrame)]);
}

void KelAnimation::PlaySequence(const std::string& name, float startPosition, bool revert) {
  const auto found = sequences.find(name);
  if (found == sequences.end()) throw std::out_of_range("There is no sequence \"" + name + '"');
  PlaySequence(found->second, startPosition, revert);
}

void KelAnimation::PlaySequence(SequencePtr sequence, float startPosition, bool revert) {
  // Both checks come before any change of state, so a rejected sequence leaves the present play
  // untouched.
  if (!sequence) throw std::invalid_argument("Cannot play a null sequence");
  if (sequence->Frames.empty()) {
    throw std::invalid_argument("The sequence \"" + sequence->Name + "\" has no frames");
  }
  // One sequence at most is remembered. If B is to hand back to A and C is then played with
  // `revert` over B, A is forgotten. Replaying the current sequence never makes it its own
  // successor.
  if (revert && sequence != currentSequence) {
    revertSequence = currentSequence;
  } else {
    revertSequence.reset();
  }
  currentSequence = std::move(sequence);
  const auto count = static_cast<float>(currentSequence->Frames.size());
  currentPosition = KelUtil::Mod(startPosition, count);
  currentFrame = FloorToInt(currentPosition);
  ++plays;
  const std::uint64_t play = plays;
  // Runs for the first frame as well, when the frame index is already new but the rectangle is
  // still that of the previous cell. If the action plays something itself, `plays` goes from, say,
  // 7 to 8, and the rectangle which that inner play computed is kept.
  RunAction(currentSequence->FrameSwitchAction);
  if (plays == play) ComputeSubRectangle();
}

void KelAnimation::Update(float secondsElapsed) {
  const int count = static_cast<int>(CurrentFrames().size());
  // Holds the sequence while its actions run, as one of them may replace `currentSequence`.
  const SequencePtr sequence = currentSequence;
  const std::uint64_t play = plays;
  currentPosition += sequence->AnimationSpeed * secondsElapsed;

  // The end is at the count, not at the last index, so the last frame gets its full time: four
  // frames at speed 10 last 0.4 seconds.
  if (!sequence->Loop && currentPosition >= static_cast<float>(count)) {
    RunAction(sequence->FinishAction);
    // The finish action may have started a sequence of its own; that one keeps its position.
    if (plays != play) return;
    if (revertSequence) {
      // The pointer is passed by value, so clearing `revertSequence` inside the call does not lose
      // the sequence being started.
      PlaySequence(revertSequence, 0, false);
      return;
    }
    currentPosition = static_cast<float>(count - 1);
    return;
  }

  // The floor is compared before wrapping. With four frames, 3.9 + 0.2 gives 4.1; its floor 4
  // differs from frame 3, the frame becomes 4 mod 4 = 0, and the position below becomes 0.1. A
  // step across several frames runs the switch action once, for the frame it lands on.
  if (const int floor = FloorToInt(currentPosition); floor != currentFrame) {
    currentFrame = KelUtil::Mod(floor, count);
    RunAction(sequence->FrameSwitchAction);
    if (plays != play) return;
    ComputeSubRectangle();
  }
  currentPosition = KelUtil::Mod(currentPosition, static_cast<float>(count));
}

// Goes through `Update`, so the step runs the same actions, wraps a loop and can end a one-shot.
// The fraction of the position is kept.
void KelAnimation::IncrementFrame() {
  currentPosition += 1;
  Update(0);
}

void KelAnimation::SetFrame(int frame) {
  if (frame < 0 || frame >= std::ssize(CurrentFrames())) {
    throw std::out_of_range("The frame index lies outside the sequence");
  }
  currentFrame = frame;
  currentPosition = static_cast<float>(frame);
  ComputeSubRectangle();
}

// Keeps the random fraction, so players started together also switch frames at different moments.
// The minimum holds the index inside the list should the product reach the count.
void KelAnimation::RandomizeFrame() {
  const auto count = static_cast<int>(CurrentFrames().size());
  currentPosition = Frame::Random.Next() * static_cast<float>(count);
  currentFrame = std::min(FloorToInt(currentPosition), count - 1);
  ComputeSubRectangle();
}

void KelAnimation::RandomizeFrameLocked() {
  currentFrame = Frame::Random.Next(static_cast<int>(CurrentFrames().size()));
  currentPosition = static_cast<float>(currentFrame);
  ComputeSubRectangle();
}

bool KelAnimation::CurrentFrameIsMirrored() const {
  const std::vector<int>& frames = CurrentFrames();
  if (currentFrame < 0 || currentFrame >= std::ssize(frames)) {
    throw std::out_of_range("The frame index lies outside the sequence");
  }
  const bool negative = frames[static_cast<std::size_t>(currentFrame)] < 0;
  // The two mirrorings cancel out: entry -3 is mirrored in a plain sequence and unmirrored in a
  // flipped one, where entry 3 is mirrored.
  return negative != currentSequence->FlipHorizontally;
}

Rectangle KelAnimation::GetFrameRectangle(const std::string& sequenceName, int frame) const {
  const SequencePtr sequence = GetSequence(sequenceName);
  if (!sequence) throw std::out_of_range("There is no sequence \"" + sequenceName + '"');
  if (frame < 0 || frame >= std::ssize(sequence->Frames)) {
    throw std::out_of_range("The frame index lies outside the sequence");
  }
  return GetFrameRectangle(*spriteSheet, SpriteWidth, SpriteHeight,
                           std::abs(sequence->Frames[static_cast<std::size_t>(frame)]));
}

Vector2 KelAnimation::GetFramePixelPosition(const Rectangle& boundingBox, Point pixelPos) const {
  const int scale = PixelScale();
  // Mirrored, the marker counts from the right edge, and the + 1 leads to the left side of its
  // scaled pixel. For a box from 100 to 164 at scale 2, pixel 5 lies at 110, or mirrored at 164 -
  // 12 = 152.
  const int x = CurrentFrameIsMirrored() ? boundingBox.GetRight() - (pixelPos.X + 1) * scale
                                         : boundingBox.X + pixelPos.X * scale;
  return {static_cast<float>(x), static_cast<float>(boundingBox.Y + pixelPos.Y * scale)};
}

std::vector<Point> KelAnimation::GetFramePoints(const std::vector<Point>& imagePoints) const {
  const int scale = PixelScale();
  // The cell size is in scaled pixels and the points are not, so it is scaled down first: 64 at
  // scale 2 is 32, and x = 70 becomes 6.
  const int cellWidth = SpriteWidth / scale;
  const int cellHeight = SpriteHeight / scale;
  if (cellWidth <= 0 || cellHeight <= 0) {
    throw std::logic_error("The cells are smaller than one pixel at this scale");
  }
  std::vector<Point> points;
  points.reserve(imagePoints.size());
  for (const Point point : imagePoints)
    points.emplace_back(point.X % cellWidth, point.Y % cellHeight);
  return points;
}

const KelAnimationCoordinates* KelAnimation::GetCoordinates(const std::string& name,
                                                            KelColor color) const {
  const auto set = std::ranges::find(CoordinateSets, name, &KelAnimationCoordinateSet::Name);
  return set == CoordinateSets.end() ? nullptr : set->GetCoordinates(color);
}

}  // namespace Kelvane
