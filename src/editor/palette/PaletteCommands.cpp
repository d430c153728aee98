/*
 * Carries out the commands of the colour palette: adding, changing, deleting, sorting, loading and
 * exporting colours, and opening the material popups. A command that edits colours changes the
 * model's palette first, then brings the palette interface into line with it, and finally has the
 * workspace update the model. Commands that renumber existing colours also clear the undo history.
 * The selected index belongs to the palette interface and is read afresh through `Selected`, so it
 * has to be put back in range when the palette shrinks.
 */
#include "editor/palette/PaletteCommands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/context/Prompts.h"
#include "editor/files/FileSelectors.h"
#include "editor/palette/MaterialEditor.h"
#include "editor/palette/MaterialListDisplay.h"
#include "editor/palette/PaletteEdits.h"
#include "editor/palette/PaletteFile.h"
#include "engine/core/KelGame.h"
#include "engine/storage/StorageServices.h"
#include "engine/ui/pickers/ColorPicker.h"
#include "engine/ui/pickers/PaletteInterface.h"
#include "engine/ui/states/EditorGameState.h"

namespace Carvex {
namespace {

constexpr const char* kLastColorText = "The last remaining color\ncannot be deleted.";
constexpr const char* kColorInUseText =
    "This color is currently being used\nin the model.\n\nAre you sure you want to delete it?";
constexpr const char* kPaletteFullText =
    "The palette is full: a model can use\nat most 255 colors.";
constexpr const char* kNoRoomToMergeText =
    "There is not enough room in the color palette\nto add the colors of this palette.";
constexpr const char* kLoadErrorText = "An error occurred while loading the Palette.";

}  // namespace

// One list serves each opening of the popup; its buttons are made later, in `SelectMaterial`.
PaletteCommands::PaletteCommands(EditorContext& context)
    : context(context), materialList(std::make_shared<MaterialListDisplay>(context)) {
  materialList->AlignCenter();
}

int PaletteCommands::Selected() { return context.GetPaletteInterface().SelectedColorIndex; }

void PaletteCommands::ShowPalette(int index) {
  PaletteInterface& palette = context.GetPaletteInterface();
  // The colours go in before the selection, because the index may exist just in the new palette,
  // as when a colour was added.
  palette.SetColors(Model().Palette.Share(), /*preserveIndex=*/true);
  palette.SelectColorIndex(index);
}

void PaletteCommands::AddColor(KelColor color) {
  if (!AppendColor(Model(), color)) {
    context.GetScreen().ShowContinuePopup(kPaletteFullText);
    return;
  }
  // The new colour sits at the end: in a palette that now has 12 colours it is index 11.
  ShowPalette(static_cast<int>(Model().Palette.size()) - 1);
  context.GetWorkspace().UpdateModel();
}

// Overwrites the entry in place. No cell changes its number, so the undo history can stay, unlike
// after a deletion or a move.
void PaletteCommands::SetColor(KelColor color) {
  Model().Palette[Selected()] = color;
  context.GetPaletteInterface().UpdateColorImage();
  context.GetWorkspace().UpdateModel();
  context.GetWorkspace().UpdateCopyModel();
}

void PaletteCommands::ShowColorPicker(bool addMode) {
  // Said before the picker opens: a popup shown on its "Select" would close with it.
  if (addMode && Model().Palette.size() >= MaxPaletteColors) {
    context.GetScreen().ShowContinuePopup(kPaletteFullText);
    return;
  }
  ColorPicker& picker = *context.GetColorPicker();
  picker.SetColor(Model().Palette[Selected()]);
  // The picker is reused, so its action is set at each opening; otherwise the mode of the previous
  // opening would apply.
  picker.FinishAction = [this, addMode](KelColor color) {
    if (addMode) {
      AddColor(color);
    } else {
      SetColor(color);
    }
  };
  context.GetScreen().ShowPopupWithOutline(context.GetColorPicker());
}

void PaletteCommands::DeleteColor(bool force, bool keepLastColor, bool updateModel) {
  // A palette is never left empty, whatever `keepLastColor` says.
  if (Model().Palette.size() <= 1) {
    context.GetScreen().ShowContinuePopup(kLastColorText);
    return;
  }
  const int selected = Selected();
  // A colour in use is not deleted on this call. "Yes" calls the method again with `force` set,
  // which skips this question, and with `updateModel` true, because the first caller has long
  // returned.
  if (!force && FindUsedColors(Model()).at(selected)) {
    AskYesNo(context.GetScreen(), kColorInUseText,
             [this, keepLastColor] { DeleteColor(true, keepLastColor, true); });
    return;
  }

  Workspace& workspace = context.GetWorkspace();
  // Deleting shifts the later colours down by one, so steps recorded under the old numbers are
  // dropped.
  workspace.ClearUndo();
  RemoveColor(Model(), selected);
  // The selection stays at its place, now held by the next colour, unless the last one went:
  // deleting index 4 of 5 gives min(4, 3) = 3.
  ShowPalette(std::min(selected, static_cast<int>(Model().Palette.size()) - 1));
  if (updateModel) workspace.UpdateModel();
}

void PaletteCommands::DeleteUnusedColors(bool keepLastColor) {
  Workspace& workspace = context.GetWorkspace();
  const UnusedColorRemoval removal = RemoveUnusedColors(Model());
  if (!removal.Removed.empty()) {
    workspace.ClearUndo();
    // Where deleting them one by one, each at its place less the ones before, would leave it.
    const int count = static_cast<int>(removal.Removed.size());
    // Relies on `Removed` being in ascending order. For {2, 5, 6} in a palette of 7, single
    // deletions would happen at 2, 4 and 4, and 6 - (3 - 1) gives that 4. Four colours remain, so
    // the line below selects 3.
    const int last = removal.KeptLastColor ? 0 : removal.Removed.back() - (count - 1);
    ShowPalette(std::min(last, static_cast<int>(Model().Palette.size()) - 1));
  }
  if (removal.KeptLastColor && keepLastColor) context.GetScreen().ShowContinuePopup(kLastColorText);
  workspace.UpdateModel();
}

void PaletteCommands::MoveColor(int from, int to) {
  // Returns early so that a move to the same place does not cost the undo history.
  if (from == to) return;
  Workspace& workspace = context.GetWorkspace();
  // The namespace is needed: inside the class the plain name finds this method, which hides the
  // free function.
  Carvex::MoveColor(Model(), from, to);
  workspace.ClearUndo();
  ShowPalette(to);
  workspace.UpdateModel();
}

void PaletteCommands::SortColorsByHSV() {
  Workspace& workspace = context.GetWorkspace();
  workspace.ClearUndo();
  const std::vector<int> inverse = Carvex::SortColorsByHSV(Model());
  context.GetPaletteInterface().SetColors(Model().Palette.Share());
  // Between the sort and this call the cells still hold numbers for the old order, so the model
  // must not be updated before it.
  UpdateColors(Model(), inverse);
  workspace.UpdateModel();
}

void PaletteCommands::UpdateColors(BlockModel& model, std::span<const int> inverseIndices) {
  Carvex::UpdateColors(model, inverseIndices);
}

// The selector is given its header, mode and action before it is pushed onto the screen.
void PaletteCommands::OpenSelector(const std::string& header, bool saveMode,
                                   std::function<void(const std::string& path)> fileAction) {
  PrepareSelector<PaletteSelector>(header, saveMode, std::move(fileAction));
  PushSelector<PaletteSelector>();
}

void PaletteCommands::ExportPalette() {
  OpenSelector("Export Palette", /*saveMode=*/true,
               [this](const std::string& path) { ExportPaletteWithOverwriteCheck(path); });
}

// Middle step of an export: the selector supplies the path, this asks about an existing file, and
// the overload with a path writes. The path is captured by copy, since the answer may come after
// this call has returned.
void PaletteCommands::ExportPaletteWithOverwriteCheck(const std::string& path) {
  WriteWithOverwriteCheck(context.GetScreen(), path, [this, path] { ExportPalette(path); });
}

void PaletteCommands::ExportPalette(const std::string& path) {
  TryFileOperation(context.GetScreen(), [&] {
    WritePaletteFile(StorageServices::RequireManager(), path, Model().Palette.Span());
  });
}

void PaletteCommands::LoadPaletteWithMerge() {
  OpenSelector("Load Palette", /*saveMode=*/false,
               [this](const std::string& path) { LoadPalette(path, /*mergeExisting=*/true); });
}

void PaletteCommands::LoadPalette() {
  OpenSelector("Load Palette", /*saveMode=*/false,
               [this](const std::string& path) { LoadPalette(path, /*mergeExisting=*/false); });
}

void PaletteCommands::LoadPalette(const std::string& path, bool mergeExisting) {
  std::vector<KelColor> colors;
  // Reads into a local list first, so a file that fails to load leaves the model's palette alone.
  // The details go to the debug log and the user sees a general message.
  try {
    colors = ReadPaletteFile(StorageServices::RequireManager(), path);
  } catch (const std::exception& error) {
    KelGame::Debug(error.what());
    context.GetScreen().ShowContinuePopup(kLoadErrorText);
    return;
  }

  Workspace& workspace = context.GetWorkspace();
  if (mergeExisting) {
    // Dropping the unused colours renumbers cells.
    const std::vector<bool> used = FindUsedColors(Model());
    const bool dropsColors = std::ranges::find(used, false) != used.end();
    // When there is no room, this leaves before the undo history is cleared or the model updated.
    if (!MergeColors(Model(), colors)) {
      context.GetScreen().ShowContinuePopup(kNoRoomToMergeText);
      return;
    }
    if (dropsColors) workspace.ClearUndo();
  } else {
    ReplacePalette(Model(), colors);
  }
  context.GetPaletteInterface().SetColors(Model().Palette.Share());
  workspace.UpdateModel();
}

void PaletteCommands::SelectMaterial() {
  BlockModel& model = Model();
  // A model without materials gets the default set first, so that the list has something to offer.
  if (model.Materials.empty()) {
    context.GetWorkspace().SetModelMaterials(RenderMaterial::CreateDefaultMaterials());
  }
  // Rebuilt at each opening, because the selected colour, and with it the pressed button, may have
  // changed.
  materialList->SetMaterials(model.Materials.Span());
  context.GetScreen().ShowPopup(materialList);
}

void PaletteCommands::EditMaterial() {
  const BlockModel& model = Model();
  const auto index = static_cast<std::size_t>(Selected());
  // Material numbers start at 1 and a missing entry counts as 0, none. Number 3 therefore opens
  // the editor on `Materials[2]`.
  const std::uint8_t number =
      index < model.PaletteMaterials.size() ? model.PaletteMaterials[index] : 0;
  if (number == 0) {
    context.GetScreen().ShowContinuePopup("No material is set for the current color.");
    return;
  }
  context.GetScreen().ShowPopup(
      std::make_shared<MaterialEditor>(context, materialList, number - 1));
}

}  // namespace Carvex
