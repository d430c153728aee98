/*
 * Records sprites as items and turns them into meshes when a batch ends. The DrawImage forms work
 * out four corners and pass them to AddSprite, which adds the texture coordinates; End sorts the
 * items, cuts them into runs and appends a mesh for each run, or a template's own mesh, to a list
 * that all batches share. DrawAll submits that list, and Reset returns its meshes to a pool and
 * advances the frame number by which a batch recognises leftover items. Corners are computed at
 * draw time, so Begin must set the view height first.
 */
#include "engine/draw/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/draw/DrawState.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/SpriteBatchMesh.h"
#include "engine/draw/SpriteBatchTemplate.h"
#include "host/Graphics.h"
#include "host/Log.h"

namespace Kelvane {
namespace {

constexpr int kFirstRenderQueue = 3000;

/// Keeps a sprite of depth 1 in front of the far plane.
constexpr float kDepthRange = 0.99f;

constexpr std::array kQuadTriangles{2, 1, 0, 3, 1, 2};

/// Counts the calls of `SpriteBatch::Reset`.
std::uint64_t frame = 0;

/// What this frame draws, in order.
std::vector<std::shared_ptr<SpriteBatchMesh>> usedMeshes;
std::vector<std::shared_ptr<SpriteBatchMesh>> meshPool;

// Takes from the back, where Reset puts the frame's first mesh: after A, B, C it refills the pool
// as C, B, A. The returned reference is to the mesh itself, so it survives growth of the list.
SpriteBatchMesh& UseMesh() {
  if (meshPool.empty()) meshPool.push_back(std::make_shared<SpriteBatchMesh>());
  usedMeshes.push_back(std::move(meshPool.back()));
  meshPool.pop_back();
  return *usedMeshes.back();
}

const KelImage& Required(const std::shared_ptr<KelImage>& image) {
  if (!image) throw std::invalid_argument("Cannot draw a missing image");
  return *image;
}

}  // namespace

int SpriteBatchItem::GetTextureID() const { return Texture ? Texture->GetId() : 0; }

int SpriteBatchItem::CompareDepthTexture(const SpriteBatchItem& other) const {
  // Texture breaks ties only to bring sprites of one depth and texture together, which gives End
  // longer runs.
  if (Depth != other.Depth) return Depth < other.Depth ? -1 : 1;
  return GetTextureID() - other.GetTextureID();
}

void SpriteBatch::Reset() {
  if (!DrawState::SingleWhitePixelImage) Host::Log("*** single white is pixel image is null");
  ++frame;
  // Last first: each mesh then gets the same run as in the frame before, and has the room for it.
  for (; !usedMeshes.empty(); usedMeshes.pop_back()) {
    std::shared_ptr<SpriteBatchMesh>& mesh = usedMeshes.back();
    // A template's mesh keeps its texture and merely leaves the list; pooled, it would be
    // overwritten by a later run.
    if (mesh->IsTemplate) continue;
    // An idle mesh would otherwise keep the texture alive.
    mesh->Material->MainTexture.reset();
    meshPool.push_back(std::move(mesh));
  }
}

void SpriteBatch::DrawAll() {
  // The numbers rise with build order: two meshes get 3002 and 3003.
  int renderQueue = kFirstRenderQueue + static_cast<int>(usedMeshes.size());
  for (const std::shared_ptr<SpriteBatchMesh>& mesh : usedMeshes) {
    mesh->Material->RenderQueue = renderQueue++;
    Host::Graphics::Get().DrawMesh(mesh->Mesh, mesh->Transform, *mesh->Material, mesh->Layer);
  }
}

void SpriteBatch::ReleaseMeshes() {
  usedMeshes.clear();
  meshPool.clear();
}

void SpriteBatch::ChangeArraySize(std::vector<int>& array, int newSize) {
  // A filled array may be cut to 0, after which even a request for 0 is logged.
  if (array.empty() || newSize < 0 || newSize > std::ssize(array)) {
    Host::Log("*** Error changing array size");
    return;
  }
  array.resize(newSize);
}

// Changes settings only: items drawn earlier in this frame but not ended stay and go out with the
// next End.
void SpriteBatch::Begin(bool sortByDepth, int layer, int /*viewWidth*/, int viewHeight) {
  this->sortByDepth = sortByDepth;
  this->layer = layer;
  this->viewHeight = viewHeight;
}

void SpriteBatch::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                            KelColor color, float scale, SpriteEffects spriteEffects) {
  DrawImage(image, x, y, depth, Required(image).GetBounds(), color, scale, spriteEffects);
}

