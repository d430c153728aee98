/*
 * Plays a generated tone through the host's audio and measures what the test device records.
 * Listen lets a change settle and returns the peak of each side, and IsHeard reduces that to yes
 * or no. Each call uses up six frames of playing time. The tone lasts 30 frames at normal pitch,
 * and the step counts in the tests are worked out against that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/Audio.h"
#include "support/device/TestDevice.h"

namespace Kelvane::Host {
namespace {

using Testing::TestDevice;

/// Half a second of 441 Hz.
std::shared_ptr<AudioClip> Tone(int channels) {
  std::vector<std::int16_t> samples(TestDevice::SampleRate / 2 * channels);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The integer division gives both samples of a stereo pair the same value. 0.0628319 is
    // 2π/100, so a wave takes 100 samples, which is 441 Hz at 44100.
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(i / channels * 0.0628319));
  }
  return std::make_shared<AudioClip>(samples, channels, TestDevice::SampleRate);
}

class Sound : public testing::Test {
 protected:
  Sound() { voice->Clip = Tone(1); }

  /// The left and right peaks, once a change has had time to settle. Takes six frames.
  Vector2 Listen() {
    device.Step(3);
    // Throws away the three frames in which the change was still taking effect.
    device.TakeSound();
    device.Step(3);
    const auto samples = device.TakeSound();
    Vector2 peaks;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
      peaks = {std::max(peaks.X, samples[i]), std::max(peaks.Y, samples[i + 1])};
    }
    return peaks;
  }

  bool IsHeard() { return Listen().Length() > 0.001f; }

  // Declared before the voice, so that it exists when the voice is created and outlives it.
  TestDevice device{{.Width = 64, .Height = 64, .RecordSound = true}};
  std::shared_ptr<Voice> voice = Audio::Get().CreateVoice();
};

TEST_F(Sound, VolumesMultiply) {
  voice->Play();
  const Vector2 full = Listen();
  EXPECT_GT(full.X, 0.1f);
  voice->Volume = 0.5f;
  Audio::Get().MasterVolume = 0.5f;
  // Half of a half is a quarter. Dividing by the first peak takes the tone's own loudness out of
  // the comparison.
  EXPECT_NEAR(Listen().X / full.X, 0.25f, 0.01f);
}

TEST_F(Sound, MonoAndStereoClipsArePanned) {
  for (const int channels : {1, 2}) {
    voice->Clip = Tone(channels);
    voice->Play();
    for (const float pan : {-1, 0, 1}) {
      voice->Pan = pan;
      const Vector2 peaks = Listen();
      // Gives -1 when only the left is heard and 1 when only the right is. Three calls of Listen
      // use 18 of the 30 frames, so the clip is still playing at the last.
      EXPECT_NEAR((peaks.Y - peaks.X) / (peaks.Y + peaks.X), pan, 0.2f) << channels;
    }
  }
}

TEST_F(Sound, AClipEndsSoonerAtAHigherPitchUnlessItLoops) {
  voice->Pitch = 2;
  for (const bool loop : {false, true}) {
    voice->Loop = loop;
    voice->Play();
    EXPECT_TRUE(IsHeard());
    // At double pitch the clip lasts 15 frames. IsHeard took 6, so 10 more pass its end.
    device.Step(10);
    EXPECT_EQ(voice->IsPlaying(), loop);
    EXPECT_EQ(IsHeard(), loop);
  }
}

TEST_F(Sound, APausedVoiceGoesOnWhereItWas) {
  voice->Play();
  device.Step(20);
  voice->Pause();
  device.Step(60);
  EXPECT_FALSE(IsHeard());
  voice->Play();
  EXPECT_TRUE(IsHeard());
  // The voice has played 20 frames and 6 more in IsHeard, so these 6 pass the end at 30. Had it
  // begun again, it would be only 12 frames in.
  device.Step(6);
  EXPECT_FALSE(voice->IsPlaying() || IsHeard());
}

TEST_F(Sound, StoppingUnloadingAndLettingGoAllSilence) {
  const auto clip = Tone(1);
  // The order matters: letting go of the voice comes last, because no voice is left after it.
  const std::function<void()> ways[] = {[&] { voice->Stop(); }, [&] { clip->Unload(); },
                                        [&] { voice.reset(); }};
  for (const auto& silence : ways) {
    // Unload has spoilt the shared clip by the third round, which therefore gets a new one.
    voice->Clip = clip->IsLoaded() ? clip : Tone(1);
    voice->Play();
    EXPECT_TRUE(IsHeard());
    silence();
    EXPECT_FALSE(IsHeard());
  }
}

}  // namespace
}  // namespace Kelvane::Host
