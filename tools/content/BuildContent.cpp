#include "content/BuildContent.h"

#include "content/common/Files.h"
#include "content/common/Source.h"
#include "content/images/Effects.h"
#include "content/images/FontSheet.h"
#include "content/images/PixelArt.h"
#include "content/images/SpriteSheet.h"
#include "content/models/Sculptor.h"
#include "content/models/Staging.h"
#include "content/sound/Score.h"
#include "content/sound/Synthesizer.h"
#include "content/sound/Wav.h"

namespace Content {
namespace {

using Path = std::filesystem::path;

/// The pixel scale of 2D games.
constexpr int kLargestFontScale = 6;

/// One sheet holds the font and all images, so that the whole interface draws in one batch.
void BuildTextures(const Path& assets, const Path& content) {
  const Palette palette = ReadPalette(ReadSource(assets / "palette.txt"));
  Pictures sprites = ReadPixelArt(ReadSources(assets / "images"), palette);
  const Picture font = DrawFontSheet(ReadSource(assets / "font.txt"));
  sprites.emplace("04b25-1", font);
  WriteSpriteSheet(PackSprites(sprites), "Interface", content / "Textures");
  // The host knows nothing of sprite sheets, so its text prompt gets the font on its own.
  WriteFile(content / "HostFont.png", EncodePng(font));
  // A game asks for the font by its pixel scale (2D games draw at 6). The larger sizes stay out of
  // the sheet, which would otherwise grow many times over, and load only when asked for.
  for (int scale = 2; scale <= kLargestFontScale; ++scale) {
    WriteFile(content / "Textures" / ("04b25-" + std::to_string(scale) + ".png"),
              EncodePng(Enlarge(font, scale)));
  }
}

void BuildIcon(const Path& assets, const Path& content) {
  const Palette palette = ReadPalette(ReadSource(assets / "palette.txt"));
  const Pictures pictures = ReadPixelArt(ReadSource(assets / "icon.txt"), palette);
  WriteFile(content / "Icon.png", EncodePng(pictures.at("Icon")));
}

void RecordScores(const Path& scores, const Path& folder) {
  for (const Path& score : ListSources(scores)) {
    WriteFile(folder / score.filename().replace_extension(".wav"),
              EncodeWav(Perform(ReadScore(ReadSource(score)))));
  }
}

void BuildModels(const Path& models, const Path& folder) {
  const Glyphs letters = ReadGlyphs(ReadSource(models / "letters.txt"));
  const Recipe kit = ReadRecipe(ReadSources(models / "kit"));
  const Path samples = models / "samples";
  for (const Path& sample : ListSources(samples)) {
    const Recipe recipe = ReadRecipe(ReadSource(sample), kit);
    const std::string xml = Stage(Sculpt(recipe, letters), recipe.Staging).ToXml();
    WriteFile(folder / sample.lexically_relative(samples).replace_extension(".omb"),
              Bytes(xml.begin(), xml.end()));
  }
}

}  // namespace

void BuildContent(const Path& assets, const Path& content) {
  BuildTextures(assets, content);
  BuildIcon(assets, content);
  RecordScores(assets / "sounds", content / "Audio");
  RecordScores(assets / "music", content / "Music");
  BuildModels(assets / "models", content / "SampleModels");
}

}  // namespace Content
