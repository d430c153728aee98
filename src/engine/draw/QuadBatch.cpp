/*
 * Gathers quads into parallel vertex lists and hands them to the host as one mesh. The DrawQuad
 * forms end in AddQuad, which appends four vertices and six indices; Draw then sends the lists,
 * and Begin empties them. Shared batches sit in one map keyed by texture identifier, so BeginAll
 * and DrawAll visit them in ascending order of that key. Quads added after the last draw of a
 * frame are lost at the next Begin.
 */
#include "engine/draw/QuadBatch.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/draw/KelImage.h"
#include "engine/draw/QuadUVs.h"
#include "host/Graphics.h"

namespace Kelvane {
namespace {

constexpr int kSceneLayer = 8;
// Indexes AddQuad's corner order: top left, top right, bottom right, then bottom left, top left,
// bottom right. The two triangles share a diagonal and run the same way round.
constexpr std::array kQuadTriangles{2, 0, 1, 3, 2, 1};

/// By texture identifier.
std::map<int, QuadBatch> quadBatches;

const KelImage& Drawable(const std::shared_ptr<KelImage>& image) {
  if (!image || !image->GetTexture()) throw std::invalid_argument("A quad's image is missing");
  return *image;
}

// The bottom right corner has no say, so the quad should be flat. For the corners (0,0,0), (0,1,0)
// and (1,1,0) the cross product is (0,0,1) and the result (0,0,-1).
Vector3 FaceNormal(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight) {
  return Vector3::Normalize(-Vector3::Cross(bottomLeft - topLeft, topRight - topLeft));
}

}  // namespace

QuadBatch& QuadBatch::GetQuadBatch(const std::shared_ptr<KelImage>& image) {
  const std::shared_ptr<Host::Texture>& texture = Drawable(image).GetTexture();
  const auto found = quadBatches.find(texture->GetId());
  if (found != quadBatches.end()) return found->second;
  // Inserting into a map moves no other element, so references handed out earlier hold until
  // ReleaseAll.
  return quadBatches.emplace(texture->GetId(), CreateQuadBatch(texture)).first->second;
}

QuadBatch QuadBatch::CreateQuadBatch(std::shared_ptr<const Host::Texture> texture) {
  QuadBatch batch;
  batch.Initialize();
  batch.SetTexture(std::move(texture));
  return batch;
}

void QuadBatch::BeginAll() {
  for (auto& [id, batch] : quadBatches) batch.Begin();
}

void QuadBatch::DrawAll() {
  for (auto& [id, batch] : quadBatches) batch.Draw();
}

void QuadBatch::ReleaseAll() { quadBatches.clear(); }

void QuadBatch::Initialize() {
  Initialize(Host::Graphics::Get().CopyMaterial("TextureMaterialTextured"));
}

void QuadBatch::Initialize(std::shared_ptr<Host::Material> newMaterial) {
  if (!newMaterial) throw std::invalid_argument("A quad batch needs a material");
  mesh = std::make_shared<Host::Mesh>();
  material = std::move(newMaterial);
  // A texture set before the material existed is applied here, so SetTexture and Initialize may
  // come in either order.
  if (texture) material->MainTexture = texture;
  Begin();
}

void QuadBatch::SetTexture(std::shared_ptr<const Host::Texture> newTexture) {
  texture = std::move(newTexture);
  if (material) material->MainTexture = texture;
}

void QuadBatch::Begin() {
  vertices.clear();
  normals.clear();
  colors.clear();
  uvs.clear();
  triangles.clear();
}

void QuadBatch::Draw() {
  // This comes before the mesh check, so an uninitialised batch without quads is simply skipped.
  if (vertices.empty()) return;
  if (!mesh) throw std::logic_error("The quad batch has not been initialised");
  mesh->SetPositions(vertices);
  mesh->SetNormals(normals);
  mesh->SetColors(colors);
  // AddQuad records coordinates for plain quads too; without a texture they are held back.
  mesh->SetUVs(texture ? std::span(uvs) : std::span<Vector2>());
  mesh->SetTriangles(triangles);
  Host::Graphics::Get().DrawMesh(mesh, Matrix::Identity, *material, kSceneLayer);
}

void QuadBatch::AddQuad(const std::array<Corner, 4>& corners, Vector3 normal) {
  // Taken before the corners are appended: the second quad starts at 4 and gets the indices 6, 4,
  // 5, 7, 6, 5.
  const int first = static_cast<int>(vertices.size());
  for (const int corner : kQuadTriangles) triangles.push_back(first + corner);
  for (const Corner& corner : corners) {
    vertices.push_back(corner.Position);
    normals.push_back(normal);
    colors.push_back(corner.Color.ToNativeColor());
    uvs.push_back(corner.UV);
  }
}

void QuadBatch::DrawQuad(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight,
                         Vector3 normal, KelColor color) {
  AddQuad({{{topRight, color}, {bottomRight, color}, {topLeft, color}, {bottomLeft, color}}},
          normal);
}

void QuadBatch::DrawQuad(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight,
                         KelColor color) {
  DrawQuad(bottomLeft, topLeft, topRight, bottomRight, FaceNormal(bottomLeft, topLeft, topRight),
           color);
}

void QuadBatch::DrawQuad(const std::shared_ptr<KelImage>& image, const Rectangle& srcRectangle,
                         Vector3 bottomLeft, KelColor blColor, Vector3 topLeft, KelColor tlColor,
                         Vector3 topRight, KelColor trColor, Vector3 bottomRight,
                         KelColor brColor) {
  // The image must lie on this batch's texture, because Draw uses the batch's material whichever
  // image is passed.
  const auto [left, right, top, bottom] = QuadUVs::Of(Drawable(image), srcRectangle);
  AddQuad({{{topRight, trColor, {right, top}},
            {bottomRight, brColor, {right, bottom}},
            {topLeft, tlColor, {left, top}},
            {bottomLeft, blColor, {left, bottom}}}},
          FaceNormal(bottomLeft, topLeft, topRight));
}

void QuadBatch::DrawQuad(const std::shared_ptr<KelImage>& image, Vector3 bottomLeft,
                         KelColor blColor, Vector3 topLeft, KelColor tlColor, Vector3 topRight,
                         KelColor trColor, Vector3 bottomRight, KelColor brColor) {
  DrawQuad(image, Drawable(image).GetBounds(), bottomLeft, blColor, topLeft, tlColor, topRight,
           trColor, bottomRight, brColor);
}

}  // namespace Kelvane
