/*
 * Keeps the user's choices in `KelSaveState` and carries out their side effects on the input table
 * and the music. The setters first compare with the stored value where acting twice would do harm
 * or restart something.
 */
#include "editor/screen/EditorSettings.h"

#include "engine/core/KelGame.h"
#include "engine/core/sound/KelSound.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/KelSaveState.h"

namespace Carvex::EditorSettings {
namespace {

constexpr const char* kSwapKey = "SwapUpDownInOut";
constexpr const char* kShaderKey = "DoShaderRenderer";
constexpr const char* kMusicKey = "PlayBackgroundMusic";

// A second call undoes the first, so the table must be swapped exactly when the stored flag says
// so. Hence the setter ignores an unchanged value, and `ApplySwapUpDownInOut` may run only once on
// a fresh table.
void SwapCursorMappings() {
  KelGame::InputManager->SwapMappings("CursorIn", "CursorUp");
  KelGame::InputManager->SwapMappings("CursorOut", "CursorDown");
}

void FadeInMusic(float seconds) { KelGame::Instance->PlayBackgroundMusic(MusicTrack, 0, seconds); }

}  // namespace

bool NeedsCameraModeButtons() {
  return !KelGame::InputManager->HasRightStick() && !AppStore::HasMouse();
}

bool GetSwapUpDownInOut() { return KelSaveState::GetBool(kSwapKey); }

void SetSwapUpDownInOut(bool value) {
  if (value == GetSwapUpDownInOut()) return;
  SwapCursorMappings();
  KelSaveState::SetBool(kSwapKey, value);
}

void ApplySwapUpDownInOut() {
  if (GetSwapUpDownInOut()) SwapCursorMappings();
}

bool GetDoShaderRenderer() { return KelSaveState::GetBool(kShaderKey); }

void SetDoShaderRenderer(bool value) { KelSaveState::SetBool(kShaderKey, value); }

bool GetPlayBackgroundMusic() { return KelSaveState::GetBool(kMusicKey, IsStore(EAppStore::WiiU)); }

void SetPlayBackgroundMusic(bool value) {
  if (value == GetPlayBackgroundMusic()) return;
  KelSaveState::SetBool(kMusicKey, value);
  if (value) {
    FadeInMusic(10);
  } else {
    KelGame::Instance->StopBackgroundMusic();
  }
}

// Can be called again and again: it does nothing while the track plays, and waits for a later call
// while it is still loading.
void KeepMusicPlaying() {
  const KelGame& game = *KelGame::Instance;
  if (GetPlayBackgroundMusic() && !game.BackgroundMusicIsPlaying() &&
      game.GetMusic(MusicTrack)->IsReadyToPlay()) {
    FadeInMusic(5);
  }
}

}  // namespace Carvex::EditorSettings
