/*
 * Emits square particles from masks and bit arrays, and draws the live ones in one of two ways.
 * Without a mesh, each particle is a filled rectangle sent to the 2D context. Once
 * `MakeSingleDepth` has created the mesh, `Draw` rebuilds its arrays from the live particles and
 * submits them in a single call. The emitters sample the source at a step that is independent of
 * the drawn square size, and look the type up once for a whole picture.
 */
#include "engine/toolkit2d/particles/PixelParticleSystem.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/core/scene/KelScene2D.h"
#include "engine/draw/DrawState.h"
#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelMask.h"
#include "engine/draw/PlatformConversions.h"
#include "engine/util/Frame.h"
#include "host/Graphics.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

/// The drawing layer of the scene.
constexpr int kSceneLayer = 8;

// Hands the size back so that the check can sit inside a constructor's initializer list, before
// the base class is built.
int RequirePixelSize(int size, const char* what) {
  if (size < 1) throw std::invalid_argument(std::string(what) + " must be at least 1");
  return size;
}

/// The number of samples taken along a length, one every `step`.
long long SampleCount(int length, int step) {
  // Rounds up, because the sample at 0 counts: a length of 10 with a step of 4 is sampled at 0, 4
  // and 8, so 3. The wide type keeps the sum from overflowing.
  return length <= 0 ? 0 : (static_cast<long long>(length) + step - 1) / step;
}

}  // namespace

BitArray MakeBitArray(std::span<const std::uint32_t> words) {
  BitArray bits(words.size() * 32);
  // Bit 37, for example, is bit 5 of word 1.
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = (words[i / 32] >> (i % 32)) & 1u;
  return bits;
}

// The shared white image is read at construction, so it has to be set by then if the system is to
// draw as a mesh, which dereferences it.
PixelParticleSystem::PixelParticleSystem(int drawPixelSize, int initialParticleCount)
    : PixelParticleSystem(drawPixelSize, initialParticleCount, DrawState::SingleWhitePixelImage) {}

PixelParticleSystem::PixelParticleSystem(int drawPixelSize, int initialParticleCount,
                                         std::shared_ptr<KelImage> particleImage)
    : KelParticleSystem(std::move(particleImage), RequirePixelSize(drawPixelSize, "A pixel size"),
                        drawPixelSize, initialParticleCount),
      drawPixelSize(drawPixelSize) {}

PixelParticleSystem::~PixelParticleSystem() = default;

// A non-null mesh is itself the switch that `Draw` and `IsSingleDepth` test, and nothing here
// resets it. The texture is taken from the particle image at this moment.
void PixelParticleSystem::MakeSingleDepth(bool drawInBackground) {
  mesh = std::make_shared<Host::Mesh>();
  material = Host::Graphics::Get().CopyMaterial("TextureMaterial");
  material->MainTexture = GetParticleImage()->GetTexture();
  material->RenderQueue = drawInBackground ? 3000 : 3500;
}

std::shared_ptr<const Host::Mesh> PixelParticleSystem::GetMesh() const { return mesh; }

void PixelParticleSystem::EmitFromMask(std::string_view particleType, float emitX, float emitY,
                                       float depth, const KelMask& mask, int imagePixelSize,
                                       int width, int height) {
  EmitFromMask(particleType, emitX, emitY, 0, 0, depth, mask, imagePixelSize, width, height);
}

void PixelParticleSystem::EmitFromMask(std::string_view particleType, float emitX, float emitY,
                                       float dx, float dy, float depth, const KelMask& mask,
                                       int imagePixelSize, int width, int height) {
  const int step = RequirePixelSize(imagePixelSize, "An image pixel size");
  const std::shared_ptr<KelParticleType>& type = GetParticleType(particleType);
  // Counts the samples that are not clear, whether they emit or not, so `MaskEmitSkip` thins the
  // visible part of the picture evenly. With 3, the opaque samples 0, 3 and 6 emit.
  int opaque = 0;
  for (int y = 0; y < height; y += step) {
    for (int x = 0; x < width; x += step) {
      const KelColor color = mask.GetPixel(x, y);
      if (color.A == 0) continue;
      if (MaskEmitSkip <= 0 || opaque % MaskEmitSkip == 0) {
        // Positions advance in image pixels and are not scaled by the drawn size, so the squares
        // meet without gaps or overlap when `drawPixelSize` equals the step and no samples are
        // left out.
        Emit(type, emitX + static_cast<float>(x), emitY + static_cast<float>(y), dx, dy, depth,
             color);
      }
      ++opaque;
    }
  }
}

