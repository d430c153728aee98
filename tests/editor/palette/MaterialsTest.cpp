/*
 * Opens the material list and the material editor through the same menus and buttons a user would
 * tap, then compares both the screen and the model. Each test starts with a small model in which
 * the colour at palette index 2 is selected. Three ways of counting meet here: palette and
 * material list indexes start at 0, while the numbers in PaletteMaterials start at 1, with 0 for
 * no material. FindMaterial takes a cell's value, which is the palette index plus 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/palette/MaterialEditor.h"
#include "editor/palette/MaterialListDisplay.h"
#include "editor/screen/Ravadove.h"
#include "engine/draw/KelUI.h"
#include "engine/ui/buttons/BorderedTouchButton.h"
#include "engine/ui/buttons/ImageTouchButton.h"
#include "engine/ui/buttons/ToolTouchButton.h"
#include "engine/ui/values/LeftRightValueEditor.h"
#include "support/editor/EditorFixture.h"

namespace {

using namespace Carvex;
using testing::ElementsAre;

// Stepped values are floats and seldom land exactly on a decimal such as 0.66, hence the
// tolerance.
auto Parameter(const std::string& name, float value) {
  return testing::Pair(name, testing::FloatNear(value, 1e-5f));
}

class MaterialsTest : public Testing::EditorFixture {
 protected:
  void SetUp() override {
    StartEditor();
    NewModel({8, 8, 8});
    // The value 3 stands for palette index 2, the colour selected next.
    SetBlock({0, 0, 0}, 3);
    SelectColor(2);
  }

  // 0 means none; otherwise the index in Materials plus 1.
  std::uint8_t SelectedMaterial() const { return GetModel().PaletteMaterials[2]; }
  void OpenList() { Choose({"ShowColorMenu", "Set/Edit Material"}); }

  /// The list's columns, each with its rows of material buttons.
  std::vector<std::vector<std::string>> ListedColumns() const {
    std::vector<std::vector<std::string>> columns;
    const auto list = GetEditor().GetMaterialListDisplay();
    // Relies on the columns sitting in the last child of the list. An element added behind them
    // would be read as the columns.
    const auto stacks = list->GetChildElements().back()->GetChildElements();
    for (const UIElementPtr& column : stacks) {
      std::vector<std::string>& names = columns.emplace_back();
      for (const UIElementPtr& row : column->GetChildElements()) {
        // at(0) throws for a row without text, so a changed layout fails here instead of giving an
        // empty name.
        names.push_back(GetTexts(row).at(0));
      }
    }
    return columns;
  }

  /// Opens the editor of one material from the list.
  void OpenEditor(int index) {
    OpenList();
    const auto list = GetEditor().GetMaterialListDisplay();
    // The tool button of a row opens the editor, while the button with the name assigns the
    // material. The index counts from 0, as in Materials.
    const auto rows = FindAll<ToolTouchButton>(list);
    Tap(*rows.at(index));
    Settle();
  }
  /// The frame that a button shows while not held.
  std::shared_ptr<KelImage> Frame(std::string_view caption) const {
    // The caption must belong to a bordered button; for another kind the cast gives null, which is
    // then dereferenced.
    return std::dynamic_pointer_cast<BorderedTouchButton>(GetButton(caption))
        ->GetUnpressedNinePatch();
  }
  // Null when no editor is open, which the tests use to see that it has closed.
  std::shared_ptr<MaterialEditor> Editor() const { return Find<MaterialEditor>(); }

  /// Steps a parameter up once, with the right arrow of its editor.
  void StepUp(int parameter) {
    const auto editors = FindAll<LeftRightValueEditor>(Editor());
    // The right arrow is the last image button within the value editor. Parameters count from 0 in
    // the order they are displayed.
    Tap(*FindAll<ImageTouchButton>(editors.at(parameter)).back());
    Settle();
  }

  // Copies names and values out of the pointers, so that matchers compare contents and not
  // addresses.
  std::vector<std::pair<std::string, float>> ParametersOf(const RenderMaterial& material) const {
    std::vector<std::pair<std::string, float>> parameters;
    for (const auto& parameter : material.Parameters) {
      parameters.emplace_back(parameter->Name, parameter->Value);
    }
    return parameters;
  }
};

TEST_F(MaterialsTest, TheListOffersTheStockMaterialsInTwoColumns) {
  // A new model has no materials; opening the list is what fills in the stock ones.
  ASSERT_TRUE(GetModel().Materials.empty());
  OpenList();
  SaveScreenshot("MaterialList");
  ASSERT_EQ(GetModel().Materials.size(), 16u);

  const auto columns = ListedColumns();
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].size(), 8u);
  EXPECT_EQ(columns[1].size(), 8u);
  EXPECT_EQ(columns[0][0], "Glow High");
  // The list fills column by column: indexes 0 to 7 on the left, so the right one starts at 8.
  EXPECT_EQ(columns[1][0], GetModel().Materials[8].Name);
  EXPECT_TRUE(HasButton("Close"));

  TapButton("Close");
  EXPECT_EQ(GetPopupCount(), 0);
}

TEST_F(MaterialsTest, ChoosingAMaterialAssignsItAndReopensTheColorMenu) {
  OpenList();
  TapButton("Glass Frosted");
  // Index 8 in the list, stored as 9.
  EXPECT_EQ(SelectedMaterial(), 9);
  EXPECT_EQ(GetPopupCount(), 1);
  EXPECT_TRUE(ShowsText("Glass Frosted"));
  EXPECT_TRUE(HasButton("Set/Edit Material"));
  ASSERT_NE(GetModel().FindMaterial(3), nullptr);
  EXPECT_EQ(GetModel().FindMaterial(3)->Name, "Glass Frosted");

  // The list shows the choice; "No Material" takes it away.
  Choose({"Set/Edit Material"});
  // The pressed frame on a button that nobody holds marks the current choice.
  EXPECT_EQ(Frame("Glass Frosted"), KelUI::DefaultPressedNinePatch);
  EXPECT_EQ(Frame("No Material"), KelUI::DefaultUnpressedNinePatch);
  TapButton("No Material");
  EXPECT_EQ(SelectedMaterial(), 0);
  EXPECT_TRUE(ShowsText("No Material"));
  EXPECT_EQ(GetModel().FindMaterial(3), nullptr);
}

TEST_F(MaterialsTest, RenamingKeepsTwentyCharactersAndNeedsSave) {
  OpenEditor(0);
  SaveScreenshot("MaterialEditor");
  // The order matters: the empty answer must keep the name from the case before it. The last case
  // shows that the limit counts characters, since its 20 characters take 22 bytes.
  const struct {
    std::string typed;
    std::string name;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
      {"", "abcdefghijklmnopqrst"},
      {"Glühwürmchen-Leuchten!!", "Glühwürmchen-Leuchte"},
  };
  for (const auto& c : cases) {
    TapButton("Rename");
    AnswerPrompt(c.typed);
    Settle();
    EXPECT_EQ(Editor()->GetMaterial().Name, c.name) << c.typed;
    EXPECT_TRUE(ShowsText(c.name)) << c.typed;
  }
  // The editor works on a copy, so the model keeps the old name until Save.
  EXPECT_EQ(GetModel().Materials[0].Name, "Glow High");

  TapButton("Save");
  EXPECT_EQ(GetModel().Materials[0].Name, "Glühwürmchen-Leuchte");
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(ListedColumns()[0][0], "Glühwürmchen-Leuchte");
}

TEST_F(MaterialsTest, CancelLeavesTheMaterialAsItWas) {
  // Taken from the stock materials, because the model has none until the list opens.
  const RenderMaterial before = RenderMaterial::CreateDefaultMaterials()[6];
  OpenEditor(6);
  StepUp(0);
  TapButton("Rename");
  AnswerPrompt("Other");
  Settle();
  TapButton("Cancel");
  EXPECT_EQ(GetModel().Materials[6], before);
  // Compared separately, so that the check does not rest on == covering the name.
  EXPECT_EQ(GetModel().Materials[6].Name, before.Name);
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_NE(Find<MaterialListDisplay>(), nullptr);
}

TEST_F(MaterialsTest, SavedValuesReachEveryColorOfTheMaterial) {
  for (const int color : {2, 5}) {
    SelectColor(color);
    OpenList();
    TapButton("Glass Light Tint");
    // Choosing a material reopens the colour menu, which has to close before the next colour is
    // selected.
    TapButton("Back");
  }
  ASSERT_EQ(GetPopupCount(), 0);
  ASSERT_NE(GetModel().FindMaterial(6), nullptr);

  // This 6 is a list index, the seventh material. The 6 given to FindMaterial is the cell value of
  // palette index 5.
  OpenEditor(6);
  StepUp(0);
  // Parameter 1 is left alone, so Scattering must come through the save unchanged.
  StepUp(2);
  TapButton("Save");
  const auto expected = ElementsAre(Parameter("Transparency", 0.66f),
                                    Parameter("Scattering", 0.05f), Parameter("Tint", 0.51f));
  EXPECT_THAT(ParametersOf(*GetModel().FindMaterial(3)), expected);
  EXPECT_THAT(ParametersOf(*GetModel().FindMaterial(6)), expected);
}

TEST_F(MaterialsTest, ChangingTheTypeStartsFromItsDefaults) {
  OpenEditor(7);
  // Changes Scattering first, so that finding 0.05 at the end proves the value was reset and not
  // carried over.
  StepUp(1);
  const std::vector<std::pair<std::string, std::vector<std::string>>> steps = {
      {"None", {}},
      {"Glowing", {"Emissiveness:"}},
      {"Transparent", {"Transparency:", "Scattering:", "Tint:"}},
  };
  for (const auto& [caption, labels] : steps) {
    // The button is captioned with the current type, and a tap moves on to the next, so the
    // caption is read anew each round.
    TapButton(MaterialEditor::TypeNames[static_cast<int>(Editor()->GetMaterial().MaterialType)]);
    EXPECT_TRUE(HasButton(caption));
    std::vector<std::string> shown;
    for (const auto& editor : FindAll<LeftRightValueEditor>(Editor())) {
      shown.push_back(GetTexts(editor).at(0));
    }
    EXPECT_EQ(shown, labels) << caption;
  }
  TapButton("Save");
  const RenderMaterial& saved = GetModel().Materials[7];
  EXPECT_EQ(saved.MaterialType, ERenderMaterialType::Transparent);
  EXPECT_THAT(ParametersOf(saved),
              ElementsAre(Parameter("Transparency", 0.5f), Parameter("Scattering", 0.05f),
                          Parameter("Tint", 0.5f)));
  // Changing the type replaces the parameters but keeps the name.
  EXPECT_EQ(saved.Name, "Glass Heavy Tint");
}

TEST_F(MaterialsTest, HelpAndTheEditorOfNoMaterial) {
  OpenEditor(0);
  TapButton("ShowMaterialHelp");
  EXPECT_TRUE(ShowsText("Emissiveness: How bright the glow is."));
  TapButton("Continue");
  EXPECT_NE(Editor(), nullptr);
  TapButton("Cancel");
  TapButton("Close");

  // Called directly while the selected colour has no material, which gives a message instead of an
  // editor.
  GetEditor().EditMaterial();
  Settle();
  EXPECT_TRUE(ShowsText("No material is set for the current color."));
  TapButton("Continue");

  // Written straight into the model: 2 means index 1. This works because the list opened earlier
  // has already filled Materials.
  GetModel().PaletteMaterials[2] = 2;
  GetEditor().EditMaterial();
  Settle();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->GetMaterial().Name, "Glow Med. High");
}

}  // namespace
