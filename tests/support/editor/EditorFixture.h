#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/edit/Workspace.h"
#include "support/ui/UIDriver.h"

namespace Carvex {
class Ravadove;
}

namespace Testing {

/// Runs the real editor off screen. Choose the device in `Options` (store, touch, size, density),
/// then call `StartEditor`. Calling it again is a restart on the same data folder.
class EditorFixture : public UIDriver {
 public:
  using Cell = Quendra::Cell;

  /// Leaves the editor ready for input, or asking about an auto-saved model.
  void StartEditor();
  /// Stops after the first frame: on a first run, at the welcome.
  void Launch();

  Carvex::Ravadove& GetEditor() const;
  Carvex::Workspace& GetWorkspace() const;
  Quendra::BlockModel& GetModel() const { return GetWorkspace().GetModel(); }
  int GetPopupCount() const;
  /// What the info line says, or nothing once it has faded.
  std::string GetInfoText() const;
  /// How many files have been handed to the share service so far.
  int CountShares();

  /// Starts an empty model with the default palette, and looks at all of it from above, front and
  /// left: the faces towards +y, -z and -x show.
  void NewModel(Cell size);
  /// Writes into the model without a step of the history.
  void SetBlocks(Cell min, Cell max, std::uint8_t value);
  void SetBlock(Cell cell, std::uint8_t value) { SetBlocks(cell, cell, value); }
  int CountBlocks() const;
  std::uint8_t BlockAt(Cell cell) const { return GetModel().GetBlock(cell); }

  Vector2 ScreenPointOf(Kelvane::Vector3 worldPosition) const;
  /// The middle of the cell's face that looks towards `normal`.
  Vector2 ScreenPointOf(Cell cell, Cell normal = {0, 1, 0}) const;
  /// The point that picks the empty cell (x, 0, z).
  Vector2 FloorPoint(int x, int z) const { return ScreenPointOf({x, 0, z}, {0, -1, 0}); }
  Vector2 TopOf(Cell cell) const { return ScreenPointOf(cell, {0, 1, 0}); }
  /// Waits long enough that the next tap is not taken for the second of a double tap.
  void TapAlone(Vector2 position) {
    Tap(position);
    Wait(0.3f);
  }

  /// Taps buttons or menu entries in turn: `Choose({"ShowDiskMenu", "2x Model", "Continue"})`.
  void Choose(std::initializer_list<std::string_view> labels);
  void SelectColor(int index);

  /// Whether the content has the sample models. Copying them takes a frame each.
  bool WithSamples = false;

 private:
  TempFolder contentWithoutSamples;
};

}  // namespace Testing
