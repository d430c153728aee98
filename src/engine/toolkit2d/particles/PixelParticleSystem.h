#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/toolkit2d/particles/KelParticleSystem.h"
#include "host/Color32.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

namespace Kelvane {

namespace Host {
class Material;
class Mesh;
}  // namespace Host

class KelMask;

/// A fixed-length run of bits.
using BitArray = std::vector<bool>;

/// Bit i is bit (i mod 32), from the least significant, of word (i div 32).
BitArray MakeBitArray(std::span<const std::uint32_t> words);

/// Particles that are squares of one size, emitted one per opaque pixel of a mask or per set bit,
/// so that a picture can fly apart. They are drawn as filled rectangles, or, after
/// `MakeSingleDepth`, as one mesh in a single draw.
class PixelParticleSystem : public KelParticleSystem {
 public:
  /// Throws for a pixel size below 1.
  PixelParticleSystem(int drawPixelSize, int initialParticleCount);
  PixelParticleSystem(int drawPixelSize, int initialParticleCount,
                      std::shared_ptr<KelImage> particleImage);
  ~PixelParticleSystem() override;

  /// Draws as one mesh from now on, in the background queue or in front of it.
  void MakeSingleDepth(bool drawInBackground);
  bool IsSingleDepth() const { return mesh != nullptr; }
  int GetDrawPixelSize() const { return drawPixelSize; }

  /// One particle per `imagePixelSize`-th pixel of the area, of the mask's colour where that is
  /// not clear. Throws for an `imagePixelSize` below 1.
  void EmitFromMask(std::string_view particleType, float emitX, float emitY, float depth,
                    const KelMask& mask, int imagePixelSize, int width, int height);
  void EmitFromMask(std::string_view particleType, float emitX, float emitY, float dx, float dy,
                    float depth, const KelMask& mask, int imagePixelSize, int width, int height);
  /// False when the mask is clear there.
  bool EmitSinglePixelFromMask(std::string_view particleType, int maskX, int maskY, float emitX,
                               float emitY, float dx, float dy, float depth, const KelMask& mask);
  /// The bits hold one sample each, row by row. Throws when there are fewer bits than samples.
  void EmitFromBitArray(std::string_view particleType, KelColor color, float emitX, float emitY,
                        float depth, const BitArray& mask, int imagePixelSize, int width,
                        int height);
  void EmitFromBitArray(std::string_view particleType, KelColor color, float emitX, float emitY,
                        float dx, float dy, float depth, const BitArray& mask, int imagePixelSize,
                        int width, int height);

  void Draw() override;

  /// 0 emits from every opaque sample of a mask, n only from every n-th.
  int MaskEmitSkip = 0;

  /// The mesh of the last draw, or null before `MakeSingleDepth`.
  std::shared_ptr<const Host::Mesh> GetMesh() const;
  const std::vector<int>& GetTriangles() const { return triangles; }

 protected:
  /// Its own graphics context, or else the game's current 2D scene's. Throws without either.
  Kel2DGraphicsContext& GetSceneContext() const;

 private:
  void DrawMesh();
  /// Writes one quad for each particle into the mesh's arrays.
  void FillMeshArrays(const std::vector<ParticlePtr>& particles);
  void DrawRectangles();

  int drawPixelSize;
  Rectangle destinationRectangle{};
  std::shared_ptr<Host::Mesh> mesh;
  std::shared_ptr<Host::Material> material;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<Host::Color32> colors;
  std::vector<int> triangles;
};

}  // namespace Kelvane
