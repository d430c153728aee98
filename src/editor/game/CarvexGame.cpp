/*
 * Assembles the editor from the engine's parts: it loads the resources, creates the editor state,
 * the optional render state and the file selectors, and connects them through callbacks.
 * Afterwards it passes on the events of the application's life: leaving or losing control makes
 * the editor save its work, and a resize is carried over to the camera. The overrides here call
 * the base class first, except Exit, which saves the state before the base class shuts down.
 */
#include "editor/game/CarvexGame.h"

#include <memory>
#include <utility>

#include "editor/files/FileSelectors.h"
#include "editor/game/InputTable.h"
#include "editor/render/BackgroundOptionsDisplay.h"
#include "editor/render/BlockRendererInterface.h"
#include "editor/screen/Ravadove.h"
#include "engine/core/content/ImageManifest.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/KelSaveState.h"
#include "engine/storage/Path.h"
#include "engine/ui/WidgetDefaults.h"
#include "engine/ui/dialogs/AboutDialog.h"

namespace Carvex {

using EditorSettings::IsStore;

CarvexGame::CarvexGame(int screenWidth, int screenHeight) : KelGame3D(screenWidth, screenHeight) {
  PixelScale = 1;
}

// The order matters: the font and images are loaded before the widgets get their defaults, and the
// editor becomes the current state only when the states it works with are registered.
void CarvexGame::LoadContent() {
  KelGame3D::LoadContent();
  KelSaveState::Load();
  PushScene(std::make_shared<KelPixelScene>());

  LoadImagesAndFont();
  SetUpToolkit();
  InputManager->AddDefaultMappings();
  AddEditorMappings(*InputManager);
  LoadSounds();
  PushScene(std::make_shared<KelPixelScene>());

  const auto editor = std::make_shared<Ravadove>();
  AddGameState(Ravadove::StateName, editor);
  AddRenderMode(*editor);
  AddFileSelectors(*editor);
  SetGameState(Ravadove::StateName);
}

void CarvexGame::LoadImagesAndFont() {
  LoadImageManifest(
      DeserializeXml<ImageManifest>(Path::Combine(DefaultImagePath, "ImageManifest.xml")));
  SetSingleWhitePixelImage(GetImage("SingleWhitePixel"));

  AddScaledFont("MainFont", "04b25", 1);
  // The same font object is changed and then registered again, so the doubled line spacing is set
  // before the second name exists.
  DefaultFont = GetFont("MainFont");
  DefaultFont->LineSpacing *= 2;
  AddFont("UnscaledFont", DefaultFont);
}

void CarvexGame::SetUpToolkit() {
  SetWidgetDefaults(*this);
  AboutDialog::GameNameAndVersion = "Ombrin v2.01\nby " + std::string(Publisher::MakerName);
}

void CarvexGame::LoadSounds() {
  AddMusic(EditorSettings::MusicTrack);
  AddSound("MenuSelect");
  AddSound("MenuBack");
}

void CarvexGame::AddRenderMode(Ravadove& editor) {
  // Where rendering is not possible, no render state is registered and its Instance cannot be
  // relied on; the editor gets another display for the background options instead.
  if (!EditorSettings::CanRender()) {
    editor.MakeBackgroundOptions = [] { return std::make_shared<N3DSBackgroundOptionsDisplay>(); };
    return;
  }
  const auto renderMode = std::make_shared<BlockRendererInterface>();
  AddGameState(BlockRendererInterface::StateName, renderMode);
  // The weak pointer keeps the editor's callback from owning the render state. Once that state is
  // gone, a call does nothing.
  editor.SetRenderScene = [mode = std::weak_ptr(renderMode)](std::shared_ptr<BlockScene> document) {
    if (const auto screen = mode.lock()) screen->RenderScene = std::move(document);
  };
}

void CarvexGame::AddFileSelectors(Ravadove& editor) {
  // Both selectors keep a copy of this callback, which refers to the editor, so the editor must
  // outlive any call of it.
  const auto recover = [&editor] { editor.RecoverFromFileError(); };
  const auto models = std::make_shared<ModelSelector>(recover);
  const auto palettes = std::make_shared<PaletteSelector>(recover);
  const auto exchange = std::make_shared<ExportImportSelector>();
  AddGameState(ModelSelector::StateName, models);
  AddGameState(PaletteSelector::StateName, palettes);
  AddGameState(ExportImportSelector::StateName, exchange);

  models->SetRootPath(ModelSelector::RootFolder);
  palettes->SetRootPath(PaletteSelector::RootFolder);
  ExportImportSelector::Place place = ExportImportSelector::FindPlace();
  // The storage is set before the root path, because the root is relative to that storage.
  exchange->StorageManager = std::move(place.Storage);
  exchange->ShowFolders = place.ShowFolders;
  exchange->SetRootPath(place.Root);
}

void CarvexGame::Update(float secondsElapsed) {
  KelGame3D::Update(secondsElapsed);
  if (InputManager->WasClicked("ToggleUI")) ToggleUI();
}

void CarvexGame::ToggleUI() {
  KelUI& ui = GetUserInterface();
  // An existing root is stored and taken off; with none, the stored one is put back. A root set
  // while the interface was hidden is therefore hidden by the next click and replaces the stored
  // one.
  if (const UIElementPtr root = ui.GetRootUIElement()) {
    uiBak = root;
    ui.SetRootUIElement(nullptr);
  } else {
    ui.SetRootUIElement(uiBak);
  }
}

void CarvexGame::ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly) {
  KelGame3D::ResizeScreen(newWidth, newHeight, gameSizeOnly);
  // A resize can arrive before there is a camera. The sizes below are read back from the base
  // class, which has already handled the new ones.
  if (!Camera) return;
  // Picking goes through this camera's lens, which must keep the shape of the window.
  Camera->ViewportWidth = GetScreenWidth();
  Camera->ViewportHeight = GetScreenHeight();
}

void CarvexGame::Exit() {
  if (!IsStore(EAppStore::WiiU)) KelSaveState::Save();
  KelGame3D::Exit();
}

void CarvexGame::Exiting() {
  KelGame3D::Exiting();
  // Instance is null if the game ends before the editor was made, and then there is nothing to
  // save.
  if (Ravadove::Instance) Ravadove::Instance->AutoSaveOnExit();
}

void CarvexGame::LostControl() {
  KelGame3D::LostControl();
  if (Ravadove::Instance) Ravadove::Instance->AutoSaveOnLostControl();
}

void CarvexGame::RegainedControl() {
  KelGame3D::RegainedControl();
  if (!IsStore(EAppStore::WiiU)) return;
  BlockRendererInterface* const renderMode = BlockRendererInterface::Instance;
  // Only a render state that is on screen is resumed; under any other state nothing happens.
  if (renderMode && GetCurrentGameState().get() == renderMode) renderMode->Resume();
}

}  // namespace Carvex
