#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/common/Source.h"
#include "content/models/Ink.h"

namespace Content {

/// One instruction, with the rows of letters beneath it if it is a stamp.
struct Step {
  Line Words;
  std::vector<std::string> Rows;
};

/// Steps that can be put anywhere, any number of times.
struct Prop {
  /// The colours that can be replaced, as "name=default".
  Line Parameters;
  std::vector<Step> Steps;
};

/// A model's source, sorted by kind of line. See assets/README.md for the notation.
struct Recipe {
  Inks Colors{{"air", {{{Pigment::Effect::Erase}}}}, {"none", {{{Pigment::Effect::Leave}}}}};
  std::map<std::string, Prop> Props;
  std::vector<Step> Steps;
  /// The camera, light and backdrop.
  std::vector<Line> Staging;
};

/// Adds a source to `recipe`. Its colours and props replace earlier ones of the same name.
Recipe ReadRecipe(Source source, Recipe recipe = {});

}  // namespace Content
