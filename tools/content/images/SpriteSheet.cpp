/*
 * Packs pictures into one sheet and writes it with an opacity mask and an XML list of where each
 * sprite lies. PackSprites first assigns positions from the sizes alone, and pastes once the
 * height of the sheet is known. The recorded areas leave out the padding, so pasting starts one
 * pixel above and to the left of them. The PNG and the mask are made from the same finished image.
 */
#include "content/images/SpriteSheet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace Content {
namespace {

constexpr int kSheetWidth = 256;
constexpr int kPadding = 1;

// Coordinates in the border are clamped to the nearest edge pixel: a sprite 4 wide gives 6
// columns, taken from 0, 0, 1, 2, 3 and 3. The sprite must not be empty, or the clamp's upper
// bound would be below its lower one; NamesByFallingHeight has refused such sprites by then.
Picture Pad(const Picture& sprite) {
  const int width = sprite.GetWidth();
  const int height = sprite.GetHeight();
  return Picture::Generate(width + 2 * kPadding, height + 2 * kPadding, [&](int x, int y) {
    return sprite.Get(std::clamp(x - kPadding, 0, width - 1),
                      std::clamp(y - kPadding, 0, height - 1));
  });
}

std::vector<std::string> NamesByFallingHeight(const Pictures& sprites) {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites) {
    if (sprite.IsEmpty()) throw std::runtime_error("The image " + name + " is empty");
    names.push_back(name);
  }
  // Sprites of equal height keep the map's order by name, so the same pictures give the same
  // layout.
  std::ranges::stable_sort(names, std::greater(),
                           [&](const std::string& name) { return sprites.at(name).GetHeight(); });
  return names;
}

/// One bit a pixel, row by row from the top and lowest bit first, set where it is fully opaque.
Bytes EncodeMask(const Picture& image) {
  const int width = image.GetWidth();
  const int count = width * image.GetHeight();
  // Rounds up to whole bytes: 10 pixels take 2.
  Bytes mask((count + 7) / 8);
  for (int i = 0; i < count; ++i) {
    // Pixel 10 is bit 2 of byte 1. An alpha of 254 already leaves the bit clear.
    if (image.Get(i % width, i / width).A == 255) mask[i / 8] |= 1 << i % 8;
  }
  return mask;
}

void AddMember(pugi::xml_node record, const char* name, auto value) {
  record.append_child(name).text().set(value);
}

void AddSprite(pugi::xml_node list, const std::string& name, const Kelvane::Rectangle& area) {
  const pugi::xml_node sprite = list.append_child("ImageManifestSprite");
  AddMember(sprite, "ImageName", name.c_str());
  AddMember(sprite, "XOffset", area.X);
  AddMember(sprite, "YOffset", area.Y);
  AddMember(sprite, "Width", area.Width);
  AddMember(sprite, "Height", area.Height);
  AddMember(sprite, "SpriteWidth", area.Width);
  AddMember(sprite, "SpriteHeight", area.Height);
}

Bytes EncodeManifest(const SpriteSheet& sheet, const std::string& name) {
  pugi::xml_document document;
  pugi::xml_node record = document.append_child("ImageManifest")
                              .append_child("SpriteSheets")
                              .append_child("ImageManifestSpriteSheet");
  AddMember(record, "SpriteSheetName", name.c_str());
  AddMember(record, "SpriteSheetWidth", sheet.Image.GetWidth());
  AddMember(record, "SpriteSheetHeight", sheet.Image.GetHeight());
  AddMember(record, "RequireReadableImages", true);
  AddMember(record, "HasImageMask", true);
  const pugi::xml_node list = record.append_child("Sprites");
  for (const auto& [spriteName, area] : sheet.Sprites) AddSprite(list, spriteName, area);

  std::ostringstream stream;
  document.save(stream, "  ");
  const std::string text = stream.str();
  return {text.begin(), text.end()};
}

}  // namespace

SpriteSheet PackSprites(const Pictures& sprites) {
  // Fill shelves from the left, the tallest sprites first.
  SpriteSheet sheet;
  int x = 0;
  int shelfTop = 0;
  int shelfBottom = 0;
  for (const std::string& name : NamesByFallingHeight(sprites)) {
    const int width = sprites.at(name).GetWidth();
    const int height = sprites.at(name).GetHeight();
    // A sprite 254 wide just fills a shelf with its padding. A wider one does not fit even on a
    // new shelf, and Paste throws for it.
    if (x + width + 2 * kPadding > kSheetWidth) {
      x = 0;
      shelfTop = shelfBottom;
    }
    sheet.Sprites[name] = {x + kPadding, shelfTop + kPadding, width, height};
    x += width + 2 * kPadding;
    // The first sprite on a shelf is its tallest, so the later ones do not lower the bottom.
    shelfBottom = std::max(shelfBottom, shelfTop + height + 2 * kPadding);
  }

  // Sides that are powers of two make every texture coordinate exact.
  const auto sheetHeight = static_cast<int>(std::bit_ceil(static_cast<unsigned>(shelfBottom)));
  // Shelves that end at 70 give 128 rows. Without sprites there is still one row, as `bit_ceil(0)`
  // is 1.
  sheet.Image = Picture(kSheetWidth, sheetHeight);
  for (const auto& [name, area] : sheet.Sprites) {
    sheet.Image.Paste(Pad(sprites.at(name)), area.X - kPadding, area.Y - kPadding);
  }
  return sheet;
}

void WriteSpriteSheet(const SpriteSheet& sheet, const std::string& name,
                      const std::filesystem::path& folder) {
  WriteFile(folder / (name + ".png"), EncodePng(sheet.Image));
  WriteFile(folder / (name + "Mask.bytes"), EncodeMask(sheet.Image));
  // This name does not depend on `name`, so two sheets written to one folder would share it.
  WriteFile(folder / "ImageManifest.xml", EncodeManifest(sheet, name));
}

}  // namespace Content
