/*
 * Turns boxes and text in canvas units into coloured quads in device pixels. Fill, Panel, Text and
 * Mark only append to three lists, through ToScreen, which scales and flips the vertical axis.
 * Submit then makes one mesh of each list and hands it to Graphics for the overlay's layer.
 */
#include "host/OverlayCanvas.h"

#include <algorithm>
#include <utility>

#include "host/Device.h"
#include "host/Graphics.h"
#include "math/Convert.h"

namespace Kelvane::Host {
namespace {

/// About fifty units to the inch, as long as 300 x 240 of them fit the screen.
int ChooseScale(const Device& device) {
  // At 400 dpi this wants 8, but 1920 x 1080 allows only 6 across and 4 down, so the scale is 4.
  // An unknown density wants 4. The final minimum of 1 keeps tiny screens from giving a zero
  // divisor.
  const int wanted = device.Dpi > 0 ? std::max(RoundToInt(device.Dpi / 50), 2) : 4;
  return std::max(std::min({wanted, device.ScreenWidth / 300, device.ScreenHeight / 240}), 1);
}

}  // namespace

// The scale must stay declared before the width and height, which divide by it.
OverlayCanvas::OverlayCanvas(const OverlayFont& font)
    : font(font),
      scale(ChooseScale(Device::Get())),
      width(Device::Get().ScreenWidth / scale),
      height(Device::Get().ScreenHeight / scale) {}

// With scale 4 on a screen 1080 high, (400, 1000) becomes (100, 20); ToScreen reverses this.
Vector2 OverlayCanvas::FromScreen(Vector2 position) const {
  return {position.X / scale, (Device::Get().ScreenHeight - position.Y) / scale};
}

Vector2 OverlayCanvas::ToScreen(int x, int y) const {
  return Vector2(x * scale, Device::Get().ScreenHeight - y * scale);
}

void OverlayCanvas::Fill(Rectangle box, Color32 color) {
  boxes.Add(ToScreen(box.X, box.GetBottom()), ToScreen(box.GetRight(), box.Y), color);
}

// The two outline boxes form a cross that leaves the four corner units bare; the fill goes last to
// cover all but the rim.
void OverlayCanvas::Panel(Rectangle box, Color32 fill, Color32 outline) {
  Fill({box.X + 1, box.Y, box.Width - 2, box.Height}, outline);
  Fill({box.X, box.Y + 1, box.Width, box.Height - 2}, outline);
  Fill({box.X + 1, box.Y + 1, box.Width - 2, box.Height - 2}, fill);
}

void OverlayCanvas::Text(std::string_view text, int x, int y, Color32 color) {
  const auto toUV = [sheet = font.GetSheet().get()](float column, float row) {
    // Sheet rows count from the top, texture coordinates from the bottom.
    return Vector2(column / sheet->GetWidth(), 1 - row / sheet->GetHeight());
  };
  for (const char byte : text) {
    const Rectangle cell = font.GetCell(byte);
    // Skips continuation bytes and absent cells. A null sheet has no cells, so toUV never touches
    // it.
    if (cell.Width == 0) continue;
    letters.Add(ToScreen(x, y + cell.Height), ToScreen(x + cell.Width, y), color);
    // The corners must follow the order of Quads::Add: lower left, upper left, upper right, lower
    // right.
    letters.UVs.insert(letters.UVs.end(),
                       {toUV(cell.X, cell.GetBottom()), toUV(cell.X, cell.Y),
                        toUV(cell.GetRight(), cell.Y), toUV(cell.GetRight(), cell.GetBottom())});
    x += font.GetAdvance(byte);
  }
}

void OverlayCanvas::Mark(Rectangle box, Color32 color) {
  marks.Add(ToScreen(box.X, box.GetBottom()), ToScreen(box.GetRight(), box.Y), color);
}

void OverlayCanvas::Submit() const {
  // All three share one render queue, so this order alone puts text over boxes and marks over
  // text.
  boxes.Submit(nullptr);
  letters.Submit(font.GetSheet());
  marks.Submit(nullptr);
}

void OverlayCanvas::Quads::Add(const Vector2& lowerLeft, const Vector2& upperRight, Color32 color) {
  const int first = static_cast<int>(Positions.size());
  Positions.insert(Positions.end(), {{lowerLeft, 0},
                                     {lowerLeft.X, upperRight.Y, 0},
                                     {upperRight, 0},
                                     {upperRight.X, lowerLeft.Y, 0}});
  Colors.resize(Positions.size(), color);
  // Both triangles run clockwise, the front side of a Mesh. The second quad gets 4, 5, 6 and 4, 6,
  // 7.
  for (const int corner : {0, 1, 2, 0, 2, 3}) Triangles.push_back(first + corner);
}

void OverlayCanvas::Quads::Submit(std::shared_ptr<const Texture> texture) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetPositions(Positions);
  mesh->SetColors(Colors);
  // Boxes and marks have no coordinates, which Mesh accepts as absent; with a null texture they
  // show their plain colour.
  mesh->SetUVs(UVs);
  mesh->SetTriangles(Triangles);
  Material material(*FindMaterialKind("TextureMaterial"));
  material.MainTexture = std::move(texture);
  Graphics::Get().DrawMesh(std::move(mesh), Matrix::Identity, material, OverlayLayer);
}

}  // namespace Kelvane::Host
