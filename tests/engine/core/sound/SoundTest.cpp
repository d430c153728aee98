/*
 * Plays sounds and music on simulated time: a test advances the game in fixed steps and then reads
 * the volumes of the voices still playing. Sound effects borrow players that are reused once they
 * have finished or been stopped. For background music, the old track fades out before the new one
 * fades in, and the fade is multiplied by the music volume.
 */
#include <gmock/gmock.h>

#include "engine/core/SmallContent.h"
#include "engine/core/sound/KelSound.h"
#include "host/Audio.h"

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;
using testing::IsEmpty;

auto OneVoiceAt(float volume) { return ElementsAre(testing::FloatNear(volume, 1e-3f)); }

class SoundTest : public SmallContentFixture {
 protected:
  SoundTest() {
    game.AddSound("Beep");
    game.AddMusic("First");
    game.AddMusic("Second");
    game.SetMusicVolume(1);
  }

  static std::vector<float> GetPlayingVolumes() {
    std::vector<float> volumes;
    // Finished voices stay in the list, so they have to be filtered out here.
    for (const auto& voice : Host::Audio::Get().GetVoices()) {
      if (voice->IsPlaying()) volumes.push_back(voice->Volume);
    }
    return volumes;
  }

  void StepTenths(int tenths) { Step(tenths, 0.1f); }

  KelGame& game = StartGame();
};

TEST_F(SoundTest, FinishedPlayersAreReusedAsGoodAsNew) {
  game.StartSound("Beep", true, 0.3f)->Stop();
  for (int i = 0; i < 10; ++i) game.PlaySound("Beep");
  EXPECT_EQ(GetPlayingVolumes(), std::vector<float>(10, 1));
  StepTenths(2);
  game.PlaySound("Beep", 0.5f);
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(0.5f));
  // The stopped loop's player serves the first of the ten, and a finished one serves the last
  // sound, so no eleventh voice is made.
  EXPECT_EQ(Host::Audio::Get().GetVoices().size(), 10u);
}

TEST_F(SoundTest, UnknownAndInaudibleSoundsPlayNothing) {
  game.PlaySound("Unknown");
  EXPECT_THROW(game.StartSound("Unknown", false), std::out_of_range);
  game.PlaySound("Beep", 0);
  game.PlaySound("Beep", 0.05f);
  AppStore::StoreType = EAppStore::N3DS;
  // The lowest audible volume depends on the store: 0.05 played before, 0.06 does not now.
  game.PlaySound("Beep", 0.06f);
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(0.05f));
}

TEST_F(SoundTest, AStoppedHandleHasNoHoldOnItsFormerPlayer) {
  const auto stale = game.StartSound("Beep", true);
  stale->Stop();
  stale->Stop();
  const auto first = game.StartSound("Beep", true, 0.2f);
  game.StartSound("Beep", true, 0.4f);
  // The player of stale now belongs to first, so these calls must not reach it.
  stale->SetVolume(0);
  stale->Stop();
  StepTenths(3);
  EXPECT_THAT(GetPlayingVolumes(), ElementsAre(0.2f, 0.4f));

  first->Pause();
  // A paused player is not free, so the new sound needs a third one.
  game.PlaySound("Beep");
  first->Resume();
  EXPECT_THAT(GetPlayingVolumes(), ElementsAre(0.2f, 0.4f, 1));
}

TEST_F(SoundTest, MusicFadesOutAndThenIn) {
  game.PlayBackgroundMusic("First");
  game.PlayBackgroundMusic("Second", 2, 1.05f);
  StepTenths(5);
  // Asking again for the track already waiting must not cut the fade short: 0.5 s of 2 s leaves
  // 0.75.
  game.PlayBackgroundMusic("Second");
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(0.75f));
  game.SetMusicVolume(0.4f);
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(0.3f));

  StepTenths(14);
  Step(2, 0.06f);
  // The steps total 2.02 s, so the fade-out is over. The spare 0.02 s is not credited to the
  // fade-in, as the 0.7 / 1.05 below shows.
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(0));
  StepTenths(7);
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(0.4f * 0.7f / 1.05f));
  StepTenths(10);
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(0.4f));
}

TEST_F(SoundTest, AFadeOutNeverEndsInSilence) {
  game.PlayBackgroundMusic("First", 1, 0);
  StepTenths(15);
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(1)) << "there was nothing to fade out";
  game.PlayBackgroundMusic("Second", 1, 0);
  StepTenths(15);
  // A fade-in of 0 seconds means full volume as soon as the track starts.
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(1));
}

TEST_F(SoundTest, DisablingMusicRefusesNewTracksButLeavesThePlayingOne) {
  EXPECT_TRUE(game.PlayBackgroundMusic("First"));
  game.MusicEnabled = false;
  EXPECT_FALSE(game.PlayBackgroundMusic("Second", 0, 5));
  // The refused call must not stop First either, although it came with a fade-out of 0.
  EXPECT_THAT(GetPlayingVolumes(), OneVoiceAt(1));
  game.StopBackgroundMusic();
  EXPECT_FALSE(game.BackgroundMusicIsPlaying());
  EXPECT_THAT(GetPlayingVolumes(), IsEmpty());
}

}  // namespace
}  // namespace Testing
