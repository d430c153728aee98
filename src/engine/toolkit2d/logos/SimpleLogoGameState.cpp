/*
 * Plays a logo as a small state machine driven by Update: fading in, showing, then fading out with
 * a delay at the end. The logo itself is not made transparent; an overlay in the fade colour
 * covers it with strength 1 - alpha. One timer, secondsSoFar, serves all phases and restarts at
 * each change. Start resets everything, so the state can be played again.
 */
#include "engine/toolkit2d/logos/SimpleLogoGameState.h"

#include <algorithm>
#include <utility>

#include "engine/core/KelGame.h"
#include "engine/draw/KelImage.h"
#include "engine/input/KelInputManager.h"
#include "engine/toolkit2d/effects/Easing.h"
#include "engine/ui/buttons/TouchButton.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/widgets/ImageElement.h"

namespace Kelvane {
SimpleLogoGameState::SimpleLogoGameState(std::string followGameState, std::string imageName,
                                         float imageScale, KelColor backgroundColor,
                                         KelColor fadeColor, float fadeInSecs, float displaySecs,
                                         float fadeOutSecs, float delaySecs)
    : mainDock(std::make_shared<Dock>()),
      logoImage(std::make_shared<ImageElement>()),
      imageName(std::move(imageName)),
      fadeInSeconds(fadeInSecs),
      displaySeconds(displaySecs),
      fadeOutSeconds(fadeOutSecs),
      delaySeconds(delaySecs),
      backgroundColor(backgroundColor),
      fadeColor(fadeColor),
      followGameState(std::move(followGameState)),
      fadeOverlay(std::make_shared<UIElement>()) {
  SetElement(mainDock);
  mainDock->Add(std::make_shared<TouchButton>("Continue"))->AlignStretch();
  logoImage->AlignCenter();
  logoImage->Scale = imageScale;
  mainDock->Add(logoImage);
  fadeOverlay->BackgroundColor = fadeColor;
  fadeOverlay->AlignStretch();
  mainDock->Add(fadeOverlay);
}

void SimpleLogoGameState::Start() {
  UIGameState::Start();
  mainDock->BackgroundColor = backgroundColor;
  KelGame& game = *KelGame::Instance;
  std::shared_ptr<KelImage> image = game.GetImage(imageName);
  // An image whose texture an earlier stop let go is loaded again.
  disposeImage = !image || !image->GetTexture();
  // The flag set above also tells Stop whether this state loaded the image and has to let it go.
  if (disposeImage) image = game.AddImage(imageName);
  logoImage->SetImage(std::move(image));
  alpha = 0;
  secondsSoFar = 0;
  fadingIn = true;
  fadingOut = false;
  fadeOverlay->SetAlpha(1 - alpha);
}

void SimpleLogoGameState::SwitchToFollowUp() { KelGame::Instance->SetGameState(followGameState); }

void SimpleLogoGameState::Update(float secondsElapsed) {
  UIGameState::Update(secondsElapsed);
  if (KelGame::InputManager && KelGame::InputManager->WasClicked("Continue")) {
    SwitchToFollowUp();
    // Leaves before the timer moves, so a click cannot be followed by a second switch in the same
    // update.
    return;
  }
  secondsSoFar += secondsElapsed;
  if (fadingIn) {
    if (secondsSoFar > fadeInSeconds) {
      // Time beyond the end of the phase is dropped. Alpha keeps its last value for this update
      // and becomes 1 in the next.
      secondsSoFar = 0;
      fadingIn = false;
    } else {
      alpha = Easing::Progress(secondsSoFar, fadeInSeconds);
    }
  } else if (fadingOut) {
    // The delay belongs to this phase. With a fade of 1 s and a delay of 0.5 s, the logo is
    // covered at 1 s and the switch comes after 1.5 s.
    if (secondsSoFar > fadeOutSeconds + delaySeconds) {
      SwitchToFollowUp();
      return;
    }
    // During the delay progress runs past 1, and the clamp keeps alpha at 0 instead of letting it
    // turn negative.
    alpha = 1 - std::clamp(Easing::Progress(secondsSoFar, fadeOutSeconds), 0.0f, 1.0f);
  } else {
    alpha = 1;
    if (secondsSoFar > displaySeconds) {
      secondsSoFar = 0;
      fadingOut = true;
    }
  }
  fadeOverlay->SetAlpha(1 - alpha);
}

void SimpleLogoGameState::Stop() {
  UIGameState::Stop();
  // An image that was already loaded at Start may be in use elsewhere and is left alone.
  if (!disposeImage) return;
  if (const std::shared_ptr<KelImage>& image = logoImage->GetImage()) image->Destroy();
}

}  // namespace Kelvane
