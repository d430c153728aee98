/*
 * Keeps pooled particles and draws them as cells of one sprite sheet. Emit takes a particle from
 * the pool and queues it in additionList; the next Update moves it to activeParticles, and only
 * from there is it updated and drawn. Ended particles are gathered in removalList during the walk
 * and go back to the pool after it. Because of these two lists, a type may emit or clear from
 * within its own update.
 */
#include "engine/toolkit2d/particles/KelParticleSystem.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "math/Convert.h"

namespace Kelvane {

KelParticleSystem::KelParticleSystem(std::shared_ptr<KelImage> spriteSheetImage, int spriteWidth,
                                     int spriteHeight, int initialSize)
    : particleImage(std::move(spriteSheetImage)),
      spriteWidth(spriteWidth),
      spriteHeight(spriteHeight),
      particlePool(std::max(initialSize, 0)),
      frameRectangle(0, 0, spriteWidth, spriteHeight) {
  if (!particleImage) throw std::invalid_argument("A particle system needs an image");
  CollisionEnabled = false;
  CollisionPriority = 0.5f;
}

void KelParticleSystem::AddParticleType(const std::string& name,
                                        std::shared_ptr<KelParticleType> particleType) {
  if (!particleType) throw std::invalid_argument("Cannot add a null particle type");
  // The back pointer holds one system, so a type object added to a second system points to that
  // one from then on.
  particleType->ParticleSystem = this;
  particleTypes.Set(name, std::move(particleType));
}

const std::shared_ptr<KelParticleType>& KelParticleSystem::GetParticleType(
    std::string_view name) const {
  return particleTypes.At(name);
}

// Live particles share ownership of their type and carry on after its removal, but the type's own
// per-update call stops.
void KelParticleSystem::RemoveParticleType(std::string_view name) {
  if (!particleTypes.Remove(name)) {
    throw std::out_of_range("There is no particle type \"" + std::string(name) + '"');
  }
}

KelParticleSystem::ParticlePtr KelParticleSystem::Emit(std::string_view particleType, float x,
                                                       float y, float depth, KelColor color) {
  return Emit(particleType, x, y, 0, 0, depth, color);
}

KelParticleSystem::ParticlePtr KelParticleSystem::Emit(std::string_view particleType, float x,
                                                       float y, float dx, float dy, float depth,
                                                       KelColor color) {
  return Emit(GetParticleType(particleType), x, y, dx, dy, depth, color);
}

KelParticleSystem::ParticlePtr KelParticleSystem::Emit(
    const std::shared_ptr<KelParticleType>& particleType, float x, float y, float dx, float dy,
    float depth, KelColor color) {
  if (!particleType) throw std::invalid_argument("Cannot emit a particle of no type");
  ParticlePtr particle = particlePool.ObtainObject();
  particle->Type = particleType;
  particle->X = x;
  particle->Y = y;
  particle->DX = dx;
  particle->DY = dy;
  particle->Depth = depth;
  particle->Color = color;
  // Runs after the fields are set, so the type can read or change the position, velocity and
  // colour it was given.
  particleType->InitParticle(*particle);
  // Queued rather than made live, so emitting during an update does not grow the list being
  // walked. The particle first shows after the next Update.
  additionList.push_back(particle);
  return particle;
}

// Affects live particles only; those still queued join at the next Update.
void KelParticleSystem::Clear() {
  for (ParticlePtr& particle : activeParticles) particlePool.ReleaseObject(std::move(particle));
  activeParticles.clear();
}

void KelParticleSystem::Update(float secondsElapsed) {
  activeParticles.insert(activeParticles.end(), additionList.begin(), additionList.end());
  additionList.clear();
  // Types advance before the particles, which therefore see this update's state of their type.
  for (const auto& [name, type] : particleTypes) type->Update(secondsElapsed);
  // By index, as a type may clear the system during the walk.
  for (std::size_t i = 0; i < activeParticles.size(); ++i) {
    // A copy of the pointer, as a type that clears the system empties the list while this particle
    // is still being updated.
    const ParticlePtr particle = activeParticles[i];
    if (!particle->Update(secondsElapsed)) removalList.push_back(particle);
  }
  if (removalList.empty()) return;
  // The removal list is in the order of the live list, so one walk takes them all out. Only what
  // is still live goes back to the pool: a type that cleared the system has returned the rest.
  std::size_t next = 0;
  // With A, B, C, D live and B, D ended, the index waits at B until the walk meets it, then at D.
  // Each particle needs one comparison, not a search.
  std::erase_if(activeParticles, [&](const ParticlePtr& particle) {
    if (next == removalList.size() || particle != removalList[next]) return false;
    ++next;
    particlePool.ReleaseObject(particle);
    return true;
  });
  removalList.clear();
}

KelColor KelParticleSystem::FadedColor(const KelParticle& particle) {
  // Works on a copy, so the fade does not build up from frame to frame: alpha 0.5 on a colour
  // alpha of 200 gives 100 each time.
  KelColor color = particle.Color;
  color.A = ClampToByte(particle.Alpha * color.A);
  return color;
}

// The system's own context goes first, then the game's UI context.
Kel2DGraphicsContext& KelParticleSystem::Context() const {
  Kel2DGraphicsContext* context = GraphicsContext;
  if (!context && KelGame::Instance) context = KelGame::Instance->GetUIGraphicsContext();
  if (!context) throw std::logic_error("The particle system has no graphics context");
  return *context;
}

void KelParticleSystem::Draw() {
  // Tested before the context is asked for, so an empty system can be drawn without one.
  if (activeParticles.empty()) return;
  Kel2DGraphicsContext& context = Context();
  const int sheetWidth = particleImage->Width;
  if (sheetWidth <= 0) throw std::logic_error("The particle image has no width");
  for (const ParticlePtr& particle : activeParticles) {
    const std::vector<int>& frames = particle->Type->Frames;
    const int frame = particle->GetCurrentFrame();
    // The type's frames are read afresh here. If the list was shortened since the particle's last
    // update, at() throws rather than reading past the end.
    const int cell = frames.empty() ? 0 : frames.at(static_cast<std::size_t>(frame));
    // Lays the cells out as one long strip and wraps it at the sheet width. With sprites of 32 by
    // 32 on a sheet 128 wide, cell 5 starts at 160, which gives X 32 and Y 32. This needs a sheet
    // width that is a multiple of the sprite width. The sign of a cell number is ignored, and the
    // wide type keeps the product from overflowing.
    const long long start = std::llabs(static_cast<long long>(cell) * spriteWidth);
    frameRectangle.X = static_cast<int>(start % sheetWidth);
    frameRectangle.Y = static_cast<int>(start / sheetWidth) * spriteHeight;
    context.DrawImage(particleImage, particle->X, particle->Y, particle->Depth, frameRectangle,
                      FadedColor(*particle));
  }
}

}  // namespace Kelvane