// The mask coordinates choose only the colour; the particle appears at `emitX`, `emitY`. The type
// name is looked up only for a pixel that is not clear.
bool PixelParticleSystem::EmitSinglePixelFromMask(std::string_view particleType, int maskX,
                                                  int maskY, float emitX, float emitY, float dx,
                                                  float dy, float depth, const KelMask& mask) {
  const KelColor color = mask.GetPixel(maskX, maskY);
  if (color.A == 0) return false;
  Emit(particleType, emitX, emitY, dx, dy, depth, color);
  return true;
}

void PixelParticleSystem::EmitFromBitArray(std::string_view particleType, KelColor color,
                                           float emitX, float emitY, float depth,
                                           const BitArray& mask, int imagePixelSize, int width,
                                           int height) {
  EmitFromBitArray(particleType, color, emitX, emitY, 0, 0, depth, mask, imagePixelSize, width,
                   height);
}

void PixelParticleSystem::EmitFromBitArray(std::string_view particleType, KelColor color,
                                           float emitX, float emitY, float dx, float dy,
                                           float depth, const BitArray& mask, int imagePixelSize,
                                           int width, int height) {
  const int step = RequirePixelSize(imagePixelSize, "An image pixel size");
  // Checked before anything is emitted, and it must agree with the loops below: an area of 10 by 6
  // with a step of 4 takes 3 × 2 = 6 bits.
  if (SampleCount(width, step) * SampleCount(height, step) > std::ssize(mask)) {
    throw std::invalid_argument("The bit array is shorter than the area it should cover");
  }
  const std::shared_ptr<KelParticleType>& type = GetParticleType(particleType);
  std::size_t bit = 0;
  for (int y = 0; y < height; y += step) {
    for (int x = 0; x < width; x += step) {
      // The index moves on for unset bits too. It counts samples, not pixels, so with a step above
      // 1 it is not y × width + x.
      if (mask[bit++]) {
        Emit(type, emitX + static_cast<float>(x), emitY + static_cast<float>(y), dx, dy, depth,
             color);
      }
    }
  }
}

void PixelParticleSystem::Draw() {
  if (mesh) {
    DrawMesh();
  } else {
    DrawRectangles();
  }
}

Kel2DGraphicsContext& PixelParticleSystem::GetSceneContext() const {
  Kel2DGraphicsContext* context = GraphicsContext;
  if (!context && KelGame::Instance) {
    // The cast gives null when the current scene is not a 2D one, which ends in the exception
    // below.
    if (const auto* scene = dynamic_cast<const KelScene2D*>(KelGame::Instance->GetScene().get())) {
      context = scene->GraphicsContext;
    }
  }
  if (!context) throw std::logic_error("The pixel particles have no 2D scene to draw in");
  return *context;
}

void PixelParticleSystem::DrawRectangles() {
  const auto& particles = GetActiveParticles();
  // Returns before the context is looked up, so a system with no live particles can be drawn
  // without a 2D scene.
  if (particles.empty()) return;
  Kel2DGraphicsContext& context = GetSceneContext();
  destinationRectangle.Width = drawPixelSize;
  destinationRectangle.Height = drawPixelSize;
  for (const ParticlePtr& particle : particles) {
    destinationRectangle.X = TruncateToInt(particle->X);
    destinationRectangle.Y = TruncateToInt(particle->Y);
    context.DrawRectangle(destinationRectangle, particle->Depth, FadedColor(*particle));
  }
}

