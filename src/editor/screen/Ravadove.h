#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "editor/context/EditorContext.h"
#include "editor/edit/Picking.h"
#include "editor/files/AutoSave.h"
#include "editor/files/FileCommands.h"
#include "editor/files/NewResizeModelPopup.h"
#include "editor/palette/PaletteCommands.h"
#include "editor/screen/CommandMenus.h"
#include "editor/screen/CursorSteps.h"
#include "editor/screen/EditorPanels.h"
#include "editor/screen/MainMenu.h"
#include "editor/screen/RavadoveGameState.h"
#include "editor/screen/SecondaryDisplay.h"
#include "editor/tools/CameraDragArea.h"
#include "editor/tools/DrawTool.h"
#include "editor/tools/ModelCommands.h"
#include "editor/tools/SelectTool.h"

namespace Kelvane {
class KelScene3D;
}

namespace Carvex {

/// The editor screen. It owns the workspace, the tools, the commands and the menus, joins them to
/// each other and to the user's input, and leaves the work to them.
class Ravadove final : public RavadoveGameState, public EditorContext {
 public:
  static constexpr const char* StateName = "Ravadove";
  static constexpr const char* RenderStateName = "BlockRenderer";
  static inline Ravadove* Instance = nullptr;

  /// Needs the images, the font and the input table.
  Ravadove();
  ~Ravadove() override;

  // The game state

  void Start() override;
  void Update(float secondsElapsed) override;
  void Draw3D() override;
  void Stop() override;
  /// Acknowledging the error runs `RecoverFromFileError`.
  std::shared_ptr<InputDialog> ShowFileErrorPopup(const std::exception& exception) override;
  using RavadoveGameState::ShowFileErrorPopup;
  BlockModel& GetModel() const override { return workspace.GetModel(); }

  // The context

  Workspace& GetWorkspace() override { return workspace; }
  EditorGameState& GetScreen() override { return *this; }
  PaletteInterface& GetPaletteInterface() override { return panels.GetPalette(); }
  const std::shared_ptr<ColorPicker>& GetColorPicker() override { return colorPicker; }
  ToolTouchButton& GetColorPickButton() override { return panels.GetColorPickButton(); }
  EToolMode GetToolMode() override { return panels.GetToolMode(); }
  const std::shared_ptr<BlockEntityCamera>& GetCamera() override { return Camera; }
  ECameraMode GetCameraMode() override;
  Vector3 GetViewRight() override { return cameraDragArea->GetRight(); }
  void ResetCamera() override;
  void NewModel(Cell size, bool useExistingPalette = true, bool dontResetAutoSave = false) override;
  void OpenDocument(std::shared_ptr<BlockScene> document, std::string path) override;
  void ResetPaletteInterface() override;
  void StartPaste() override;
  void ShowColorMenu() override { commandMenus.ShowColorMenu(); }
  void ResetAutoSave() override;
  void RecoverFromFileError() override { InitiateFileSystemCheck(); }

  // Editing

  EditTool& GetCurrentEditTool();
  CameraDragArea& GetCameraDragArea() const { return *cameraDragArea; }
  std::optional<Cell> GetModelBlockPosition(Vector2 screenPosition) const {
    return Carvex::GetModelBlockPosition(GetModel(), screenPosition);
  }
  std::optional<Cell> GetAdjoiningModelBlockPosition(Vector2 screenPosition) const {
    return Carvex::GetAdjoiningModelBlockPosition(GetModel(), screenPosition);
  }
  /// Both say what they did in the info line.
  void Undo();
  void Redo();
  void ClearUndo() { workspace.ClearUndo(); }
  /// The recorded writes of the workspace: each user action calls `BeginUndo` first.
  void BeginUndo() { workspace.BeginUndo(); }
  std::optional<std::string> UpdateBlock(Cell cell, std::uint8_t color) {
    return workspace.UpdateBlock(cell, color);
  }
  void ReAddBlock(Cell cell, std::uint8_t color) { workspace.ReAddBlock(cell, color); }
  /// The caller ends with `UpdateModel`.
  void UpdateBlockBulk(Cell cell, std::uint8_t color) { workspace.UpdateBlockBulk(cell, color); }
  void UpdateModel() { workspace.UpdateModel(); }
  void UpdateCopyModel() { workspace.UpdateCopyModel(); }
  void ClearCopyModel() { workspace.ClearCopyModel(); }
  /// Leaves a model of one empty cell and no clipboard.
  void ClearModel() { workspace.ClearModel(); }
  static void IntAlign(Vector3& vector) { Carvex::IntAlign(vector); }
  bool AnchorCopyModel() { return selectTool.AnchorCopyModel(); }
  /// Takes the clipboard's colours into the palette; false, changing nothing, when there is no
  /// room or no clipboard.
  bool ConsolidateClipboardPalette() { return selectTool.ConsolidateClipboardPalette(); }
  void Model2x() { Carvex::Model2x(*this); }
  void NewModelPopup(Cell size) {
    ShowNewResizeModelPopup(*this, size, /*isResize=*/false, [this] { LoadPalette(); });
  }
  /// Asks for the sides of a new model, starting from the current model's.
  void NewModel() { NewModelPopup(GetModel().GetSize()); }
  void ResizeModel() { ShowNewResizeModelPopup(*this, GetModel().GetSize(), /*isResize=*/true); }
  /// Asked before a model of these sides is made. Any size up to the limit will do.
  void CheckModelBounds(Cell /*size*/) {}

