#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "editor/context/EditorContext.h"

namespace Carvex {

class MaterialListDisplay;

/// The editor's palette and material commands: what the colour menu, the palette menu, the colour
/// picker, the palette grid and the palette selector ask for. Each works on the model through
/// `PaletteEdits` and then brings the palette grid, the mesh and the history up to date.
///
/// The selected colour s is the palette grid's selection.
class PaletteCommands {
 public:
  /// Needs only the screen of the context.
  explicit PaletteCommands(EditorContext& context);
  PaletteCommands(const PaletteCommands&) = delete;
  PaletteCommands& operator=(const PaletteCommands&) = delete;

  // Colours

  /// Appends a colour and selects it; a full palette refuses with a popup.
  void AddColor(KelColor color);
  /// Replaces the selected colour, in every model that shares the palette.
  void SetColor(KelColor color);
  /// The shared colour picker on the selected colour, adding or replacing.
  void ShowColorPicker(bool addMode);

  /// Without `force`, a colour that some cell uses is deleted only after a "Yes"; its cells take
  /// the colour before it. The only colour is never deleted. The history is cleared only when a
  /// colour goes.
  void DeleteColor(bool force, bool keepLastColor, bool updateModel);
  /// With `keepLastColor`, says so when the last unused colour had to stay.
  void DeleteUnusedColors(bool keepLastColor);
  void MoveColor(int from, int to);
  void SortColorsByHSV();
  /// Every filled cell v becomes inverseIndices[v − 1] + 1.
  static void UpdateColors(BlockModel& model, std::span<const int> inverseIndices);

  // Palette files, in the selector's folder

  void ExportPalette();
  void ExportPaletteWithOverwriteCheck(const std::string& path);
  /// Shows the file-error popup when the write fails.
  void ExportPalette(const std::string& path);
  /// Through the selector: merging or replacing.
  void LoadPaletteWithMerge();
  void LoadPalette();
  /// Merging keeps every colour that a cell uses, at its place, and appends the file's new colours;
  /// replacing, for an empty model, takes the file's colours and unassigns every material.
  void LoadPalette(const std::string& path, bool mergeExisting);

  // Materials

  /// Gives a model without materials the stock ones, and shows the list of them.
  void SelectMaterial();
  /// The material editor on the selected colour's material.
  void EditMaterial();
  const std::shared_ptr<MaterialListDisplay>& GetMaterialListDisplay() const {
    return materialList;
  }

 private:
  BlockModel& Model() { return context.GetWorkspace().GetModel(); }
  int Selected();
  /// Shows the model's new palette arrays in the grid and selects `index`, running its action.
  void ShowPalette(int index);
  void OpenSelector(const std::string& header, bool saveMode,
                    std::function<void(const std::string& path)> fileAction);

  EditorContext& context;
  const std::shared_ptr<MaterialListDisplay> materialList;
};

}  // namespace Carvex
