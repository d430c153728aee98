/*
 * Builds the render quality panel and keeps it in step with the document. UpdateValues copies the
 * document into the editors; from then on HandleInput copies the editors back each frame and
 * restarts the render if the picture changed. UpdateValues therefore has to run before the first
 * HandleInput, or the editors' starting values would overwrite the document's. Presets only set
 * the editors and let that same path carry the values on, but the image height has no editor and
 * goes straight into the document through SetResolutionHeight.
 */
#include "editor/render/RenderOptionsDisplay.h"

#include <fmt/format.h>

#include <array>

#include "editor/context/MenuEntries.h"
#include "editor/render/BlockRendererInterface.h"
#include "editor/render/PanelParts.h"
#include "editor/render/RenderLimits.h"
#include "editor/render/RenderValueEditors.h"
#include "editor/screen/EditorSettings.h"
#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/ui/buttons/DialogButton.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/menus/GameMenu.h"
#include "engine/ui/widgets/TextBlock.h"
#include "engine/util/NumberText.h"
#include "host/Device.h"
#include "math/Convert.h"

namespace Carvex {

using EditorSettings::IsStore;

namespace {

const char* const kHelpText =
    "Render Quality:\n  How many samples are used to create the render.\n\nAmbient Distance:\n  "
    "How far to cast for ambient light.\n\nShadow Softness:\n  The size of the penumbra (fuzzy "
    "part)\n  of shadows.\n\nDepth of Field:\n  The amount of depth of field (blurred focus).\n  "
    "Tap a point on the screen to set the center of focus.";
// Begins with a blank line because ShowHelp appends it to the text above.
const char* const kDofHelpText =
    "\n\nDOF/AA Quality:\n  The sample quality for depth of field.\n  Also increases "
    "anti-aliasing.";
const char* const kResolutionHelpText =
    "\n\nRender Resolution:\n The resolution of the rendered image.";

/// 0: the height of the screen.
constexpr int kScreenHeight = 0;

// The bounds are in the editor's own units. For a quality editor these are samples per axis, so 4
// to 32 reads as 16 to 1024 samples.
template <typename Editor>
std::shared_ptr<Editor> MakeEditor(const std::string& label, float min, float max, bool isInt) {
  auto editor = std::make_shared<Editor>(label);
  editor->HorizontalAlignment = EHorizontalAlignment::Stretch;
  editor->MinValue = min;
  editor->MaxValue = max;
  editor->IntAlign = isInt;
  return editor;
}

}  // namespace

// One row of the preset menu, in the units of the editors: qualities are samples per axis, and a
// DepthOfField of 0.2 stands for an aperture of 0.02. Height is in pixels, or kScreenHeight.
struct RenderOptionsDisplay::Preset {
  const char* Name;
  int Quality;
  int AmbientDistance;
  int ShadowSoftness;
  float DepthOfField;
  int DofQuality;
  int Height;
};

namespace {

// Must match the rows in BuildMenus: more rows would not compile, and fewer would leave a zeroed
// entry with a null Name.
constexpr int kPresetCount = 7;

}  // namespace

RenderOptionsDisplay::RenderOptionsDisplay(BlockRendererInterface& screen) : screen(screen) {
  StylePanel(*this);

  ambientSamples = Add(MakeEditor<QualityLeftRightEditor>("Render Quality", 4, 32, true));
  aoDistance = Add(MakeEditor<LeftRightValueEditor>("Ambient Distance", 1, 100, true));
  shadowSoftness = Add(MakeEditor<LeftRightValueEditor>("Shadow Softness", 1, 100, true));
  aperture = Add(MakeEditor<LeftRightValueEditor>("Depth of Field", 0, 1, false));
  // Made even when it is not added to the panel, because CheckDOFQuality and ApplyPreset use it
  // regardless.
  dofQuality = MakeEditor<QualityLeftRightEditor>("DOF/AA Quality", 2, 32, true);
  if (!screen.DoShaderRender) Add(dofQuality);
  // Both editors run the same check, so the limit holds whether the one is raised or the other
  // lowered.
  ambientSamples->UpdateAction =
      dofQuality->UpdateAction = [this](float value) { CheckDOFQuality(value); };

  BuildResolutionRow();
  BuildButtonsRow();
  BuildMenus();
}

void RenderOptionsDisplay::BuildResolutionRow() {
  resolutionText = Add<HorizontalStack>();
  resolutionText->HorizontalAlignment = EHorizontalAlignment::Stretch;
  resolutionText->ChildSpacing = Units(5);
  resolutionLabel = resolutionText->Add<TextBlock>();
  resolutionLabel->VerticalAlignment = EVerticalAlignment::Center;
  // HandleInput asks for the click by this first name, so the two strings have to stay the same;
  // the buttons row works alike.
  const auto change = resolutionText->Add<TextTouchButton>("ChangeResolution", "Change Height");
  change->SetAlignment(EHorizontalAlignment::Right, EVerticalAlignment::Center);
  change->Greedy = true;
}

void RenderOptionsDisplay::BuildButtonsRow() {
  const auto row = Add<HorizontalStack>();
  row->MatchParentHorizontalAlignment = true;
  row->Greedy = true;
  row->ChildSpacing = Units(2);
  row->Add<DialogButton>("ShowPresets", "Presets")->VerticalAlignment = EVerticalAlignment::Stretch;
  row->Add<ImageTouchButton>("Help", "Help")->VerticalAlignment = EVerticalAlignment::Stretch;
}

void RenderOptionsDisplay::BuildMenus() {
  // On Wii U the screen-height presets become 720 here. Elsewhere they keep the marker, and
  // ApplyPreset looks up the screen's height when the preset is chosen.
  const int screenHeight = IsStore(EAppStore::WiiU) ? 720 : kScreenHeight;
  static constexpr std::array<Preset, kPresetCount> kPresets{{
      {"Quick Preview", 4, 1, 1, 0, 2, 480},
      {"Medium Quality", 8, 4, 50, 0, 2, 480},
      {"Medium Quality with DOF", 8, 4, 50, 0.2f, 4, 480},
      {"High Quality", 12, 10, 50, 0, 4, 720},
      {"High Quality with DOF", 12, 10, 50, 0.2f, 6, 720},
      {"Very High Quality", 16, 50, 50, 0, 4, kScreenHeight},
      {"Very High Quality with DOF", 16, 50, 50, 0.2f, 6, kScreenHeight},
  }};

  presetMenu = std::make_shared<GameMenu>();
  GameMenuItems presets;
  // Taken by value, since the table is constant and the height may be replaced. The action then
  // captures its own copy, which outlives the loop.
  for (Preset preset : kPresets) {
    if (preset.Height == kScreenHeight) preset.Height = screenHeight;
    presets.push_back(Closing(preset.Name, [this, preset] { ApplyPreset(preset); }));
  }
  // Without a back key, a touch would otherwise have to take a preset to leave the menu.
  presets.push_back(Closing("Cancel"));
  presetMenu->SetMenuItems(presets);
  presetMenu->ExitAction = screen.GetCloseAction();

  // On other platforms resolutionMenu stays null, which HandleInput tests before it shows it.
  if (!IsStore(EAppStore::WiiU)) return;
  resolutionMenu = std::make_shared<GameMenu>();
  GameMenuItems heights;
  for (const int height : {270, 480, 720, 1080}) {
    // 1080 is offered only when the device's screen is at least that high.
    if (height == 1080 && Host::Device::Get().ScreenHeight < 1080) continue;
    heights.push_back(
        Closing(fmt::format("{}", height), [this, height] { SetResolutionHeight(height); }));
  }
  resolutionMenu->SetMenuItems(heights);
  resolutionMenu->ExitAction = screen.GetCloseAction();
}

void RenderOptionsDisplay::ApplyPreset(const Preset& preset) {
  // The render quality goes before the DOF quality, so that a check run on the latter compares it
  // with the new limit. Coming from Quick Preview, a DOF quality of 6 would exceed the old limit
  // of 4, though it fits the new one of 16.
  ambientSamples->SetValue(static_cast<float>(preset.Quality));
  aoDistance->SetValue(static_cast<float>(preset.AmbientDistance));
  shadowSoftness->SetValue(static_cast<float>(preset.ShadowSoftness));
  aperture->SetValue(preset.DepthOfField);
  dofQuality->SetValue(static_cast<float>(preset.DofQuality));
  SetResolutionHeight(preset.Height == kScreenHeight ? Host::Device::Get().ScreenHeight
                                                     : preset.Height);
}

void RenderOptionsDisplay::UpdateValues() {
  const BlockScene& document = screen.GetDocument();
  const RenderSettings& settings = document.RenderSettings;
  ambientSamples->SetValue(static_cast<float>(settings.RenderAA));
  aoDistance->SetValue(settings.RenderMaxAODist);
  shadowSoftness->SetValue(document.Sun.Size);
  // The inverse of the division in TakeEditedValues: a stored 0.02 shows as 0.2.
  aperture->SetValue(settings.RenderApertureSize * 10);
  if (!screen.DoShaderRender) dofQuality->SetValue(static_cast<float>(settings.RenderCastAA));
  // A height of 0 means that the document has none yet, so the default is written into it.
  if (document.RenderHeight == 0) SetResolutionHeight(GetDefaultRenderHeight());
  ShowResolution();
}

void RenderOptionsDisplay::ShowResolution() {
  const BlockScene& document = screen.GetDocument();
  resolutionLabel->SetText(
      fmt::format("Resolution: {}x{}", document.GetRenderWidth(), document.RenderHeight));
}

void RenderOptionsDisplay::HandleInput(KelInputManager& inputManager) {
  // Runs first, so that edits the children make from this frame's input are read by
  // TakeEditedValues at once.
  VerticalStack::HandleInput(inputManager);
  if (TakeEditedValues()) screen.RestartRender();

  if (inputManager.WasClicked("ChangeResolution")) {
    // Where export is available any height can be typed. Otherwise the menu of fixed heights
    // opens, if there is one, and without it the click does nothing.
    if (EditorSettings::CanExport()) {
      KelGame::Instance->GetKeyboardInput(
          "Resolution", "Please enter the desired vertical for rendering",
          fmt::format("{}", screen.GetDocument().RenderHeight),
          [this](const std::string& text, const std::any& userData) {
            ChangeResolution(text, userData);
          });
    } else if (resolutionMenu) {
      screen.ShowPopup(resolutionMenu);
    }
  }
  if (inputManager.WasClicked("ShowPresets")) ShowPresets();
  if (inputManager.WasClicked("Help")) ShowHelp();
}

bool RenderOptionsDisplay::TakeEditedValues() {
  BlockScene& document = screen.GetDocument();
  RenderSettings& settings = document.RenderSettings;
  bool changed = false;
  // Writes only on a difference, and shares one flag across the calls, so a single changed value
  // is enough to ask for a restart.
  const auto take = [&changed](auto& field, auto value) {
    if (field == value) return;
    field = value;
    changed = true;
  };
  take(settings.RenderAA, RoundToInt(ambientSamples->GetValue()));
  take(settings.RenderMaxAODist, aoDistance->GetValue());
  take(document.Sun.Size, shadowSoftness->GetValue());
  // The editor shows ten times the aperture, in steps of 0.01.
  if (RoundToInt(aperture->GetValue() * 100.0) !=
      RoundToInt(settings.RenderApertureSize * 1000.0)) {
    // Reached only when the rounded steps differ. An editor at 0.2 and a stored 0.02 both round to
    // 20, so float error from multiplying and dividing by ten does not restart the render each
    // frame.
    settings.RenderApertureSize = aperture->GetValue() / 10;
    changed = true;
  }
  // Alone, this starts no new render.
  if (!screen.DoShaderRender) settings.RenderCastAA = RoundToInt(dofQuality->GetValue());
  return changed;
}

void RenderOptionsDisplay::CheckDOFQuality(float) {
  // Strictly greater, so once the value has been lowered to the limit another call changes
  // nothing.
  if (dofQuality->GetValue() > ambientSamples->GetValue()) {
    dofQuality->SetValue(ambientSamples->GetValue());
  }
}

void RenderOptionsDisplay::SetResolutionHeight(int height) {
  screen.GetDocument().RenderHeight = BoundRenderHeight(height);
  ShowResolution();
  KelUI::GetMain().SetNeedLayoutUpdate();
  // While another state is current, the height is stored and shown but no render is restarted from
  // here.
  if (KelGame::Instance->GetCurrentGameState().get() == &screen) screen.RestartRender();
}

void RenderOptionsDisplay::ChangeResolution(const std::string& text, const std::any&) {
  // Whole numbers out of range are bounded rather than refused: 0 becomes 1.
  if (const auto height = NumberText::TryParseInt(text)) SetResolutionHeight(*height);
}

void RenderOptionsDisplay::ShowPresets() { screen.ShowPopup(presetMenu); }

void RenderOptionsDisplay::ShowHelp() {
  std::string text = kHelpText;
  // The DOF quality paragraph appears only when the constructor added that editor to the panel.
  if (!screen.DoShaderRender) text += kDofHelpText;
  text += kResolutionHelpText;
  screen.ShowContinuePopup(text);
}

}  // namespace Carvex
