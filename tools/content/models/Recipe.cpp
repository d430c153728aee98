/*
 * Sorts the lines of a source by their first word. A pointer tells where steps and rows go: to the
 * model itself or, between "prop" and "end", to that prop.
 */
#include "content/models/Recipe.h"

namespace Content {
namespace {

void AddRow(std::vector<Step>& steps, Line& line) {
  if (steps.empty()) line.Fail("a row needs a stamp above it");
  // After a line of several clauses, the rows belong to the last clause.
  steps.back().Rows.push_back(line.TakeWord());
  line.ExpectEnd();
}

void AddColors(Inks& colors, Line& line) {
  for (Line& clause : line.TakeClauses()) {
    const std::string name = clause.TakeWord();
    colors[name] = TakeInkDefinition(clause);
  }
}

}  // namespace

Recipe ReadRecipe(Source source, Recipe recipe) {
  std::vector<Step>* steps = &recipe.Steps;
  for (Line& line : source) {
    if (line.Accept("prop")) {
      const std::string name = line.TakeWord();
      // The map keeps its entries in place, so the pointer stays valid. A prop defined again
      // starts without steps.
      steps = &recipe.Props.insert_or_assign(name, Prop{line}).first->second.Steps;
    } else if (line.Accept("end")) {
      line.ExpectEnd();
      steps = &recipe.Steps;
    } else if (line.Accept("colors")) {
      AddColors(recipe.Colors, line);
    } else if (line.Accept("stage")) {
      for (const Line& clause : line.TakeClauses()) recipe.Staging.push_back(clause);
    } else if (line.Accept("|")) {
      AddRow(*steps, line);
    } else {
      for (const Line& clause : line.TakeClauses()) steps->push_back({clause});
    }
  }
  // An empty source leaves the pointer unchanged, so `back()` is not reached for it.
  if (steps != &recipe.Steps) source.back().Fail("the last prop has no end");
  return recipe;
}

}  // namespace Content
