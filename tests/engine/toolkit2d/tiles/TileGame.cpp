/*
 * Sets up a small game around a sample tile editor, for tests that drive it like a user.
 * TileEditorGame loads the art and registers two states, the editor and a title screen that leads
 * back to it. SampleTileEditor turns button clicks into tools and commands and touches into
 * painted, selected or pasted cells; CreateLevel and Load both hand their result to UseLevel,
 * which swaps the level in. TileEditorFixture starts the game, converts cells to screen points and
 * copies the layers for comparison.
 */
#include "TileGame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TileArt.h"
#include "engine/core/content/ImageManifest.h"
#include "engine/core/scene/KelPixelScene.h"
#include "engine/draw/KelFont.h"
#include "engine/draw/KelImage.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/storage/Stream.h"
#include "engine/toolkit2d/tiles/NewResizeLevelPopup.h"
#include "engine/toolkit2d/tiles/TileContext.h"
#include "engine/toolkit2d/tiles/TileLayer.h"
#include "engine/toolkit2d/tiles/TileMiniMap.h"
#include "engine/toolkit2d/tiles/TileSelector.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/toolkit2d/tiles/TriggerList.h"
#include "engine/ui/WidgetDefaults.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/layout/Stacks.h"
#include "math/Convert.h"

namespace Testing {

using namespace Kelvane;

namespace {

// LoadContent registers the states under these names, and the Edit and Leave buttons switch by
// them.
constexpr const char* kEditorState = "TileEditor";
constexpr const char* kTitleState = "Title";

/// Where the editor is left for, and from where it is opened again.
class TitleState : public PopupGameState {
 public:
  TitleState() {
    const auto dock = std::make_shared<Dock>();
    dock->Add<TextTouchButton>("Edit", "Edit level")->AlignCenter();
    SetElement(dock);
  }

