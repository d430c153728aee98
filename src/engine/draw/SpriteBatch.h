#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/Kel2DGraphicsContext.h"
#include "engine/draw/QuadUVs.h"
#include "host/Color32.h"
#include "math/Vector2.h"
#include "math/Vector3.h"

namespace Kelvane {

namespace Host {
class Texture;
}

class SpriteBatchTemplate;
struct SpriteBatchMesh;

/// One recorded sprite, or the place of a baked template among the sprites.
struct SpriteBatchItem {
  /// Identifies the texture; 0 for a template.
  int GetTextureID() const;

  /// Orders by depth and then by texture, ascending: negative, zero or positive.
  int CompareDepthTexture(const SpriteBatchItem& other) const;

  std::shared_ptr<const Host::Texture> Texture;
  std::shared_ptr<SpriteBatchMesh> TemplateData;
  /// The z of the corners.
  float Depth = 0;
  /// Right bottom, right top, left bottom, left top, with y running upwards.
  std::array<Vector2, 4> Vertices{};
  /// Already mirrored.
  QuadUVs UVs;
  Host::Color32 Color;
};

/// Collects 2D drawing into one mesh for each run of sprites that share a texture.
///
/// A frame is `Reset`, any number of `Begin` ... `End` pairs, then `DrawAll`. Items and meshes are
/// reused from frame to frame, so drawing a sprite allocates nothing.
class SpriteBatch : public Kel2DGraphicsContext {
 public:
  /// Starts a frame. Drops the last frame's meshes, and whatever was drawn but never ended.
  static void Reset();

  /// Hands the frame's meshes to the host, to be drawn in the order in which they were built.
  static void DrawAll();

  /// Frees the meshes that are kept for reuse.
  static void ReleaseMeshes();

  /// Shortens `array`; logs an error when it is empty or would have to grow.
  static void ChangeArraySize(std::vector<int>& array, int newSize);

  /// With `sortByDepth`, greater depths are drawn first; without it, depths are ignored.
  void Begin(bool sortByDepth, int layer, int viewWidth, int viewHeight);

  /// Builds the meshes of what was drawn, with `DrawState::CameraTransform`.
  virtual void End();

  using Kel2DGraphicsContext::DrawImage;
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 KelColor color, float scale, SpriteEffects spriteEffects) override;
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 const Rectangle& srcRect, KelColor color, float scale,
                 SpriteEffects spriteEffects) override;
  void DrawImage(const std::shared_ptr<KelImage>& image, float depth, const Rectangle& srcRect,
                 const Rectangle& destRect, KelColor color, SpriteEffects spriteEffects) override;

  /// Puts the image's point `origin` at (x, y) and turns the image about it, counter-clockwise by
  /// `rotation` radians.
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                 KelColor color, float rotation, Vector2 origin, SpriteEffects spriteEffects);
  void DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, const Rectangle& srcRect,
                 float depth, KelColor color, float rotation, Vector2 origin,
                 SpriteEffects spriteEffects);

  /// Gives a template's baked mesh a place among the sprites.
  void AddTemplate(const SpriteBatchTemplate& spriteTemplate, float depth);

  /// One corner of the latest rotated draw, turned about `origin` (image pixels, y down) and
  /// placed at (xOffset, yOffset) in the batch's y-up view: `x` and `y` are the corner's offset
  /// from the image's top left, with y negative downwards.
  Vector3 RotatePoint(float xOffset, float x, float yOffset, float y, float depth,
                      Vector2 origin) const;

 protected:
  /// This frame's items in drawing order. They last until `ClearItems`.
  std::span<const SpriteBatchItem> SortItems();
  void ClearItems() { items.clear(); }

  /// Fills `mesh` with the sprites of `run`, on the batch's layer and with the first one's texture.
  void DrawMesh(SpriteBatchMesh& mesh, std::span<const SpriteBatchItem> run);

 private:
  void DropStaleItems();
  SpriteBatchItem& AddItem(float depth);
  void AddSprite(const KelImage& image, const Rectangle& srcRect,
                 const std::array<Vector2, 4>& corners, float depth, KelColor color,
                 SpriteEffects effects);
  std::array<Vector2, 4> Corners(float x, float y, float width, float height) const;

  std::vector<SpriteBatchItem> items;
  std::uint64_t itemsFrame = 0;
  bool sortByDepth = false;
  int layer = 0;
  int viewHeight = 0;
  // Sine and cosine of the latest rotated draw.
  float s = 0;
  float c = 1;

  // Scratch space of `DrawMesh`.
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<Host::Color32> colors;
  std::vector<int> triangles;
};

}  // namespace Kelvane
