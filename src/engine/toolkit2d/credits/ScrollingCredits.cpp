/*
 * Moves one block of text up the screen and finishes once, when the block has passed the top.
 * `AddedToGame` sets the start position and clears `Finished`, so adding the object again replays
 * the same text.
 */
#include "engine/toolkit2d/credits/ScrollingCredits.h"

#include "engine/core/KelGame.h"
#include "engine/toolkit2d/scene/KelText.h"
#include "engine/util/Frame.h"

namespace Kelvane {

ScrollingCredits::ScrollingCredits()
    : ScrollSpeed(5.0f * static_cast<float>(Frame::PixelScale)), text(std::make_shared<KelText>()) {
  text->Depth = 0.1f;
}

ScrollingCredits::~ScrollingCredits() = default;

void ScrollingCredits::SetCredits(const std::vector<std::string>& lines) {
  text->Clear();
  for (const std::string& line : lines) {
    text->Append(line);
    text->Append('\n');
  }
}

float ScrollingCredits::GetDepth() const { return text->Depth; }

void ScrollingCredits::SetDepth(float value) { text->Depth = value; }

void ScrollingCredits::AddedToGame() {
  KelObject::AddedToGame();
  Finished = false;
  text->X = 0.1f * static_cast<float>(Frame::ScreenWidth);
  text->Y = static_cast<float>(Frame::ScreenHeight);
}

void ScrollingCredits::SetScene(KelScene* scene) {
  KelObject::SetScene(scene);
  text->SetScene(scene);
}

void ScrollingCredits::Update(float secondsElapsed) {
  text->Y -= ScrollSpeed * secondsElapsed;
  // Y is the top edge, so the block is gone when its lower edge is above 0: at a height of 300,
  // once Y falls below -300. The text goes on rising after that.
  if (Finished || text->Y >= -text->Height) return;
  if (RemoveFromSceneOnFinish && KelGame::Instance)
    KelGame::Instance->RemoveObject(shared_from_this());
  Finished = true;
  if (FinishAction) {
    const std::function<void()> action = FinishAction;
    action();
  }
}

void ScrollingCredits::Draw() { text->Draw(); }

}  // namespace Kelvane
