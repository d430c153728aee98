#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/KelObject.h"
#include "engine/util/KelColor.h"

namespace Kelvane {

class KelFont;
class KelText;

enum class ECreditFadeState { In, Show, Out, Between };

/// Shows credit lines one at a time, each fading in, staying, fading out and followed by a pause.
/// Time beyond the end of a phase is dropped. It moves and draws its text itself.
class FadeCredits : public KelObject {
 public:
  FadeCredits();
  ~FadeCredits() override;

  /// These two start again from the first line, and throw when there are no lines.
  void AddedToGame() override;
  void Reset();

  void SetScene(KelScene* scene) override;
  void Update(float secondsElapsed) override;
  /// Gives the text the current alpha, and draws it.
  void Draw() override;

  float GetDepth() const;
  void SetDepth(float value);
  void SetFont(std::shared_ptr<KelFont> font);
  KelColor GetTextColor() const;
  void SetTextColor(KelColor color);
  float GetTextScale() const;
  void SetTextScale(float scale);
  float GetX() const;
  void SetX(float value);
  float GetY() const;
  void SetY(float value);
  const KelText& GetText() const { return *text; }
  ECreditFadeState GetFadeState() const { return fadeState; }
  float GetAlpha() const { return alpha; }

  std::vector<std::string> Credits;
  float FadeInSeconds = 1;
  float ShowSeconds = 1;
  float FadeOutSeconds = 1;
  float BetweenSeconds = 1;
  bool Finished = false;
  bool RemoveFromSceneOnFinish = false;
  /// Centres each line on the screen.
  bool Centered = false;
  std::function<void()> FinishAction;

 private:
  void ShowLine();
  void Finish();

  std::shared_ptr<KelText> text;
  int position = 0;
  float secondsSoFar = 0;
  ECreditFadeState fadeState = ECreditFadeState::In;
  float alpha = 0;
};

}  // namespace Kelvane
