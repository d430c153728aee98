/*
 * Tests loading resources by name and kind, and keeping preferences, against real files in a
 * temporary folder. The fixture points the device's content and data folders there; each test
 * writes its files first and then loads them through the public calls. A missing resource gives an
 * empty result, a damaged one an exception.
 */
#include <gmock/gmock.h>

#include "host/Audio.h"
#include "host/Device.h"
#include "host/ImageCodec.h"
#include "host/Preferences.h"
#include "host/Resources.h"
#include "host/Runtime.h"
#include "support/TempFolder.h"

namespace Kelvane::Host {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Testing::WriteFile;

// Two stereo frames at 8000 Hz, behind a chunk of odd length.
const std::string kWav =
    "RIFF\x36\0\0\0WAVE"
    "fmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0"
    "note\1\0\0\0x\0"
    "data\x08\0\0\0\1\0\xff\xff\0\x80\xff\x7f"s;

std::string ToText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The destructor's Reset runs before the folder member is destroyed, so the host is reset while
// its files still exist.
class HostFiles : public testing::Test {
 protected:
  HostFiles() { Restart(); }
  ~HostFiles() override { Reset(); }

  // Imitates a new start of the program: the host is reset but the folder stays, so only what was
  // written to disk can be found again.
  void Restart() {
    Reset();
    Device::Get().ContentFolder = Device::Get().DataFolder = folder.GetPath();
  }

  Testing::TempFolder folder;
};

TEST_F(HostFiles, AResourceIsFoundByItsNameAndKind) {
  const std::vector<Color32> pixels{{1, 2, 3, 4}, {255, 0, 0, 255}, {9, 8, 7, 0},
                                    {0, 0, 0, 0}, {0, 255, 0, 128}, {5, 5, 5, 255}};
  Texture picture(3, 2);
  picture.SetPixels(pixels);
  WriteFile(folder / "Art/v1.2.png", ToText(EncodePng(picture)));
  WriteFile(folder / "Art/v1.2.xml", "text");
  WriteFile(folder / "Art/v1.2.wav", kWav);

  // The .2 belongs to the name and is no extension. Three files share that name, and the kind
  // asked for selects among them.
  EXPECT_EQ(ToText(Resources::LoadBytes("Art/v1.2").value()), "text");
  EXPECT_TRUE(Resources::LoadTexture("Art/v1.2")->GetPixels() == pixels);
  const auto clip = Resources::LoadAudioClip("Art/v1.2");
  // The samples are little-endian 16-bit numbers, so the bytes 00 80 read as -32768. They are
  // reached only if the pad byte behind the odd chunk is skipped.
  EXPECT_THAT(clip->GetSamples(), ElementsAre(1, -1, -32768, 32767));
  // Four samples in two channels are two frames, and the length counts frames.
  EXPECT_EQ(clip->GetSeconds(), 2.0 / 8000);

  for (const char* missing : {"Art/v1", "Art", "Elsewhere/v1.2", ""}) {
    EXPECT_FALSE(Resources::LoadBytes(missing) || Resources::LoadTexture(missing)) << missing;
  }
}

TEST_F(HostFiles, ADamagedResourceIsAnError) {
  for (std::size_t length = 0; length < kWav.size(); ++length) {
    WriteFile(folder / "Cut.wav", kWav.substr(0, length));
    EXPECT_THROW(Resources::LoadAudioClip("Cut"), std::runtime_error) << length;
  }
  const std::string png = ToText(EncodePng(Texture(8, 8)));
  // Byte 16 is the highest byte of the width in a PNG header, so the picture now claims to be
  // 268435464 pixels wide.
  const std::string huge = std::string(png).replace(16, 1, "\x10");
  for (const std::string& bytes : {""s, "GIF89a"s, png.substr(0, 40), huge}) {
    WriteFile(folder / "Bad.png", bytes);
    EXPECT_THROW(Resources::LoadTexture("Bad"), std::runtime_error);
  }
}

TEST_F(HostFiles, SavedPreferencesSurviveARestart) {
  Preferences& preferences = Preferences::Get();
  preferences.Set("a \"key\"", "two\nlines"s);
  preferences.Set("Volume", 0.1f);
  preferences.Set("Count", -3);
  preferences.Save();
  preferences.Set("Unsaved", 1);

  Restart();
  // The reference taken before the restart is still used, so a reset must renew the preferences in
  // place.
  EXPECT_EQ(preferences.GetString("a \"key\""), "two\nlines");
  EXPECT_EQ(preferences.GetFloat("Volume"), 0.1f);
  EXPECT_EQ(preferences.GetInt("Count"), -3);
  // A float is not converted when an int is asked for; the fallback is returned instead.
  EXPECT_EQ(preferences.GetInt("Volume", 7), 7);
  EXPECT_FALSE(preferences.HasKey("Unsaved"));
}

}  // namespace
}  // namespace Kelvane::Host
