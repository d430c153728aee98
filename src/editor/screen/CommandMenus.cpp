/*
 * Builds the editor's command menus once, when the object is constructed, and shows them as popups
 * on request. Each entry's action captures this object and looks up the menu it leads to only when
 * it runs, so menus can refer to one another whatever their order of construction. Those captures
 * also tie the menus to this object's address and lifetime. Entries that depend on the platform or
 * on what the editor can do are settled at construction and do not change later. The swatch above
 * the colour menu is the exception: it is made anew at each showing.
 */
#include "editor/screen/CommandMenus.h"

#include <fmt/format.h>

#include "editor/context/ToolRows.h"
#include "editor/screen/EditorSettings.h"
#include "editor/screen/HelpPages.h"
#include "editor/screen/MenuItems.h"
#include "editor/screen/Ravadove.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/layout/Stacks.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/ui/widgets/TextBlock.h"

namespace Carvex {
namespace {

using EditorSettings::CanExport;
using EditorSettings::CanRender;

bool IsHandheld() { return EditorSettings::IsStore(EAppStore::N3DS); }

}  // namespace

// The menus are built by their member initializers, which use the editor reference; it has to stay
// declared ahead of them.
CommandMenus::CommandMenus(Ravadove& editor) : editor(editor) {}

std::shared_ptr<GameMenu> CommandMenus::MakeNewModelMenu() {
  // The side is captured by value because the action runs long after this helper has returned. A
  // side of 16 asks for a 16x16x16 model.
  const auto cube = [this](const char* caption, int side) {
    return Closing(caption, [this, side] { editor.NewModelPopup({side, side, side}); });
  };
  return MakeMenu(editor, {
                              cube("Small (16x16x16)", 16),
                              cube("Medium (32x32x32)", 32),
                              cube("Large (64x64x64)", 64),
                              cube("X-Large (128x128x128)", 128),
                              Closing("Custom Size", [this] { editor.NewModel(); }),
                              Closing("Cancel"),
                          });
}

std::shared_ptr<GameMenu> CommandMenus::MakeDiskMenu() {
  // Only the caption differs on the handheld; both lead to the same menu, which leaves out its own
  // unsuitable entries.
  const char* exportCaption = IsHandheld() ? "Export Model to SD Card" : "Export/Import";
  return MakeMenu(
      editor, {
                  Closing("New Model", [this] { editor.ShowPopup(newModelMenu); }),
                  Closing("Save Model As", [this] { editor.SaveModelAs(); }),
                  Closing("Save Clipboard", [this] { editor.SaveSelection(); }),
                  Closing("Insert Model", [this] { editor.InsertModel(); }),
                  OnlyIf(CanExport(),
                         Closing(exportCaption, [this] { editor.ShowPopup(exportImportMenu); })),
                  Closing("Resize Model", [this] { editor.ResizeModel(); }),
                  Closing("2x Model", [this] { editor.Model2x(); }),
                  OnlyIf(IsHandheld(),
                         Closing("Background Colors", [this] { editor.EditBackgroundColors(); })),
                  Closing("Back"),
              });
}

std::shared_ptr<GameMenu> CommandMenus::MakeExportImportMenu() {
  // On the handheld this leaves the .omb and .vox exports and the way back. The menu itself is
  // reached from the disk menu, whose entry needs CanExport.
  const auto notOnHandheld = [](const char* caption, std::function<void()> action) {
    return OnlyIf(!IsHandheld(), Closing(caption, std::move(action)));
  };
  return MakeMenu(
      editor,
      {
          Closing("Export .omb (Ombrin)", [this] { editor.ExportModelOmb(); }),
          Closing("Export .vox (MagicaVoxel)", [this] { editor.ExportModelVox(); }),
          notOnHandheld("Export .fbx (AutoDesk)", [this] { editor.ExportModelFBX(); }),
          notOnHandheld("Export .ply (Polygon File Format)", [this] { editor.ExportModelPLY(); }),
          notOnHandheld("Import Model (.omb or .vox)", [this] { editor.ImportModel(); }),
          notOnHandheld("Import Png", [this] { editor.InsertPng(); }),
          Closing("Back", [this] { ShowDiskMenu(); }),
      });
}

std::shared_ptr<GameMenu> CommandMenus::MakeColorMenu() {
  // Materials show only in a render.
  return MakeMenu(
      editor,
      {
          Closing("Color Help", [this] { editor.ShowContinuePopup(HelpPages::MakeColorHelp()); }),
          Closing("New Color", [this] { editor.ShowColorPicker(/*addMode=*/true); }),
          Closing("Edit Color", [this] { editor.EditColor(); }),
          Closing("Delete Color", [this] { editor.DeleteColor(); }),
          OnlyIf(CanRender(),
                 std::make_shared<HelpMenuItem>(editor, "Materials Help", HelpPages::Materials)),
          OnlyIf(CanRender(), Closing("Set/Edit Material", [this] { editor.SelectMaterial(); })),
          Closing("Palette Options", [this] { editor.ShowPopup(paletteMenu); }),
          Closing("Back"),
      });
}

std::shared_ptr<GameMenu> CommandMenus::MakePaletteMenu() {
  // Back goes through ShowColorMenu rather than showing colorMenu directly, so the swatch returns
  // too and reflects a palette that these commands may have changed.
  return MakeMenu(editor,
                  {
                      Closing("Sort Colors", [this] { editor.SortColorsByHSV(); }),
                      Closing("Delete Unused Colors", [this] { editor.DeleteUnusedColors(); }),
                      Closing("Load Palette", [this] { editor.LoadPaletteWithMerge(); }),
                      Closing("Export Palette", [this] { editor.ExportPalette(); }),
                      Closing("Back", [this] { ShowColorMenu(); }),
                  });
}

// Draws a framed bar in the selected colour with the material's name centred in it.
UIElementPtr CommandMenus::MakeSwatch() const {
  const BlockModel& model = editor.GetModel();
  const std::uint8_t value = editor.GetSelectedValue();
  const RenderMaterial* material = model.FindMaterial(value);
  // Sizes are multiplied by the interface scale, so at a scale of 2 the bar is 40 high with a
  // padding of 4.
  const float unit = KelUI::DefaultScale;

  auto outline =
      std::make_shared<NinePatch>(KelUI::DefaultUnpressedNinePatch, /*drawCenter=*/false);
  outline->HorizontalAlignment = EHorizontalAlignment::Stretch;
  outline->Height = 20 * unit;
  // Values count from 1 and the palette from 0, so value 1 takes Palette[0]. The selected value
  // must not be 0 here.
  outline->BackgroundColor = model.Palette[value - 1];

  const auto inside = outline->MakeChild<UIElementWrapper>();
  inside->SetPadding(2 * unit, 2 * unit);
  inside->AlignStretch();
  // A colour without a material of its own gives a null pointer, and the text says so.
  inside->MakeChild<TextBlock>(material ? material->Name : "No Material")->AlignCenter();
  return outline;
}

void CommandMenus::ShowDiskMenu() { editor.ShowPopup(diskMenu); }

void CommandMenus::ShowColorMenu() {
  // A new stack for each showing, so the swatch has the colour and material selected now; the menu
  // beneath it is the same object every time. The handheld gets the menu without the swatch.
  const auto display = std::make_shared<VerticalStack>();
  display->AlignCenter();
  if (!IsHandheld()) display->Add(MakeSwatch());
  display->Add(MakeGap(2));
  display->Add(colorMenu);
  editor.ShowPopup(display);
}

}  // namespace Carvex
