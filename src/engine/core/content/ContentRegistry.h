#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content/ContentLoader.h"
#include "engine/storage/Xml.h"

namespace Kelvane {

struct ImageManifest;
struct ImageManifestFont;
struct ImageManifestSpriteSheet;
struct KelAnimationCoordinateSet;
struct KelAnimationSequence;

/// A game's images, animations, fonts, sounds and music by name. Adding under a name that is taken
/// replaces the entry; whoever holds the old one keeps it.
class ContentRegistry {
 public:
  ContentRegistry(const ContentRegistry&) = delete;
  ContentRegistry& operator=(const ContentRegistry&) = delete;

  // Raw content. A missing or malformed file throws an exception that names it.

  std::unique_ptr<Stream> OpenContentStream(std::string_view path) const;
  template <typename T>
  T DeserializeXml(std::string_view xmlPath) {
    UpdateLoading();
    return Xml::Deserialize<T>(OpenContentStream(xmlPath)->ReadAllText(), xmlPath);
  }
  /// Unlike all other content paths, this one is not put below the resource prefix.
  std::string ReadText(std::string_view textPath) const;

  // Images. A missing texture is registered as null, and an unknown name gives null.

  /// From `DefaultImagePath`.
  std::shared_ptr<KelImage> AddImage(const std::string& imageName);
  std::shared_ptr<KelImage> AddImage(const std::string& imageName, const std::string& imagePath);
  std::shared_ptr<KelImage> AddImage(const std::string& imageName, std::shared_ptr<KelImage> image);
  std::shared_ptr<KelImage> GetImage(std::string_view imageName) const;

  /// Valid until a manifest replaces that sprite's list.
  const std::vector<KelAnimationSequence>* GetAnimations(std::string_view imageName) const;
  const std::vector<KelAnimationCoordinateSet>* GetAnimationCoordinates(
      std::string_view imageName) const;

  /// Registers the images, then the sheets with their sprites, then the fonts, and throws at the
  /// first that cannot be loaded. The prefix goes before the names of images and sheets only.
  void LoadImageManifest(const ImageManifest& manifest, const std::string& namePrefix = "");

  // Fonts. An unknown name throws `std::out_of_range`.

  /// From `DefaultFontPath`.
  std::shared_ptr<KelFont> AddFont(const std::string& fontName);
  std::shared_ptr<KelFont> AddFont(const std::string& fontName, const std::string& fontPath);
  std::shared_ptr<KelFont> AddFont(const std::string& fontName, std::shared_ptr<KelImage> fontImage,
                                   bool isFixedWidth = false);
  std::shared_ptr<KelFont> AddFont(const std::string& fontName, std::shared_ptr<KelFont> font);
  std::shared_ptr<KelFont> GetFont(std::string_view fontName) const;

  /// Registers, as `name`, the font "<baseName>-<scale>" that suits the pixel scale. Returns that
  /// scale, which is at least 1.
  int AddScaledFont(const std::string& name, const std::string& baseName, float sizeMultiplier);
  void AddScaledFont(const ImageManifestFont& fontEntry);

  // Sounds and music. An unknown name throws `std::out_of_range`.

  /// From `DefaultSoundPath`.
  std::shared_ptr<KelSound> AddSound(const std::string& soundName);
  std::shared_ptr<KelSound> AddSound(const std::string& soundName, const std::string& soundPath);
  std::shared_ptr<KelSound> GetSound(std::string_view soundName) const;
  /// Makes both names share one sound.
  std::shared_ptr<KelSound> DuplicateSound(const std::string& newSoundName,
                                           std::string_view existingSoundName);

  /// From `DefaultMusicPath`.
  std::shared_ptr<KelSound> AddMusic(const std::string& musicName);
  std::shared_ptr<KelSound> AddMusic(const std::string& musicName, const std::string& musicPath);
  std::shared_ptr<KelSound> AddMusic(const std::string& musicName, std::shared_ptr<KelSound> sound);
  std::shared_ptr<KelSound> GetMusic(std::string_view musicName) const;

  /// Unloads every clip and forgets the sounds. The music tracks stay registered, and silent.
  void FreeAllSounds();

  /// Called before each item is loaded.
  virtual void UpdateLoading() = 0;

  std::string DefaultImagePath = "Textures";
  std::string DefaultSoundPath = "Audio";
  std::string DefaultMusicPath = "Music";
  std::string DefaultFontPath = "Fonts";
  /// The setting of the sprite sheet that was loaded last.
  bool RequireReadableImages = false;

 protected:
  ContentRegistry();
  virtual ~ContentRegistry();

  virtual const ContentLoader& GetContentLoader() const = 0;
  /// Null for an unknown name.
  std::shared_ptr<KelSound> FindSound(std::string_view soundName) const;

 private:
  template <typename T>
  using NameMap = std::map<std::string, T, std::less<>>;

  std::shared_ptr<KelImage> LoadSheetImage(const ImageManifestSpriteSheet& sheet,
                                           const std::string& namePrefix);
  void LoadSpriteSheet(const ImageManifestSpriteSheet& sheet, const std::string& namePrefix);

  NameMap<std::shared_ptr<KelImage>> images;
  NameMap<std::vector<KelAnimationSequence>> animations;
  NameMap<std::vector<KelAnimationCoordinateSet>> coordinateSets;
  NameMap<std::shared_ptr<KelSound>> sounds;
  NameMap<std::shared_ptr<KelSound>> music;
  NameMap<std::shared_ptr<KelFont>> fonts;
  /// The scaled fonts made so far, by "<base name>-<scale>".
  NameMap<std::shared_ptr<KelFont>> loadedFonts;
};

}  // namespace Kelvane
