#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/layout/Stacks.h"

namespace Kelvane {

class ImageElement;
class KelMask;
class UIElementWrapper;

/// Colours as a grid of boxes with a frame around the selected one. When they need more rows than
/// fit, the grid shows the page (chunk) that holds the selection. A dragged box carries its index
/// as an `int`.
class PaletteInterface : public VerticalStack {
 public:
  using Colors = std::shared_ptr<const std::vector<KelColor>>;

  /// `boxSize` is in texels. Throws `std::invalid_argument` unless both are positive.
  PaletteInterface(int columns, int boxSize);

  /// Shows the owner's array, which is shared and not copied. Selects the first colour, or with
  /// `preserveIndex` keeps the selection as far as it can, without running `SelectColorAction`.
  void SetColors(Colors newColors, bool preserveIndex = false);
  /// An index outside the colours selects the nearest one.
  void SelectColorIndex(int index, bool triggerAction = true);
  /// Shows a page, wrapping at either end, and selects its first colour. Does nothing when there
  /// is only one.
  void SetChunk(int chunk);
  /// Call after changing a colour or its overlay in place.
  void UpdateColorImage();
  static void ClearColorData(KelImage& colorImage);

  /// Where a colour's box lies while its page is shown. Needs a layout first.
  UILayout GetBoxLayout(int index) const;

  void SetLayout(const UILayout& layout, const UIElement* parent) override;
  bool HandleGesture(const KelGesture& gesture) override;
  bool HandleTouch(const KelTouch& touch) override;
  UIElementPtr AcceptsDrop(UIElement& dragElement, const std::any& dropObject,
                           const KelTouch& touch) override;
  bool HandleDrop(UIElement& dragElement, const std::any& dropObject,
                  const KelTouch& touch) override;

  int SelectedColorIndex = 0;
  int CurrentChunk = 0;
  int Columns;
  /// Rows to a page; 0 until the first layout with colours.
  int MaxRows = 0;
  std::function<void(const KelGesture& gesture)> DoubleTapAction;
  std::function<void(const KelGesture& gesture)> HoldAction;
  std::function<void(int index)> SelectColorAction;
  /// Gives the picture for the top left corner of a colour's box, or null.
  std::function<const KelMask*(int index)> GetOverlayMask;
  /// A box has been dropped on another.
  std::function<void(int from, int to)> DragDropAction;
  /// When set, the grid is painted into its bottom right corner and needs no texture of its own.
  std::shared_ptr<KelImage> BaseImage;

 private:
  struct Press {
    Vector2 position;
    int colorIndex;
  };

  int GetColorCount() const { return colors ? static_cast<int>(colors->size()) : 0; }
  int GetChunkSize() const { return Columns * MaxRows; }
  int GetRowsToDraw() const;
  float GetBoxSide() const;
  /// The column and the row of a colour on its page.
  Vector2 GetBoxPlace(int index) const;
  std::optional<int> FindColorAt(Vector2 position) const;
  std::shared_ptr<KelImage> GetTargetImage(int width, int height) const;
  void PaintBox(KelImage& image, int index) const;
  void ShowSelection();
  void TryBeginDrag(const KelGesture& gesture);

  const int boxSize;
  Colors colors;
  std::shared_ptr<ImageElement> colorImageElement;
  std::shared_ptr<UIElementWrapper> highlightWrapper;
  /// The last press, if it was on a colour.
  std::optional<Press> press;
  int currentRowsPerChunk = 0;
};

}  // namespace Kelvane