void SpriteBatch::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                            const Rectangle& srcRect, KelColor color, float scale,
                            SpriteEffects spriteEffects) {
  AddSprite(Required(image), srcRect, Corners(x, y, srcRect.Width * scale, srcRect.Height * scale),
            depth, color, spriteEffects);
}

void SpriteBatch::DrawImage(const std::shared_ptr<KelImage>& image, float depth,
                            const Rectangle& srcRect, const Rectangle& destRect, KelColor color,
                            SpriteEffects spriteEffects) {
  AddSprite(Required(image), srcRect,
            Corners(destRect.X, destRect.Y, destRect.Width, destRect.Height), depth, color,
            spriteEffects);
}

void SpriteBatch::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y, float depth,
                            KelColor color, float rotation, Vector2 origin,
                            SpriteEffects spriteEffects) {
  DrawImage(image, x, y, Required(image).GetBounds(), depth, color, rotation, origin,
            spriteEffects);
}

void SpriteBatch::DrawImage(const std::shared_ptr<KelImage>& image, float x, float y,
                            const Rectangle& srcRect, float depth, KelColor color, float rotation,
                            Vector2 origin, SpriteEffects spriteEffects) {
  const KelImage& drawn = Required(image);
  s = std::sin(rotation);
  c = std::cos(rotation);
  const float top = viewHeight - y;
  const float width = srcRect.Width;
  const float height = srcRect.Height;
  // The z of the corners is the item's, which `AddSprite` works out.
  const auto corner = [&](float cornerX, float cornerY) {
    const Vector3 turned = RotatePoint(x, cornerX, top, cornerY, 0, origin);
    return Vector2(turned.X, turned.Y);
  };
  AddSprite(drawn, srcRect,
            {corner(width, -height), corner(width, 0), corner(0, -height), corner(0, 0)}, depth,
            color, spriteEffects);
}

// Origin y counts downwards and y upwards, hence the sum. With s 1, c 0, origin (5, 10) and offset
// (100, 550), the image's top left (0, 0) gives dx -5 and dy 10 and lands at (90, 545).
Vector3 SpriteBatch::RotatePoint(float xOffset, float x, float yOffset, float y, float depth,
                                 Vector2 origin) const {
  const float dx = x - origin.X;
  const float dy = y + origin.Y;
  return {dx * c - dy * s + xOffset, dy * c + dx * s + yOffset, depth};
}

void SpriteBatch::AddTemplate(const SpriteBatchTemplate& spriteTemplate, float depth) {
  if (!spriteTemplate.TemplateMesh) throw std::logic_error("The template has been destroyed");
  // The depth only decides the template's place in the order; its mesh goes out with its own
  // transform and vertices.
  AddItem(depth).TemplateData = spriteTemplate.TemplateMesh;
}

std::array<Vector2, 4> SpriteBatch::Corners(float x, float y, float width, float height) const {
  // y runs down in the arguments and up in the mesh: with viewHeight 600, a 30 by 40 sprite at
  // (10, 20) has top 580 and spans y 540 to 580.
  const float top = viewHeight - y;
  return {{{x + width, top - height}, {x + width, top}, {x, top - height}, {x, top}}};
}

