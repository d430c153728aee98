#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/UIElement.h"

namespace Kelvane {

class KelFont;
class NinePatchDrawable;

/// Rows of text that a drag scrolls. They are drawn directly, with no element for each, so a long
/// list costs only its visible rows. The first and the last of those may reach beyond the list.
class SwipeList : public UIElement {
 public:
  SwipeList();
  ~SwipeList() override;

  const std::vector<std::string>& GetItems() const { return items; }
  /// Also scrolls back to the top.
  void SetItems(std::vector<std::string> newItems);
  /// Where a row lies as the list is scrolled now, in view or not.
  UILayout GetItemLayout(int item) const;

  /// The frames of a row without and with a finger on it. Null leaves out the first, and keeps the
  /// second as it was.
  std::shared_ptr<KelImage> GetItemOutlineUnpressed() const;
  void SetItemOutlineUnpressed(std::shared_ptr<KelImage> image);
  std::shared_ptr<KelImage> GetItemOutlinePressed() const;
  void SetItemOutlinePressed(std::shared_ptr<KelImage> image);

  /// Makes the rows a little higher than the font's, with the text centred.
  void ScaleItemHeightToFont();

  /// These scroll to a whole row.
  void NextItem() { ScrollToWholeRow(offset + ItemHeight * 1.1f); }
  void PreviousItem() { ScrollToWholeRow(offset - ItemHeight * 0.9f); }
  void NextPage() { ScrollToWholeRow(offset + ContentLayout.Height); }
  void PreviousPage() { ScrollToWholeRow(offset - ContentLayout.Height); }
  void FirstItem() { offset = 0; }
  void LastItem();
  /// Scrolls back to the nearest whole row above, and no further down than the last full page.
  void EnforceEvenItemBounds();

  void DrawContents() override;
  bool HandleGesture(const KelGesture& gesture) override;
  bool HandleTouch(const KelTouch& touch) override;
  /// The mouse wheel scrolls by whole rows, WheelRows a notch.
  void HandleInput(KelInputManager& inputManager) override;

  std::shared_ptr<KelFont> Font;
  float FontScale;
  KelColor TextColor = KelColor::White;
  std::function<void(int item)> SelectAction;
  std::function<void(int item)> HoldAction;
  float ItemHeight = 0;
  /// From a row's top left corner to its text.
  float ItemXOffset;
  float ItemYOffset = 0;
  int WheelRows = 3;

 protected:
  virtual void DrawItem(int item, float y);
  /// Appends the row's text.
  virtual void GetItemText(int item, std::string& builder);
  virtual void DrawItemContents(int item, float x, float y);

 private:
  int GetItemCount() const { return static_cast<int>(items.size()); }
  std::optional<int> FindItemAt(float y) const;
  /// Nothing without items.
  void ScrollToWholeRow(float position);

  std::unique_ptr<NinePatchDrawable> unpressedNinePatch;
  std::unique_ptr<NinePatchDrawable> pressedNinePatch;
  std::vector<std::string> items;
  /// How far the rows are moved up. Drawing brings it back within the list.
  float offset = 0;
  /// The row that has been touched since the last draw.
  std::optional<int> touchItem;
  std::string textBuffer;
};

}  // namespace Kelvane
