/*
 * Play notes the wanted track and starts it at once or leaves the switch to Update, which must run
 * every frame for fades to advance. Both fades share one timer, restarted by FadeMusicIn.
 */
#include "engine/core/sound/MusicPlayer.h"

#include "engine/core/sound/KelSound.h"

namespace Kelvane {

void MusicPlayer::Play(const std::string& musicName, float fadeOutSeconds, float fadeInSeconds) {
  // After Stop(false) the name is still set, so the track is checked too; otherwise the same music
  // could not be restarted.
  if (track && musicName == musicToPlay) return;
  musicToPlay = musicName;
  fadeInLength = fadeInSeconds;
  // Silence has nothing to fade out.
  fadeOutLength = track ? fadeOutSeconds : 0;
  secondsIntoFade = 0;
  if (fadeOutLength <= 0) FadeMusicIn();
}

void MusicPlayer::Stop(bool clearMusicToPlay) {
  if (!track) return;
  track->Stop();
  track.reset();
  if (clearMusicToPlay) musicToPlay.clear();
}

void MusicPlayer::Update(float secondsElapsed) {
  if (!track) return;
  if (fadeOutLength > 0) {
    secondsIntoFade += secondsElapsed;
    if (secondsIntoFade > fadeOutLength) {
      FadeMusicIn();
    } else {
      SetFade(1 - secondsIntoFade / fadeOutLength);
    }
  } else if (fadeInLength > 0) {
    secondsIntoFade += secondsElapsed;
    // Zeroing the length ends the fade and makes the next line settle on exactly 1.
    if (secondsIntoFade > fadeInLength) fadeInLength = 0;
    SetFade(fadeInLength > 0 ? secondsIntoFade / fadeInLength : 1);
  }
}

void MusicPlayer::SetVolume(float value) {
  volume = value;
  SetFade(fade);
}

/// Replaces whatever is playing by the waiting track.
void MusicPlayer::FadeMusicIn() {
  Stop(false);
  fadeOutLength = 0;
  secondsIntoFade = 0;
  if (musicToPlay.empty()) return;
  track = getTrack(musicToPlay)->CreateInstance();
  // Set before playing, because a new player starts at full volume.
  SetFade(fadeInLength > 0 ? 0 : 1);
  track->Play(true);
}

void MusicPlayer::SetFade(float value) {
  fade = value;
  if (track) track->SetVolume(fade * volume);
}

}  // namespace Kelvane