void SpriteBatch::AddSprite(const KelImage& image, const Rectangle& srcRect,
                            const std::array<Vector2, 4>& corners, float depth, KelColor color,
                            SpriteEffects effects) {
  // Throws for an image without a texture, before AddItem can leave a half-filled item behind.
  QuadUVs edges = QuadUVs::Of(image, srcRect);
  // Mirroring swaps texture edges, not corners, so the triangles keep their winding.
  if (HasFlag(effects, SpriteEffects::FlipHorizontally)) std::swap(edges.Left, edges.Right);
  if (HasFlag(effects, SpriteEffects::FlipVertically)) std::swap(edges.Top, edges.Bottom);

  SpriteBatchItem& item = AddItem(depth);
  item.Texture = image.GetTexture();
  item.Vertices = corners;
  item.UVs = edges;
  item.Color = color.ToNativeColor();
}

SpriteBatchItem& SpriteBatch::AddItem(float depth) {
  DropStaleItems();
  SpriteBatchItem& item = items.emplace_back();
  if (sortByDepth && !std::isnan(depth)) {  // NaN has no place in an order.
    const Host::Camera& camera = Host::Graphics::Get().GetMainCamera();
    // With planes at 1 and 101, depth 0.5 becomes 50.5 and depth 1 becomes 100.
    item.Depth = camera.NearPlane + (camera.FarPlane - camera.NearPlane) * depth * kDepthRange;
  }
  return item;
}

// Items outlast their frame when an exception comes between drawing them and `End`.
void SpriteBatch::DropStaleItems() {
  // Stores the current number as it compares, so only the first call after a Reset can clear.
  if (std::exchange(itemsFrame, frame) != frame) items.clear();
}

std::span<const SpriteBatchItem> SpriteBatch::SortItems() {
  DropStaleItems();
  if (sortByDepth) {
    // Stable, so that overlapping sprites of one depth do not trade places from frame to frame.
    std::ranges::stable_sort(items, [](const SpriteBatchItem& a, const SpriteBatchItem& b) {
      return a.CompareDepthTexture(b) > 0;
    });
  }
  return items;
}

void SpriteBatch::End() {
  const std::span<const SpriteBatchItem> sorted = SortItems();
  for (auto start = sorted.begin(); start != sorted.end();) {
    if (start->TemplateData) {
      usedMeshes.push_back(start->TemplateData);
      ++start;
      continue;
    }
    // The first item matches itself, so a run is never empty. Sprites have a texture and templates
    // none, so a template ends the run; unsorted textures A, B, A make three meshes.
    const auto end = std::find_if(start, sorted.end(), [&](const SpriteBatchItem& item) {
      return item.Texture != start->Texture;
    });
    SpriteBatchMesh& mesh = UseMesh();
    mesh.Transform = DrawState::CameraTransform;
    DrawMesh(mesh, {start, end});
    start = end;
  }
  ClearItems();
}

void SpriteBatch::DrawMesh(SpriteBatchMesh& mesh, std::span<const SpriteBatchItem> run) {
  vertices.clear();
  uvs.clear();
  colors.clear();
  triangles.clear();
  for (const SpriteBatchItem& item : run) {
    const int first = static_cast<int>(vertices.size());
    for (const int corner : kQuadTriangles) triangles.push_back(first + corner);
    for (const Vector2 corner : item.Vertices) vertices.emplace_back(corner, item.Depth);
    const auto [left, right, top, bottom] = item.UVs;
    // Must follow the corner order of Vertices, right bottom first, or the texture would be
    // twisted on the quad.
    uvs.insert(uvs.end(), {{right, bottom}, {right, top}, {left, bottom}, {left, top}});
    colors.insert(colors.end(), 4, item.Color);
  }
  mesh.Mesh->SetPositions(vertices);
  mesh.Mesh->SetUVs(uvs);
  mesh.Mesh->SetColors(colors);
  mesh.Mesh->SetTriangles(triangles);
  mesh.Material->MainTexture = run.front().Texture;
  mesh.Layer = layer;
}

}  // namespace Kelvane
