#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KelGame2D.h"
#include "engine/toolkit2d/tiles/TileGrid.h"
#include "engine/toolkit2d/tiles/TileLevelEditor.h"
#include "math/Point.h"
#include "support/ui/UIDriver.h"

namespace Kelvane {
class TileLayer;
class TileSet;
class TriggerType;
}  // namespace Kelvane

namespace Testing {

/// A small level editor of the kind a 2D game builds on the tile editor: a base layer, a collision
/// layer, a trigger layer and a gradient layer, with a mini map, a tile selector and buttons.
class SampleTileEditor : public Kelvane::TileLevelEditor {
 public:
  enum class Mode { Paint, Select, Paste };

  static constexpr int TileSize = 8;
  static constexpr const char* LevelFile = "Level.xml";

  SampleTileEditor();

  /// Empty layers of that size.
  void CreateLevel(int width, int height) override;
  void CancelCreateLevel() override { ++CancelCalls; }
  void ResizeLevel(int width, int height) override;
  void HandleInput() override;
  bool HandleTouch(const Kelvane::KelTouch& scaledTouch,
                   const Kelvane::KelTouch& originalTouch) override;
  void Save() override;
  /// Reads `LevelFile`; a bad file shows its error and leaves the level as it was.
  bool Load();

  std::shared_ptr<Kelvane::TileLayer> Layer(int index) const;

  Mode EditMode = Mode::Paint;
  int CreateCalls = 0;
  int ResizeCalls = 0;
  int CancelCalls = 0;

 private:
  void UseLevel(std::shared_ptr<Kelvane::TileContext> context,
                std::vector<std::shared_ptr<Kelvane::TileLayer>> layers);
  void Paint(int x, int y);
  void AddButtons();

  std::vector<std::shared_ptr<Kelvane::TriggerType>> triggers;
  std::shared_ptr<Kelvane::TileSet> triggerSet;
  std::shared_ptr<Kelvane::TileSet> gradientSet;
  Kelvane::Point selectionStart;
};

/// The 2D game that runs the editor, with its own outline images and the font "SmallFont".
class TileEditorGame : public Kelvane::KelGame2D {
 public:
  TileEditorGame(int width, int height);
  void LoadContent() override;

  std::shared_ptr<SampleTileEditor> Editor;
};

/// Starts the game on the off-screen device in the editor.
class TileEditorFixture : public UIDriver {
 public:
  void SetUp() override { Restart(); }
  void TearDown() override;
  /// Starts afresh on a screen of this size.
  void Restart(int width = 1280, int height = 720);

  TileEditorGame& Game() const { return static_cast<TileEditorGame&>(GetGame()); }
  SampleTileEditor& Editor() const { return *Game().Editor; }
  /// The centre of a cell on the screen.
  Vector2 CellCenter(int x, int y) const;
  /// Every layer's cells, to compare with after undoing.
  std::vector<Kelvane::TileGrid> Cells() const;
};

}  // namespace Testing
