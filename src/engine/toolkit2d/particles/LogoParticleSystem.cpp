/*
 * Turns a picture, given as an image mask or a run of bits, into particles laid out on a grid
 * whose cells are one draw pixel wide, so that the squares tile into the picture. Emission only
 * queues the particles; they go live in the next update. Drawing first paints a displaced shadow
 * for the live particles, when shadows are on, and then leaves the squares themselves to the base
 * class.
 */
#include "engine/toolkit2d/particles/LogoParticleSystem.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/scene/KelDrawable.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelImageGen.h"
#include "engine/draw/KelMask.h"
#include "engine/util/Frame.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

/// A mask pixel must be more opaque than this to emit.
constexpr int kMinAlpha = 50;

}  // namespace

LogoParticleSystem::LogoParticleSystem(int drawPixelSize) : PixelParticleSystem(drawPixelSize, 1) {}

LogoParticleSystem::~LogoParticleSystem() = default;

// The sprite is made the first time shadows are turned on and kept when they are turned off. Draw
// relies on this: whenever `drawShadows` is true, `shadowSprite` is not null.
void LogoParticleSystem::SetDrawShadows(bool value) {
  drawShadows = value;
  if (!drawShadows || shadowSprite) return;
  const int size = GetDrawPixelSize();
  const KelColor shade(0, 0, 0, 63);
  shadowSprite =
      std::make_shared<KelDrawable>(KelImageGen::CreateRectangleImage(size, size, shade, shade));
  // Deeper than the 0.5 that both `EmitParticles` overloads use, so the shadows lie behind the
  // squares.
  shadowSprite->Depth = 0.6f;
}

bool LogoParticleSystem::Skip(float emitProbability) const {
  return emitProbability < 1 && Frame::Random.Next() > emitProbability;
}

void LogoParticleSystem::EmitParticles(std::string_view particleType, const KelMask& mask,
                                       int xOffset, int yOffset, bool clear,
                                       float emitProbability) {
  if (!mask.GetImage()) throw std::invalid_argument("The mask has no image to emit from");
  // Particles still queued from an earlier call in the same frame survive this, so two pictures
  // emitted before one update both go live.
  if (clear) Clear();
  const std::shared_ptr<KelParticleType>& type = GetParticleType(particleType);
  const int size = GetDrawPixelSize();
  const int width = mask.GetImage()->Width;
  const int height = mask.GetImage()->Height;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (Skip(emitProbability)) continue;
      const KelColor color = mask.GetPixel(column, row);
      if (color.A <= kMinAlpha) continue;
      // With a size of 4 and an `xOffset` of 100, column 3 lands at x 112.
      Emit(type, static_cast<float>(xOffset + column * size),
           static_cast<float>(yOffset + row * size), 0, 0, 0.5f, color);
    }
  }
}

void LogoParticleSystem::EmitParticles(std::string_view particleType, KelColor color,
                                       const BitArray& mask, int xOffset, int yOffset, int width,
                                       int height, bool clear, float emitProbability) {
  // Widened before multiplying, since the product of two large ints may not fit an int. A width or
  // height of zero or less passes, because the loops then do not run.
  if (width > 0 && height > 0 && static_cast<long long>(width) * height > std::ssize(mask)) {
    throw std::invalid_argument("The bit array is shorter than the picture it should hold");
  }
  if (clear) Clear();
  const std::shared_ptr<KelParticleType>& type = GetParticleType(particleType);
  const int size = GetDrawPixelSize();
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      // With a width of 10, row 2 and column 3 read bit 23.
      if (Skip(emitProbability) || !mask[static_cast<std::size_t>(i) * width + j]) continue;
      Emit(type, static_cast<float>(xOffset + j * size), static_cast<float>(yOffset + i * size), 0,
           0, 0.5f, color);
    }
  }
}

void LogoParticleSystem::Draw() {
  // An empty system must not reach `GetSceneContext`, which throws when there is no 2D scene.
  if (drawShadows && !GetActiveParticles().empty()) {
    Kel2DGraphicsContext& context = GetSceneContext();
    const float offset = 0.3f * static_cast<float>(GetDrawPixelSize());
    for (const ParticlePtr& particle : GetActiveParticles()) {
      shadowSprite->X = particle->X + offset;
      shadowSprite->Y = particle->Y + offset;
      // The tint carries only the particle's alpha, so a shadow fades with its particle: 0.5
      // becomes 127.
      shadowSprite->Color = KelColor(255, 255, 255, TruncateToInt(particle->Alpha * 255));
      context.DrawImage(shadowSprite->GetImage(), std::trunc(shadowSprite->X),
                        std::trunc(shadowSprite->Y), shadowSprite->Depth, shadowSprite->Color);
    }
  }
  PixelParticleSystem::Draw();
}

}  // namespace Kelvane
