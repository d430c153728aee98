/*
 * Stores a drawing as one byte per cell: 0 is empty, and n stands for palette entry n - 1. Filling
 * a cell adds its pigment to the palette if it is new and widens the touched box, which is all
 * that ToModel copies.
 */
#include "content/models/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "content/models/Shapes.h"

namespace Content {

const Pigment* Canvas::Get(Cell cell) const {
  const std::uint8_t value = grid.Get(cell + kOrigin);
  return value == 0 ? nullptr : &palette[value - 1];
}

void Canvas::Apply(Cell cell, const Pigment& pigment) {
  if (pigment.Action == Pigment::Effect::Fill) {
    grid.Set(cell + kOrigin, ValueOf(pigment));
    // Comes after Set, so a fill that throws does not widen the box.
    touched.Include(cell + kOrigin);
  } else if (pigment.Action == Pigment::Effect::Erase && Get(cell)) {
    grid[cell + kOrigin] = 0;
  }
}

std::uint8_t Canvas::ValueOf(const Pigment& pigment) {
  const auto index = std::ranges::find(palette, pigment) - palette.begin();
  // The palette stops at 255 entries, so this index means a new pigment whose value, 256, would
  // not fit a byte.
  if (index == 255) throw std::out_of_range("a model has at most 255 colours");
  if (index == std::ssize(palette)) palette.push_back(pigment);
  return static_cast<std::uint8_t>(index + 1);
}

Quendra::BlockModel Canvas::ToModel() const {
  Quendra::BlockModel model{Quendra::BlockGrid(touched.GetSize())};
  VisitBox(touched, [&](Cell cell) { model.Blocks[cell - touched.Min] = grid[cell]; });
  // Erasing does not narrow the touched box, so its edges may be empty.
  model.ShrinkToUsedArea();

  std::vector<Kelvane::KelColor> colors;
  std::vector<std::uint8_t> materials;
  for (const Pigment& pigment : palette) {
    colors.push_back(pigment.Color);
    materials.push_back(pigment.Material);
  }
  model.Palette = std::move(colors);
  model.PaletteMaterials = std::move(materials);
  model.Materials = Quendra::RenderMaterial::CreateDefaultMaterials();
  return model;
}

}  // namespace Content
