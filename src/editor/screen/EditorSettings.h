#pragma once

#include "editor/edit/Carvex.h"
#include "engine/util/AppStore.h"

/// What the user has chosen, and what the store allows. A setter acts at once; its value reaches
/// the disk with the next `KelSaveState::Save`.
namespace Carvex::EditorSettings {

inline constexpr const char* MusicTrack = "Ombrin";

inline bool IsStore(EAppStore store) { return AppStore::StoreType == store; }
inline bool CanExport() { return !IsStore(EAppStore::WiiU); }
inline bool CanRender() { return !IsStore(EAppStore::N3DS); }
/// Whether there is nothing but a button on the screen to choose between turning and moving.
bool NeedsCameraModeButtons();

/// Exchanges the keys and pad buttons of up and in, and those of down and out.
bool GetSwapUpDownInOut();
void SetSwapUpDownInOut(bool value);
/// Applies the stored choice to a fresh input table.
void ApplySwapUpDownInOut();

/// Whether render mode uses the GPU. It is read once, at start-up.
bool GetDoShaderRenderer();
void SetDoShaderRenderer(bool value);

bool GetPlayBackgroundMusic();
void SetPlayBackgroundMusic(bool value);
/// Starts the track if it is wanted, loaded and not yet playing.
void KeepMusicPlaying();

}  // namespace Carvex::EditorSettings