void PixelParticleSystem::DrawMesh() {
  const auto& particles = GetActiveParticles();
  // Emptied first, so that the triangles of a fuller last frame do not refer to vertices beyond a
  // shorter new list.
  mesh->Clear();
  FillMeshArrays(particles);
  mesh->SetPositions(vertices);
  mesh->SetUVs(uvs);
  mesh->SetColors(colors);
  mesh->SetTriangles(triangles);
  // Tested only after the upload, so that `GetMesh` gives an empty mesh, not the last picture,
  // once the particles are gone.
  if (particles.empty()) return;

  Matrix transform = Matrix::Identity;
  // The camera comes from the scene this object belongs to, not from `GetSceneContext`; outside a
  // 2D scene the transform stays the identity.
  if (const auto* scene = dynamic_cast<const KelScene2D*>(Scene)) {
    transform = PlatformConversions::ToPlatformMatrix(scene->GetCameraTransform());
  }
  Host::Graphics::Get().DrawMesh(mesh, transform, *material, kSceneLayer);
}

// Particle i owns vertices 4i to 4i + 3 and triangle indices 6i to 6i + 5. Vertices, texture
// coordinates and colours are rewritten on each call and must keep the same length.
void PixelParticleSystem::FillMeshArrays(const std::vector<ParticlePtr>& particles) {
  const std::size_t count = particles.size();
  vertices.clear();
  uvs.clear();
  colors.clear();
  // The triangles depend only on the count, so they are kept and only grown or cut.
  if (triangles.size() > 6 * count) triangles.resize(6 * count);

  const KelImage& image = *GetParticleImage();
  // At least 1, so that the divisions below never divide by zero.
  const auto actualWidth = static_cast<float>(std::max(image.GetActualWidth(), 1));
  const auto actualHeight = static_cast<float>(std::max(image.GetActualHeight(), 1));
  // The vertical coordinate is flipped: a `YOffset` of 64 in a height of 256 gives 0.75. All four
  // corners share this one point, so a square is filled from a single spot of the texture.
  const Vector2 uv(static_cast<float>(image.XOffset) / actualWidth,
                   (actualHeight - static_cast<float>(image.YOffset)) / actualHeight);
  const Host::Camera& camera = Host::Graphics::Get().GetMainCamera();
  const float nearPlane = camera.NearPlane;
  const float farPlane = camera.FarPlane;
  const auto size = static_cast<float>(drawPixelSize);
  const auto screenHeight = static_cast<float>(Frame::ScreenHeight);

  for (std::size_t i = 0; i < count; ++i) {
    const KelParticle& particle = *particles[i];
    // The factor 0.99 keeps a depth of 1 short of the far plane: with planes at 0 and 100, it
    // gives a z of 99.
    const float z = nearPlane + (farPlane - nearPlane) * particle.Depth * 0.99f;
    // Particle y grows downward and mesh y upward: on a screen 720 high, a y of 100 puts the top
    // edge at 620.
    const float top = screenHeight - particle.Y;
    // In order: bottom right, top right, bottom left, top left. The triangle indices below depend
    // on this order.
    vertices.insert(vertices.end(), {{particle.X + size, top - size, z},
                                     {particle.X + size, top, z},
                                     {particle.X, top - size, z},
                                     {particle.X, top, z}});
    uvs.insert(uvs.end(), 4, uv);
    const KelColor color = FadedColor(particle);
    colors.insert(colors.end(), 4, color.ToNativeColor());
    // True only for quads beyond those kept from earlier draws. With 12 indices kept, particles 0
    // and 1 are covered, and particle 2 adds 10, 9, 8, 11, 9, 10.
    if (triangles.size() <= 6 * i) {
      const int first = static_cast<int>(4 * i);
      triangles.insert(triangles.end(),
                       {first + 2, first + 1, first, first + 3, first + 1, first + 2});
    }
  }
}

}  // namespace Kelvane
