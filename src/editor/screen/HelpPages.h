#pragma once

#include <string>

#include "editor/edit/Carvex.h"
#include "engine/draw/UIElement.h"

/// What the editor tells the user about itself.
namespace Carvex::HelpPages {

/// How to edit and how to move the camera, on this device.
UIElementPtr MakeControlsOverview();
/// What the buttons around the screen do.
UIElementPtr MakeButtonsOverview();
/// A greeting above the controls overview.
UIElementPtr MakeWelcome();
UIElementPtr MakeColorHelp();

extern const char* const Materials;
extern const char* const Performance;
extern const char* const Rendering;
extern const char* const Resizing;
extern const char* const Sharing;
extern const char* const SampleModels;

std::string GetCredits();

}  // namespace Carvex::HelpPages