  // Pages of the main menu

  void ShowHelp() { mainMenu.ShowHelp(); }
  void ShowAbout() { mainMenu.ShowAbout(); }
  void ShowAboutModels() { mainMenu.ShowAboutModels(); }
  void ShowCredits() { mainMenu.ShowCredits(); }

  // Models made from rules, for trying the editor out.

  void CreateCircleModel() { Carvex::CreateCircleModel(*this); }
  void CreateCheckerboardModel() { Carvex::CreateCheckerboardModel(*this); }
  void CreateBuildingModel(int size, int chunkSize, int backHeight, int frontHeight) {
    Carvex::CreateBuildingModel(*this, size, chunkSize, backHeight, frontHeight);
  }
  void CreateIslandModel() { Carvex::CreateIslandModel(*this); }

  // Files

  void InitiateFileSystemCheck() { Files.InitiateFileSystemCheck(); }
  bool CheckFileSystem() { return Files.CheckFileSystem(); }
  void LoadModel() { Files.LoadModel(); }
  bool LoadModel(const std::string& path) { return Files.LoadModel(path); }
  void SaveModel() { Files.SaveModel(); }
  void SaveModelAs() { Files.SaveModelAs(); }
  void SaveSelection() { Files.SaveSelection(); }
  void InsertModel() { Files.InsertModel(); }
  void InsertPng() { Files.InsertPng(); }
  void ImportModel() { Files.ImportModel(); }
  void ExportModelOmb() { Files.ExportModel(EExportFormat::Omb); }
  void ExportModelVox() { Files.ExportModel(EExportFormat::Vox); }
  void ExportModelFBX() { Files.ExportModel(EExportFormat::Fbx); }
  void ExportModelPLY() { Files.ExportModel(EExportFormat::Ply); }
  void ExportModelOBJ() { Files.ExportModel(EExportFormat::Obj); }
  /// Write to a path, the .omb in the app's storage and the others in the exchange folder, without
  /// sharing; false when the write failed.
  bool ExportModelOmb(const std::string& path) {
    return Files.ExportModel(EExportFormat::Omb, path);
  }
  bool ExportModelVox(const std::string& path) {
    return Files.ExportModel(EExportFormat::Vox, path);
  }
  bool ExportModelFBX(const std::string& path) {
    return Files.ExportModel(EExportFormat::Fbx, path);
  }
  bool ExportModelPLY(const std::string& path) {
    return Files.ExportModel(EExportFormat::Ply, path);
  }
  bool ExportModelOBJ(const std::string& path) {
    return Files.ExportModel(EExportFormat::Obj, path);
  }
  /// The rest of the file operations.
  FileCommands Files{*this};

  /// The question whether to take up the last run's auto-saved model, and its two answers.
  void RestoreAutoSave();
  void DoAutoSaveRestore();
  void DontAutoSaveRestore();
  /// The program ends, or may be ended by the system without a word: work that changed since it
  /// was last loaded, saved or auto-saved goes into the auto-save, which the next start offers.
  /// At the end a failure can only be logged; one on losing control is shown as the timer's are.
  void AutoSaveOnExit();
  void AutoSaveOnLostControl();
  /// For a change of the document that is no work of the user's, such as fitting its render
  /// settings to this device: work that was safe before stays safe.
  void AdjustDocument(const std::function<void(BlockScene& document)>& adjust);

  // The palette