  void Update(float secondsElapsed) override {
    PopupGameState::Update(secondsElapsed);
    if (KelInputManager::Instance->WasClicked("Edit"))
      KelGame::Instance->SetGameState(kEditorState);
  }
};

// Fills in the description only; the layer still needs Initialize before it has cells. An empty
// set name is for layers whose set UseLevel assigns.
std::shared_ptr<TileLayer> MakeLayer(const char* name, ETileLayerType type, const char* setName,
                                     float depth) {
  auto layer = std::make_shared<TileLayer>();
  layer->Name = name;
  layer->LayerType = type;
  layer->TileSetName = setName;
  layer->Depth = depth;
  return layer;
}

}  // namespace

SampleTileEditor::SampleTileEditor() {
  // Inside this class TileContext also names a member, so the type needs its namespace here.
  // Before ::, as in the calls below, only types and namespaces are looked up, and the short name
  // works.
  auto context = std::make_shared<Kelvane::TileContext>();
  context->TileSize = TileSize;
  context->Scale = 2;
  SetTileContext(context);

  // Layers find their set through the name given here, so it has to match the names in CreateLevel
  // and the default passed to Load.
  TileContext::AddTileSet(
      "Terrain", std::make_shared<TileSet>(TileArt::MakeTileSetImage(16, 16, TileSize), context));
  TileContext::AddTileSet(
      "Walls",
      std::make_shared<TileSet>(
          TileSet::GenerateColorTileImage({KelColor::Red, KelColor::Blue}, TileSize), context));
  TriggerList<TriggerType> triggerList;
  triggerList.AddEntry("DR", 1, std::make_shared<TriggerType>());
  triggerList.AddEntry("KY", 2, std::make_shared<TriggerType>());
  triggers = triggerList.GetValues();
  // The trigger and gradient sets are not registered by name. They stay in members so that
  // UseLevel can hand them to each new level, which is why they must exist before CreateLevel
  // runs.
  triggerSet = std::make_shared<TileSet>(triggers, context);
  gradientSet = std::make_shared<TileSet>(TileSet::GenerateGradientImage(16, TileSize), context);

  TileSelector = std::make_shared<Kelvane::TileSelector>();
  TileSelector->SetAlignment(EHorizontalAlignment::Right, EVerticalAlignment::Top);
  TileSelector->SetPadding(KelUI::DefaultScale * 4, KelUI::DefaultScale * 4);
  TileSelector->BackgroundColor = KelColor(0, 0, 0, 200);
  // The mini map's fixed size is the map's, so the margin goes round it.
  const auto corner = outerDock->Add<UIElementWrapper>();
  corner->SetAlignment(EHorizontalAlignment::Right, EVerticalAlignment::Bottom);
  corner->SetPadding(KelUI::DefaultScale * 4, KelUI::DefaultScale * 4);
  MiniMap = corner->MakeChild<TileMiniMap>();
  MiniMap->BackgroundColor = KelColor(20, 20, 20);
  MiniMap->SetScale(2);
  outerDock->Add(TileSelector);
  AddButtons();
  CreateLevel(48, 32);
  // The level made for the start counts as a call too, so the counter is cleared to show only
  // later ones.
  CreateCalls = 0;
}

void SampleTileEditor::AddButtons() {
  const auto column = std::make_shared<VerticalStack>();
  column->ChildSpacing = KelUI::DefaultScale;
  // Each name is also what HandleInput asks for in WasClicked, so a change here needs the same
  // change there.
  for (const char* name : {"Paint", "Select", "Cut", "Copy", "Paste", "Undo", "Redo", "Layer",
                           "Resize", "Save", "Load", "Leave"}) {
    column->Add<TextTouchButton>(name)->HorizontalAlignment = EHorizontalAlignment::Stretch;
  }
  AddUpperLeftPanel(column);
}

// An index out of range throws; a negative one turns into a huge unsigned number and throws as
// well.
std::shared_ptr<TileLayer> SampleTileEditor::Layer(int index) const {
  return GetEditLayers().at(static_cast<std::size_t>(index));
}

// Replaces the level with an empty one of the given size, keeping the current scale if there is a
// context already. The layers' order fixes their indices, 0 for the ground up to 3 for the light,
// and the tests and the Layer button rely on it.
void SampleTileEditor::CreateLevel(int width, int height) {
  ++CreateCalls;
  auto context = std::make_shared<Kelvane::TileContext>();
  context->TileSize = TileSize;
  context->NumTilesX = width;
  context->NumTilesY = height;
  context->Scale = TileContext ? TileContext->Scale : 2;
  std::vector<std::shared_ptr<TileLayer>> layers = {
      MakeLayer("Ground", ETileLayerType::Decoration, "Terrain", 0.9f),
      MakeLayer("Walls", ETileLayerType::Collision, "Walls", 0.8f),
      MakeLayer("Triggers", ETileLayerType::Trigger, "", 0.7f),
      MakeLayer("Light", ETileLayerType::Gradient, "", 0.6f)};
  layers[0]->IsBaseLayer = true;
  for (const auto& layer : layers) layer->Initialize("Terrain", context);
  UseLevel(context, std::move(layers));
}

// The one way in for a whole level, used by CreateLevel and Load. Context and layers must belong
// together, as both replace the current ones.
void SampleTileEditor::UseLevel(std::shared_ptr<Kelvane::TileContext> context,
                                std::vector<std::shared_ptr<TileLayer>> layers) {
  for (const auto& layer : layers) {
    // Loaded layers come without these two sets, just as new ones do, so they are assigned here
    // for both.
    if (layer->LayerType == ETileLayerType::Trigger) layer->TileSet = triggerSet;
    if (layer->LayerType == ETileLayerType::Gradient) layer->TileSet = gradientSet;
  }
  SetTileContext(std::move(context));
  SetEditLayers(std::move(layers));
  // Undo entries name a layer and a cell by number, so old ones would write into the new level.
  GetUndoHistory()->ClearUndo();
  ClearDirty();
  ClearSelectionRectangle();
  UpdateContext();
}

// Counts the call for the tests and leaves the work to the base class.
void SampleTileEditor::ResizeLevel(int width, int height) {
  ++ResizeCalls;
  TileLevelEditor::ResizeLevel(width, height);
}

void SampleTileEditor::HandleInput() {
  // While a popup is open, clicks belong to it, so a button of the editor must not act as well.
  if (GetPopupCount() > 0 || !KelInputManager::Instance) return;
  KelInputManager& input = *KelInputManager::Instance;
  // Undo and redo change cells without going through Paint, which otherwise keeps the mini map
  // current, so the whole map is redrawn when they did something.
  const auto refreshMap = [this] {
    if (MiniMap) MiniMap->UpdateMapImage();
  };
  if (input.WasClicked("Paint")) EditMode = Mode::Paint;
  if (input.WasClicked("Select")) EditMode = Mode::Select;
  if (input.WasClicked("Paste")) EditMode = Mode::Paste;
  if (input.WasClicked("Cut")) CutSelection();
  if (input.WasClicked("Copy")) CopySelection();
  if (input.WasClicked("Undo") && GetUndoHistory()->Undo()) refreshMap();
  if (input.WasClicked("Redo") && GetUndoHistory()->Redo()) refreshMap();
  if (input.WasClicked("Layer")) {
    // Wraps round after the last layer: with four layers, (3 + 1) % 4 = 0. The level needs at
    // least one layer for the remainder.
    SetEditLayer((EditLayerPos + 1) % static_cast<int>(GetEditLayers().size()));
    SetInfoText(GetEditLayer()->Name);
  }
  if (input.WasClicked("Resize")) {
    ShowPopup(std::make_shared<NewResizeLevelPopup>(true, TileContext->NumTilesX,
                                                    TileContext->NumTilesY));
  }
  if (input.WasClicked("Save")) Save();
  if (input.WasClicked("Load")) Load();
  if (input.WasClicked("Leave")) KelGame::Instance->SetGameState(kTitleState);
}

bool SampleTileEditor::HandleTouch(const KelTouch& scaledTouch, const KelTouch& /*originalTouch*/) {
  // The scaled position is in cells. Rounding down rather than towards zero puts -0.5 into cell
  // -1, outside the level, instead of cell 0.
  const Point cell(FloorToInt(scaledTouch.Position.X), FloorToInt(scaledTouch.Position.Y));
  const EKelTouchState state = scaledTouch.TouchState;
  switch (EditMode) {
    case Mode::Paint:
      // Runs once for each press, not for each cell, so the entries that Paint adds during a
      // stroke all follow a single BeginUndo.
      if (state == EKelTouchState::Pressed) GetUndoHistory()->BeginUndo();
      if (!scaledTouch.HasEnded()) Paint(cell.X, cell.Y);
      break;
    case Mode::Select:
      if (state == EKelTouchState::Pressed) selectionStart = cell;
      // The rectangle follows the drag, and min and abs let it go in any direction. Both end cells
      // count, hence the + 1: from (23, 12) back to (21, 10) gives (21, 10) with size 3 × 3.
      if (state != EKelTouchState::Invalid) {
        SetSelectionRectangle(
            {std::min(selectionStart.X, cell.X), std::min(selectionStart.Y, cell.Y),
             std::abs(cell.X - selectionStart.X) + 1, std::abs(cell.Y - selectionStart.Y) + 1});
      }
      break;
    case Mode::Paste:
      // Waiting for the release gives one paste for a tap, however many touches come before.
      if (state == EKelTouchState::Released) AnchorPaste(cell.X, cell.Y, false);
      break;
  }
  return true;
}

void SampleTileEditor::Paint(int x, int y) {
  const auto layer = GetEditLayer();
  // A drag may leave the level, so cells outside it are skipped. The check also keeps x and y from
  // being negative before they are cast to unsigned below.
  if (!layer || !layer->GetTiles().Contains(x, y)) return;
  const auto value = static_cast<std::uint8_t>(GetDrawTile());
  const std::uint8_t old = layer->GetTile(x, y);
  // A drag reports the same cell several times; stopping here keeps repeats from adding undo
  // entries that change nothing.
  if (old == value) return;
  // The entry carries the old value, read before SetTile overwrites it, since that is what undo
  // puts back.
  GetUndoHistory()->AddUndo({static_cast<std::uint8_t>(EditLayerPos), static_cast<std::uint16_t>(x),
                             static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), old});
  layer->SetTile(x, y, value);
  if (MiniMap) {
    // Only one cell changed, so just its part of the map is brought up to date.
    MiniMap->UpdateMapImage(x, y);
    MiniMap->UpdateImageData();
  }
}

