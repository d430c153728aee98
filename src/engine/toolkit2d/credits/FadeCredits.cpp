/*
 * Runs each credit line through four timed phases, using one text object for all of them. `Update`
 * advances the phase clock and the alpha, `ShowLine` loads the next line after a pause, and `Draw`
 * puts the alpha into the text's colour. `Credits` has to be filled before the object is added to
 * the game, because that calls `Reset`.
 */
#include "engine/toolkit2d/credits/FadeCredits.h"

#include <stdexcept>

#include "engine/core/scene/KelScene.h"
#include "engine/toolkit2d/effects/Easing.h"
#include "engine/toolkit2d/scene/KelText.h"
#include "engine/util/Frame.h"
#include "math/Convert.h"

namespace Kelvane {
FadeCredits::FadeCredits() : text(std::make_shared<KelText>()) {
  text->Depth = 0.1f;
  text->DrawAbsolute = true;
}

FadeCredits::~FadeCredits() = default;

void FadeCredits::AddedToGame() {
  KelObject::AddedToGame();
  Reset();
}

void FadeCredits::Reset() {
  if (Credits.empty()) throw std::logic_error("Fading credits need a line to show");
  position = 0;
  secondsSoFar = 0;
  fadeState = ECreditFadeState::In;
  Finished = false;
  ShowLine();
}

void FadeCredits::ShowLine() {
  text->SetText(Credits[static_cast<std::size_t>(position)]);
  // Placed after the text is set, since the centring needs the size of the new line.
  if (!Centered) return;
  text->X = (static_cast<float>(Frame::ScreenWidth) - text->Width) * 0.5f;
  text->Y = (static_cast<float>(Frame::ScreenHeight) - text->Height) * 0.5f;
}

void FadeCredits::SetScene(KelScene* scene) {
  KelObject::SetScene(scene);
  text->SetScene(scene);
}

// Changes phase at most once per call: a step of 3 seconds in a fade of 1 second only leads to
// `Show`, whose clock starts at 0.
void FadeCredits::Update(float secondsElapsed) {
  if (Finished) return;
  secondsSoFar += secondsElapsed;
  switch (fadeState) {
    case ECreditFadeState::In:
      if (secondsSoFar > FadeInSeconds) {
        alpha = 1;
        secondsSoFar = 0;
        fadeState = ECreditFadeState::Show;
      } else {
        alpha = Easing::Progress(secondsSoFar, FadeInSeconds);
      }
      break;
    case ECreditFadeState::Show:
      alpha = 1;
      if (secondsSoFar > ShowSeconds) {
        secondsSoFar = 0;
        fadeState = ECreditFadeState::Out;
      }
      break;
    case ECreditFadeState::Out:
      if (secondsSoFar > FadeOutSeconds) {
        alpha = 0;
        secondsSoFar = 0;
        fadeState = ECreditFadeState::Between;
      } else {
        alpha = 1 - Easing::Progress(secondsSoFar, FadeOutSeconds);
      }
      break;
    case ECreditFadeState::Between:
      alpha = 0;
      if (secondsSoFar > BetweenSeconds) {
        secondsSoFar = 0;
        fadeState = ECreditFadeState::In;
        // Counted up after the pause, so the last line also gets its pause before the credits
        // finish.
        ++position;
        if (position < static_cast<int>(Credits.size())) {
          ShowLine();
        } else {
          Finish();
        }
      }
      break;
  }
}

void FadeCredits::Finish() {
  text->Clear();
  // Set before the action runs, so an action that calls `Reset` to start over is not undone here.
  Finished = true;
  if (RemoveFromSceneOnFinish && Scene) Scene->RemoveObject(shared_from_this());
  if (FinishAction) {
    // A copy, as the action may assign a new `FinishAction` while it runs.
    const std::function<void()> action = FinishAction;
    action();
  }
}

void FadeCredits::Draw() {
  KelColor color = text->GetColor();
  // Replaces the alpha of the text colour on each draw; only red, green and blue of `SetTextColor`
  // last.
  color.A = ClampToByte(alpha * 255);
  text->SetColor(color);
  text->Draw();
}

float FadeCredits::GetDepth() const { return text->Depth; }
void FadeCredits::SetDepth(float value) { text->Depth = value; }
void FadeCredits::SetFont(std::shared_ptr<KelFont> font) { text->SetFont(std::move(font)); }
KelColor FadeCredits::GetTextColor() const { return text->GetColor(); }
void FadeCredits::SetTextColor(KelColor color) { text->SetColor(color); }
float FadeCredits::GetTextScale() const { return text->GetScale(); }
void FadeCredits::SetTextScale(float scale) { text->SetScale(scale); }
float FadeCredits::GetX() const { return text->X; }
void FadeCredits::SetX(float value) { text->X = value; }
float FadeCredits::GetY() const { return text->Y; }
void FadeCredits::SetY(float value) { text->Y = value; }

}  // namespace Kelvane
