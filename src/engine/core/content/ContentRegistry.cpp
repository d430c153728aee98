/*
 * Stores loaded content in maps by name and builds sprites and fonts out of manifests. The short
 * `Add` overloads derive a default path, the next ones load through the content loader, and the
 * last ones store the result. Manifest loading runs in a fixed order, because sprites share their
 * sheet's image and fonts look their images up by name. Scaled fonts are also kept in a second
 * map, so that several names can share one. The registry constructed last also serves the free
 * function `FindImage`.
 */
#include "engine/core/content/ContentRegistry.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/content/FontBuilding.h"
#include "engine/core/content/ImageManifest.h"
#include "engine/core/content/ImageRegistry.h"
#include "engine/core/sound/KelSound.h"
#include "engine/draw/KelDummyImage.h"
#include "engine/util/Frame.h"
#include "engine/util/Text.h"
#include "host/Log.h"
#include "host/Resources.h"
#include "math/Convert.h"

namespace Kelvane {
namespace {

const ContentRegistry* currentRegistry = nullptr;

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
  // The maps compare with `std::less<>`, so a string view is looked up without building a string.
  // The returned pointer stays valid until its entry is erased, even as others are added.
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

template <typename Map>
typename Map::mapped_type Require(const Map& map, std::string_view kind, std::string_view name) {
  const auto* entry = Find(map, name);
  // An entry that holds null counts as missing, so callers never receive a null pointer.
  if (!entry || !*entry) throw std::out_of_range(fmt::format("No {} is named \"{}\"", kind, name));
  return *entry;
}

/// The least significant bit of each byte comes first.
std::vector<bool> UnpackBits(const std::vector<std::uint8_t>& bytes) {
  std::vector<bool> bits(bytes.size() * 8);
  // Bit 10 comes from byte 1, shifted right by 2. A byte of 6 unpacks to 0, 1, 1 and five zeros.
  for (std::size_t n = 0; n < bits.size(); ++n) bits[n] = (bytes[n / 8] >> (n % 8)) & 1;
  return bits;
}

std::shared_ptr<KelImage> MakeSprite(std::shared_ptr<KelImage> sheet,
                                     const ImageManifestSprite& sprite) {
  // Each sprite gets an image object of its own, so setting its offsets and sizes leaves the sheet
  // and the other sprites alone.
  auto image = std::make_shared<KelImage>(std::move(sheet));
  image->XOffset = sprite.XOffset;
  image->YOffset = sprite.YOffset;
  image->Width = sprite.Width;
  image->Height = sprite.Height;
  image->SpriteWidth = sprite.SpriteWidth;
  image->SpriteHeight = sprite.SpriteHeight;
  return image;
}

}  // namespace

std::shared_ptr<KelImage> FindImage(const std::string& name) {
  return currentRegistry ? currentRegistry->GetImage(name) : nullptr;
}

ContentRegistry::ContentRegistry() { currentRegistry = this; }

ContentRegistry::~ContentRegistry() {
  // A newer registry may have taken over by now, and must then stay current.
  if (currentRegistry == this) currentRegistry = nullptr;
}

std::unique_ptr<Stream> ContentRegistry::OpenContentStream(std::string_view path) const {
  return GetContentLoader().OpenContentStream(path);
}

std::string ContentRegistry::ReadText(std::string_view textPath) const {
  // "Data\intro.txt" is requested as "Data/intro".
  const auto bytes =
      Host::Resources::LoadBytes(Text::Replace(Text::Replace(textPath, "\\", "/"), ".txt", ""));
  if (!bytes) throw std::runtime_error(fmt::format("The content \"{}\" is missing", textPath));

  // Left in place, these three bytes would become the start of the text and could upset a parser.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string text(bytes->begin(), bytes->end());
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::shared_ptr<KelImage> ContentRegistry::AddImage(const std::string& imageName) {
  return AddImage(imageName, DefaultImagePath + "/" + imageName);
}

std::shared_ptr<KelImage> ContentRegistry::AddImage(const std::string& imageName,
                                                    const std::string& imagePath) {
  Host::Log("Loading Image: " + imageName);
  return AddImage(imageName, GetContentLoader().LoadImage(imageName, imagePath));
}

std::shared_ptr<KelImage> ContentRegistry::AddImage(const std::string& imageName,
                                                    std::shared_ptr<KelImage> image) {
  UpdateLoading();
  // Null is stored too, which `GetImage` reports just like an unknown name.
  return images[imageName] = std::move(image);
}

std::shared_ptr<KelImage> ContentRegistry::GetImage(std::string_view imageName) const {
  const auto* image = Find(images, imageName);
  return image ? *image : nullptr;
}

const std::vector<KelAnimationSequence>* ContentRegistry::GetAnimations(
    std::string_view imageName) const {
  return Find(animations, imageName);
}

const std::vector<KelAnimationCoordinateSet>* ContentRegistry::GetAnimationCoordinates(
    std::string_view imageName) const {
  return Find(coordinateSets, imageName);
}

void ContentRegistry::LoadImageManifest(const ImageManifest& manifest,
                                        const std::string& namePrefix) {
  for (const ImageManifestEntry& entry : manifest.Entries) {
    // With the prefix "big-", the entry "tree" is read from "Textures/tree" and registered as
    // "big-tree".
    const auto image =
        AddImage(namePrefix + entry.ImageName, DefaultImagePath + "/" + entry.ImageName);
    if (!image) continue;
    image->Width = entry.UsedWidth;
    image->Height = entry.UsedHeight;
  }
  // All sheets come before the first font, since a font's image may be a sprite of any sheet and
  // has to be registered by then.
  for (const auto& sheet : manifest.SpriteSheets) LoadSpriteSheet(sheet, namePrefix);
  for (const auto& sheet : manifest.SpriteSheets) {
    for (const ImageManifestFont& font : sheet.Fonts) AddScaledFont(font);
  }
}

void ContentRegistry::LoadSpriteSheet(const ImageManifestSpriteSheet& sheet,
                                      const std::string& namePrefix) {
  // Set before the sheet loads, so that code called during the load, such as `UpdateLoading`,
  // already sees this sheet's setting.
  RequireReadableImages = sheet.RequireReadableImages;
  const auto sheetImage = LoadSheetImage(sheet, namePrefix);
  for (const ImageManifestSprite& sprite : sheet.Sprites) {
    AddImage(sprite.ImageName, MakeSprite(sheetImage, sprite));
    // Empty lists are not stored: a sprite without animations gives null, unless an earlier
    // manifest left a list under the same name.
    if (!sprite.Animations.empty()) animations[sprite.ImageName] = sprite.Animations;
    if (!sprite.CoordinateSets.empty()) coordinateSets[sprite.ImageName] = sprite.CoordinateSets;
  }
}

// Returns the sheet's texture, or a dummy image of the sheet's size if only the mask could be
// loaded. Never returns null: with neither texture nor mask it throws.
std::shared_ptr<KelImage> ContentRegistry::LoadSheetImage(const ImageManifestSpriteSheet& sheet,
                                                          const std::string& namePrefix) {
  const std::string& name = sheet.SpriteSheetName;
  std::shared_ptr<KelImage> image;
  try {
    image = AddImage(namePrefix + name, DefaultImagePath + "/" + name);
  } catch (const std::exception& error) {
    // A sheet that is only collided with can do with its mask.
    Host::Log(std::string("** ") + error.what());
  }

  const std::string failure = "Unable to load spritesheet image: " + name;
  if (sheet.HasImageMask) {
    std::vector<std::uint8_t> mask;
    try {
      mask =
          GetContentLoader().GetContent(DefaultImagePath + "/" + namePrefix + name + "Mask.bytes");
    } catch (const std::exception& error) {
      // Without its image too, the sheet as a whole is missing.
      if (!image) throw std::runtime_error(failure + " (" + error.what() + ")");
      // Here the texture did load, so the mask's own error is the useful one. The sheet still
      // fails, though its image stays registered.
      throw;
    }
    if (!image) {
      // This image is handed to the sprites but not registered under the sheet's name.
      image =
          std::make_shared<KelDummyImage>(sheet.SpriteSheetWidth, sheet.SpriteSheetHeight, false);
    }
    // Has to follow the creation of the dummy image, as the mask is attached to whichever image is
    // in use.
    image->BitMask = std::make_shared<const std::vector<bool>>(UnpackBits(mask));
  }
  if (!image) throw std::runtime_error(failure);
  return image;
}

std::shared_ptr<KelFont> ContentRegistry::AddFont(const std::string& fontName) {
  return AddFont(fontName, DefaultFontPath + "/" + fontName);
}

std::shared_ptr<KelFont> ContentRegistry::AddFont(const std::string& fontName,
                                                  const std::string& fontPath) {
  UpdateLoading();
  return AddFont(fontName, GetContentLoader().LoadFont(fontName, fontPath));
}

std::shared_ptr<KelFont> ContentRegistry::AddFont(const std::string& fontName,
                                                  std::shared_ptr<KelImage> fontImage,
                                                  bool isFixedWidth) {
  return AddFont(fontName, MakeNamedFont(fontName, [&]() -> std::shared_ptr<KelFont> {
                   if (isFixedWidth) return std::make_shared<KelFixedWidthFont>(fontImage);
                   return std::make_shared<KelFont>(fontImage);
                 }));
}

std::shared_ptr<KelFont> ContentRegistry::AddFont(const std::string& fontName,
                                                  std::shared_ptr<KelFont> font) {
  return fonts[fontName] = std::move(font);
}

std::shared_ptr<KelFont> ContentRegistry::GetFont(std::string_view fontName) const {
  return Require(fonts, "font", fontName);
}

int ContentRegistry::AddScaledFont(const std::string& name, const std::string& baseName,
                                   float sizeMultiplier) {
  // A pixel scale of 2.5 times 1.5 is 3.75, which gives 3; a product of 0.5 would give 0 and is
  // raised to 1.
  const int scale = std::max(1, FloorToInt(Frame::PixelScale * sizeMultiplier));
  const std::string key = GetScaledFontName(baseName, scale);
  // A second name for the same base and scale reuses the font made for the first.
  if (!loadedFonts.contains(key)) {
    // An image that a sprite sheet registered under this key is preferred; otherwise one is loaded
    // from the default image path.
    auto image = GetImage(key);
    if (!image) image = AddImage(key);
    const auto font = MakeNamedFont(key, [&] { return std::make_shared<KelFont>(image); });
    // Spacing is scaled only when the font is made, so sharing it does not scale it again.
    SetScaledSpacing(*font, scale);
    // Stored last: if making the font throws, nothing is kept and the next call tries again.
    loadedFonts[key] = font;
  }
  AddFont(name, loadedFonts[key]);
  return scale;
}

void ContentRegistry::AddScaledFont(const ImageManifestFont& fontEntry) {
  const std::string key = GetScaledFontName(fontEntry.Name, fontEntry.Scale);
  const auto font = MakeNamedFont(
      key, [&] { return std::make_shared<KelFont>(GetImage(key), GetGlyphs(fontEntry)); });
  SetScaledSpacing(*font, fontEntry.Scale);
  // Registered under its key and in `loadedFonts`, so that the overload taking a size multiplier
  // finds this font instead of making one. The key must match the name of a sprite or image
  // registered earlier.
  loadedFonts[key] = AddFont(key, font);
}

std::shared_ptr<KelSound> ContentRegistry::AddSound(const std::string& soundName) {
  return AddSound(soundName, DefaultSoundPath + "/" + soundName);
}

std::shared_ptr<KelSound> ContentRegistry::AddSound(const std::string& soundName,
                                                    const std::string& soundPath) {
  UpdateLoading();
  // The right side is evaluated first, so a load that throws leaves no empty entry behind.
  return sounds[soundName] = GetContentLoader().LoadSound(soundName, soundPath);
}

std::shared_ptr<KelSound> ContentRegistry::GetSound(std::string_view soundName) const {
  return Require(sounds, "sound", soundName);
}

std::shared_ptr<KelSound> ContentRegistry::FindSound(std::string_view soundName) const {
  const auto* sound = Find(sounds, soundName);
  return sound ? *sound : nullptr;
}

std::shared_ptr<KelSound> ContentRegistry::DuplicateSound(const std::string& newSoundName,
                                                          std::string_view existingSoundName) {
  // An unknown existing name throws before the new name is added. Both names then hold the same
  // object, so a change made through one shows through the other.
  return sounds[newSoundName] = GetSound(existingSoundName);
}

std::shared_ptr<KelSound> ContentRegistry::AddMusic(const std::string& musicName) {
  return AddMusic(musicName, DefaultMusicPath + "/" + musicName);
}

std::shared_ptr<KelSound> ContentRegistry::AddMusic(const std::string& musicName,
                                                    const std::string& musicPath) {
  return AddMusic(musicName, GetContentLoader().LoadSound(musicName, musicPath));
}

std::shared_ptr<KelSound> ContentRegistry::AddMusic(const std::string& musicName,
                                                    std::shared_ptr<KelSound> sound) {
  UpdateLoading();
  return music[musicName] = std::move(sound);
}

std::shared_ptr<KelSound> ContentRegistry::GetMusic(std::string_view musicName) const {
  return Require(music, "music track", musicName);
}

void ContentRegistry::FreeAllSounds() {
  for (const auto* registry : {&sounds, &music}) {
    for (const auto& [name, sound] : *registry) {
      // Music can be registered as null, hence the check. A sound with two names is visited twice,
      // so `Destroy` may run on it more than once.
      if (sound) sound->SoundEffect.Destroy();
    }
  }
  // Code that still holds one of these sounds keeps a valid object, but its clip has been
  // destroyed.
  sounds.clear();
}

}  // namespace Kelvane
