#pragma once

#include <memory>
#include <string>

#include "engine/ui/states/UIGameState.h"
#include "engine/util/KelColor.h"

namespace Kelvane {

class Dock;
class ImageElement;
class KelImage;
class UIElement;

/// Fades a logo image in over a background colour, shows it, fades it out, waits, and switches to
/// the follow-up state. A tap skips to it at once.
class SimpleLogoGameState : public UIGameState {
 public:
  SimpleLogoGameState(std::string followGameState, std::string imageName, float imageScale,
                      KelColor backgroundColor, KelColor fadeColor, float fadeInSecs,
                      float displaySecs, float fadeOutSecs, float delaySecs);

  /// Shows the registered image of that name; when there is none, or its texture has been let go,
  /// loads it and lets it go again at `Stop`.
  void Start() override;
  void Update(float secondsElapsed) override;
  void Stop() override;

  /// How much of the logo shows, 0..1.
  float GetAlpha() const { return alpha; }
  const std::shared_ptr<UIElement>& GetFadeOverlay() const { return fadeOverlay; }
  const std::shared_ptr<ImageElement>& GetLogoImage() const { return logoImage; }

 private:
  void SwitchToFollowUp();

  std::shared_ptr<Dock> mainDock;
  std::shared_ptr<ImageElement> logoImage;
  bool disposeImage = false;
  std::string imageName;
  float fadeInSeconds;
  float displaySeconds;
  float fadeOutSeconds;
  float delaySeconds;
  float secondsSoFar = 0;
  bool fadingIn = false;
  bool fadingOut = false;
  KelColor backgroundColor;
  KelColor fadeColor;
  std::string followGameState;
  float alpha = 0;
  std::shared_ptr<UIElement> fadeOverlay;
};

}  // namespace Kelvane
