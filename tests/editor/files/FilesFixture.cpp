/*
 * Builds small scenes, moves them to and from the data folder, and turns the text of a selector
 * row into a point to tap. Row lookups go through the SwipeList that is on the screen, so a
 * selector must be open for RowPoint to succeed.
 */
#include "editor/files/FilesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/ui/lists/SwipeList.h"

namespace Testing {

using namespace Quendra;

std::unique_ptr<BlockScene> FilesFixture::MakeScene(Cell size, Kelvane::KelColor marker) {
  auto model = std::make_shared<BlockModel>(size.X, size.Y, size.Z);
  // Block values are one above the palette index, as 0 is an empty cell. The first corner, with
  // value 1, therefore shows the marker.
  model->Palette[0] = marker;
  model->Blocks.Set({0, 0, 0}, 1);
  // The opposite corner. In a scene of a single cell both corners are the same, and the 2 stays.
  model->Blocks.Set(size - Cell{1, 1, 1}, 2);
  auto scene = std::make_unique<BlockScene>();
  scene->SetModel(std::move(model), true);
  return scene;
}

void FilesFixture::WriteScene(std::string_view path, const BlockScene& scene) const {
  WriteFile(DataPath(path), scene.ToXml());
}

std::unique_ptr<BlockScene> FilesFixture::ReadScene(std::string_view path) const {
  auto scene = BlockScene::FromXml(ReadFile(DataPath(path)), path);
  // Records the failure and still returns, since a gtest ASSERT cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(scene) << path;
  return scene;
}

std::vector<std::string> FilesFixture::GetRows() const {
  const auto list = Find<Kelvane::SwipeList>();
  return list ? list->GetItems() : std::vector<std::string>();
}

Kelvane::Vector2 FilesFixture::RowPoint(std::string_view text) const {
  const auto list = Find<Kelvane::SwipeList>();
  if (!list) throw std::runtime_error("No list is on the screen");
  const auto& items = list->GetItems();
  // Needs the full text of the row, arrow included; among equal rows the first one counts.
  const auto found = std::ranges::find(items, text);
  if (found == items.end()) throw std::runtime_error("No row \"" + std::string(text) + "\"");
  return list->GetItemLayout(static_cast<int>(found - items.begin())).Center();
}

FailingStorage& FilesFixture::InstallFailingStorage() {
  // Wraps whatever manager is installed at that moment, so a second call would put one wrapper
  // around the other.
  auto storage = std::make_shared<FailingStorage>(GetGame().StorageManager);
  GetGame().StorageManager = storage;
  return *storage;
}

void FilesFixture::SaveAs(const std::string& name) {
  TapButton("Save As");
  AnswerPrompt(name);
  Settle();
}

void FilesFixture::TapRow(std::string_view text) {
  Wait(0.5f);
  Tap(RowPoint(text));
}

std::string FilesFixture::GetCurrentStateName() const {
  return GetGame().GetCurrentGameStateName();
}

}  // namespace Testing