void SampleTileEditor::Save() {
  TileLevel level{.Name = "Sample",
                  .TileContext = TileContext,
                  .BackgroundColor = KelColor::Black,
                  .TileLayers = GetEditLayers()};
  // The text is complete before the file is opened, so a level that fails to turn into text does
  // not touch the earlier save.
  const std::string text = level.Save();
  const auto stream = KelGame::Instance->OpenSaveFile(LevelFile, false, true);
  stream->Write(text);
  stream->Close();
  // Reached only after writing and closing went through; an exception on the way leaves the level
  // marked as changed.
  ClearDirty();
  SetInfoText("Saved");
}

bool SampleTileEditor::Load() {
  try {
    const auto stream = KelGame::Instance->OpenSaveFile(LevelFile, true, false);
    TileLevel level = TileLevel::Load(stream->ReadAllText(), LevelFile, "Terrain");
    // The level is swapped in only once the whole file has been read. A missing or bad file throws
    // before this, so the current level stays, a popup shows the error and the result is false.
    UseLevel(level.TileContext, level.TileLayers);
    return true;
  } catch (const std::exception& error) {
    ShowFileErrorPopup(error);
    return false;
  }
}

TileEditorGame::TileEditorGame(int width, int height) : KelGame2D(width, height) {
  // The app's art, which this editor borrows, is drawn for a pixel scale of 1.
  PixelScale = 1;
  KelUI::DefaultScale = 2;
}

