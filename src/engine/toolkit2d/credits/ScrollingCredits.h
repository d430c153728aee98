#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/KelObject.h"

namespace Kelvane {

class KelText;

/// All credit lines as one text block that rises from below the screen and reports when it has
/// left the top. It moves and draws its text itself.
class ScrollingCredits : public KelObject {
 public:
  ScrollingCredits();
  ~ScrollingCredits() override;

  /// Each line is followed by a line break.
  void SetCredits(const std::vector<std::string>& lines);
  float GetDepth() const;
  void SetDepth(float value);
  const KelText& GetText() const { return *text; }

  /// Places the text just below the screen.
  void AddedToGame() override;
  void SetScene(KelScene* scene) override;
  void Update(float secondsElapsed) override;
  void Draw() override;

  /// Pixels per second, upward.
  float ScrollSpeed;
  std::function<void()> FinishAction;
  bool Finished = false;
  bool RemoveFromSceneOnFinish = true;

 private:
  std::shared_ptr<KelText> text;
};

}  // namespace Kelvane
