#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Kelvane {

class KelSound;
class KelSoundInstance;

/// Loops one track at a time, fading the old one out before it fades the new one in.
class MusicPlayer {
 public:
  /// Gives the track of that name, or throws.
  using TrackSource = std::function<std::shared_ptr<KelSound>(const std::string& name)>;

  explicit MusicPlayer(TrackSource getTrack) : getTrack(std::move(getTrack)) {}

  /// Changes nothing when that track is already playing or waiting to.
  void Play(const std::string& musicName, float fadeOutSeconds, float fadeInSeconds);
  void Stop(bool clearMusicToPlay);
  void Update(float secondsElapsed);

  /// Also true during a fade-out.
  bool IsPlaying() const { return track != nullptr; }

  float GetVolume() const { return volume; }
  void SetVolume(float value);

 private:
  void FadeMusicIn();
  void SetFade(float value);

  TrackSource getTrack;
  std::shared_ptr<KelSoundInstance> track;
  /// The track that is playing, or the one that waits for the fade-out to end.
  std::string musicToPlay;
  /// The lengths of the fades still to come; 0 for none.
  float fadeOutLength = 0;
  float fadeInLength = 0;
  float secondsIntoFade = 0;
  float fade = 1;
  float volume = 0.7f;
};

}  // namespace Kelvane