void TileEditorGame::LoadContent() {
  KelGame2D::LoadContent();
  BackgroundColor = KelColor(30, 34, 44);
  LoadImageManifest(DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
  SetSingleWhitePixelImage(GetImage("SingleWhitePixel"));
  AddScaledFont("MainFont", "04b25", 1);
  DefaultFont = AddFont("UnscaledFont", GetFont("MainFont"));
  SetWidgetDefaults(*this);
  InputManager->AddDefaultMappings();
  AddSound("MenuSelect");
  AddSound("MenuBack");

  // The outlines and the small font are made here and registered by name, before the editor that
  // uses this game's art is built.
  AddImage("MiniMapOutline", TileArt::MakeOutlineImage(KelColor::Yellow));
  AddImage("SelectionOutline", TileArt::MakeOutlineImage(KelColor::White));
  AddFont("SmallFont", TileArt::MakeSmallFont());

  Editor = std::make_shared<SampleTileEditor>();
  AddGameState(kEditorState, Editor);
  AddGameState(kTitleState, std::make_shared<TitleState>());
  // Both states have to be registered before one of them is chosen.
  SetGameState(kEditorState);
}

// Size has to be set in the options first, as StartGame builds the game from them.
void TileEditorFixture::Restart(int width, int height) {
  Options.Width = width;
  Options.Height = height;
  StartGame<TileEditorGame>();
  Settle();
  // If loading failed, the editor is null, and the message then carries the errors the device
  // collected.
  ASSERT_NE(Game().Editor, nullptr) << testing::PrintToString(GetDevice().TakeErrors());
}

void TileEditorFixture::TearDown() { StopGame(); }

// The way back from a cell to the screen, for taps and drags. With tiles of 8 at scale 2 a cell is
// 16 wide, so column 20 has its centre at 20.5 * 16 = 328, less the camera position.
Vector2 TileEditorFixture::CellCenter(int x, int y) const {
  const auto& context = *Editor().TileContext;
  const float cell = static_cast<float>(context.TileSize * context.Scale);
  return {(static_cast<float>(x) + 0.5f) * cell - Editor().Scene->CameraX,
          (static_cast<float>(y) + 0.5f) * cell - Editor().Scene->CameraY};
}

std::vector<TileGrid> TileEditorFixture::Cells() const {
  std::vector<TileGrid> cells;
  // The tests compare these snapshots with later ones, so they count on a copied grid not sharing
  // its cells with the layer.
  for (const auto& layer : Editor().GetEditLayers()) cells.push_back(layer->GetTiles());
  return cells;
}

}  // namespace Testing