  void AddColor(KelColor color) { paletteCommands.AddColor(color); }
  void SetColor(KelColor color) { paletteCommands.SetColor(color); }
  void ShowColorPicker(bool addMode) { paletteCommands.ShowColorPicker(addMode); }
  void EditColor() { ShowColorPicker(/*addMode=*/false); }
  void ShowColorMenu(const KelGesture& /*gesture*/) { ShowColorMenu(); }
  void DeleteColor() { DeleteColor(/*force=*/false, /*keepLastColor=*/true); }
  void DeleteColor(bool force, bool keepLastColor) { DeleteColor(force, keepLastColor, true); }
  void DeleteColor(bool force, bool keepLastColor, bool updateModel) {
    paletteCommands.DeleteColor(force, keepLastColor, updateModel);
  }
  void DeleteUnusedColors() { DeleteUnusedColors(/*keepLastColor=*/true); }
  void DeleteUnusedColors(bool keepLastColor) { paletteCommands.DeleteUnusedColors(keepLastColor); }
  void MoveColor(int from, int to) { paletteCommands.MoveColor(from, to); }
  void MoveColorToStart() { MoveColor(GetSelectedValue() - 1, 0); }
  void SortColorsByHSV() { paletteCommands.SortColorsByHSV(); }
  static void UpdateColors(BlockModel& model, std::span<const int> inverseIndices) {
    PaletteCommands::UpdateColors(model, inverseIndices);
  }
  void ExportPalette() { paletteCommands.ExportPalette(); }
  void ExportPaletteWithOverwriteCheck(const std::string& path) {
    paletteCommands.ExportPaletteWithOverwriteCheck(path);
  }
  void ExportPalette(const std::string& path) { paletteCommands.ExportPalette(path); }
  void LoadPaletteWithMerge() { paletteCommands.LoadPaletteWithMerge(); }
  void LoadPalette() { paletteCommands.LoadPalette(); }
  void LoadPaletteWithMerge(const std::string& path) { LoadPalette(path, true); }
  void LoadPalette(const std::string& path) { LoadPalette(path, false); }
  void LoadPalette(const std::string& path, bool mergeExisting) {
    paletteCommands.LoadPalette(path, mergeExisting);
  }
  void SelectMaterial() { paletteCommands.SelectMaterial(); }
  void EditMaterial() { paletteCommands.EditMaterial(); }
  const std::shared_ptr<Carvex::MaterialListDisplay>& GetMaterialListDisplay() const {
    return paletteCommands.GetMaterialListDisplay();
  }

  // Rendering

  /// Hands the document to render mode and goes there. Does nothing where there is no such mode.
  void StartRender();
  void BeginRender() { StartRender(); }
  /// The background and ground colours, for devices without a render mode.
  void EditBackgroundColors();

  /// The game joins the editor to render mode through these two.
  std::function<void(std::shared_ptr<BlockScene> document)> SetRenderScene;
  std::function<UIElementPtr()> MakeBackgroundOptions;

  /// Flipped by a key. The meshes are shaded the same either way.
  bool DoAmbientOcclusion = true;

 private:
  void FinishStart();
  void ShowNewDocument();

  // The steps of a frame, in RavadoveFrame.cpp

  void CheckForAutoSavedModel();
  void UpdateAutoSave();
  void ShowAutoSaveError(const std::exception& error);
  void FollowToolChange();
  void ShowBackgroundColor();
  void SyncCamera();
  void HandleInput(KelInputManager& input, float secondsElapsed);
  void HandleScreenCommands(KelInputManager& input);
  void HandleModelCommands(KelInputManager& input);
  void HandlePaletteCommands(KelInputManager& input);
  void Zoom(const KelInputManager& input, float secondsElapsed);
  void CenterOnCursor();
  void ShowImageInfo();

  Workspace workspace;
  AutoSave autoSave;
  EditorPanels panels{*this};
  const std::shared_ptr<CameraDragArea> cameraDragArea;
  const std::shared_ptr<ColorPicker> colorPicker;
  DrawTool drawTool{*this};
  SelectTool selectTool{*this};
  MainMenu mainMenu{*this};
  CommandMenus commandMenus{*this};
  PaletteCommands paletteCommands{*this};
  /// Only on a device with an upper screen.
  std::optional<SecondaryDisplay> secondaryDisplay;
  const std::shared_ptr<KelScene3D> scene;

  EToolMode lastToolMode = EToolMode::Draw;
  bool needAutoSaveCheck = false;
  bool showingAutoSaveError = false;
};

}  // namespace Carvex
