/*
 * Switches between two prepared element trees, a small frame and a full view of the tile set, by
 * swapping the wrapper's one child. `TileX` and `TileY` are the shared state: the selection area
 * writes them from touches, and `UpdateContentLayout` derives the frame, the magnified tile and
 * the minimised picture from them. `TileSize` has to be set before a tile set is given, because
 * scales and source rectangles depend on it. Touches change the pick, while gestures decide
 * whether to minimise or magnify.
 */
#include "engine/toolkit2d/tiles/TileSelector.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/KelGame.h"
#include "engine/draw/KelUI.h"
#include "engine/input/KelInputManager.h"
#include "engine/toolkit2d/tiles/TileSet.h"
#include "engine/ui/buttons/TextTouchButton.h"
#include "engine/ui/layout/AbsoluteElementWrapper.h"
#include "engine/ui/layout/Border.h"
#include "engine/ui/layout/Dock.h"
#include "engine/ui/widgets/ImageElement.h"
#include "engine/ui/widgets/NinePatch.h"
#include "engine/ui/widgets/TR.h"
#include "math/Convert.h"

namespace Kelvane {

namespace {

using Horizontal = EHorizontalAlignment;
using Vertical = EVerticalAlignment;

void RequestLayout() {
  // The constructor gets here through `Minimize`, and without a game there is no user interface to
  // notify.
  if (KelGame::Instance) KelGame::Instance->GetUserInterface().SetNeedLayoutUpdate();
}

}  // namespace

TileSelector::TileSelector() : highlight(std::make_shared<NinePatch>("SelectionOutline")) {
  maximizedDock = std::make_shared<Dock>();
  const auto centerDock = maximizedDock->Add<Dock>();
  centerDock->AlignCenter();

  minimizedDock = std::make_shared<Dock>();
  minimizedDock->SetAlignment(Horizontal::Left, Vertical::Top);
  const auto frame = minimizedDock->Add<Border>(KelColor::White, KelUI::DefaultScale * 2);
  minimizedImage = frame->MakeChild<ImageElement>();
  // The action holds a plain `this`, so the selector has to outlive the image.
  minimizedImage->ClickAction = [this](UIElement&) {
    KelGame::Instance->PlaySound("MenuSelect");
    Maximize();
  };

  setImage = centerDock->Add<ImageElement>();
  ZoomScale = 3;
  zoomWrapper = centerDock->Add<AbsoluteElementWrapper>();
  zoomWrapper->AlignStretch();
  zoomWrapper->SetVisible(false);
  highlightWrapper = centerDock->Add<AbsoluteElementWrapper>();
  highlightWrapper->AlignStretch();
  highlightWrapper->SetChild(highlight);
  // Picks are measured from this area's corner, so it is stretched over the dock that also holds
  // the set image; the two corners have to coincide for a touch to hit the right tile.
  centerDock->Add<TileSelectionArea>(*this)->AlignStretch();

  const auto close = maximizedDock->Add<TextTouchButton>("MenuBack", TR::T("Close"));
  close->SetAlignment(Horizontal::Right, Vertical::Bottom);

  zoomImage = zoomWrapper->MakeChild<ImageElement>();
  // Comes last because it needs the finished dock, and it gives the wrapper its first child.
  Minimize();
}

// The current child is the only record of the mode, so there is no flag to keep in step.
bool TileSelector::IsMinimized() const { return child == minimizedDock; }

void TileSelector::Minimize() {
  SetChild(minimizedDock);
  HorizontalAlignment = savedAlignment;
  VerticalAlignment = Vertical::Top;
  RequestLayout();
}

void TileSelector::Maximize() {
  SetChild(maximizedDock);
  // Saved before `AlignStretch` overwrites it, so that `Minimize` can put the selector back on the
  // side where it was. The vertical alignment is not saved, as the minimised form goes to the top.
  savedAlignment = HorizontalAlignment;
  AlignStretch();
  RequestLayout();
}

void TileSelector::ShowZoom() {
  zoomWrapper->SetVisible(true);
  zoomImage->BackgroundColor = BackgroundColor;
  // Run at once because the highlight has a different size and place when magnified.
  UpdateContentLayout();
}

void TileSelector::HideZoom() {
  zoomWrapper->SetVisible(false);
  UpdateContentLayout();
}

void TileSelector::SetTileSet(std::shared_ptr<Kelvane::TileSet> value) {
  tileSet = std::move(value);
  if (tileSet) {
    if (TileSize <= 0) throw std::logic_error("The tile selector needs a tile size");
    for (const auto& image : {setImage, zoomImage, minimizedImage}) {
      image->SetImage(tileSet->TileImage);
    }
    numTilesX = tileSet->GetNumTilesX();
    numTilesY = tileSet->GetNumTilesY();
    // Small tiles are enlarged by a whole factor towards 32 pixels: size 16 gives 32 / 16 = 2. For
    // 48 the division gives 0, and the lower bound of 1 keeps the tile at its own size.
    minimizedImage->Scale = static_cast<float>(std::max(1, 32 / TileSize));
    minimizedImage->Width = minimizedImage->Height =
        minimizedImage->Scale * static_cast<float>(TileSize);
    // A set wider than the screen is high still shows at full size.
    const int fit =
        numTilesX > 0 ? KelGame::Instance->GetScreenHeight() / (TileSize * numTilesX) : 1;
    // On a screen 720 high, a set of 10 columns of 16 pixels gives 720 / 160 = 4. With 50 columns,
    // 720 / 800 is 0 and is raised to 1.
    setImage->Scale = static_cast<float>(std::max(1, fit));
  } else {
    for (const auto& image : {setImage, zoomImage, minimizedImage}) image->SetImage(nullptr);
    numTilesX = numTilesY = 0;
    setImage->Scale = 1;
  }
  // The old pick could lie outside the new set, so it goes back to the first tile.
  TileX = TileY = 0;
}

float TileSelector::GetScale() const { return setImage->Scale; }
void TileSelector::SetScale(float value) { setImage->Scale = value; }
KelColor TileSelector::GetImageBackgroundColor() const { return setImage->BackgroundColor; }
void TileSelector::SetImageBackgroundColor(KelColor value) { setImage->BackgroundColor = value; }

void TileSelector::UpdateContentLayout() {
  // The base lays out the wrappers with their old offsets, so those moved below are laid out again
  // afterwards.
  UIElementWrapper::UpdateContentLayout();
  const Rectangle source(TileX * TileSize, TileY * TileSize, TileSize, TileSize);
  minimizedImage->SourceRectangle = source;
  const float scale = setImage->Scale;
  const auto size = static_cast<float>(TileSize);
  if (zoomWrapper->GetVisible()) {
    zoomImage->SourceRectangle = source;
    zoomImage->Scale = ZoomScale * scale;
    // Centres the magnified tile on the picked one by going to the tile's middle and back by half
    // the enlarged size. For column 4, size 16, scale 2 and zoom 3 this is (4 + 0.5 - 1.5) × 32 =
    // 96. The 96 pixel wide result is centred on 144, the middle of the tile's own span from 128
    // to 160.
    zoomWrapper->XOffset = (static_cast<float>(TileX) + 0.5f - ZoomScale * 0.5f) * size * scale;
    zoomWrapper->YOffset = (static_cast<float>(TileY) + 0.5f - ZoomScale * 0.5f) * size * scale;
    highlight->Width = highlight->Height = ZoomScale * scale * size;
    highlightWrapper->XOffset = zoomWrapper->XOffset;
    highlightWrapper->YOffset = zoomWrapper->YOffset;
    zoomWrapper->UpdateContentLayout();
  } else {
    highlight->Width = highlight->Height = scale * size;
    highlightWrapper->XOffset = scale * static_cast<float>(TileX) * size;
    highlightWrapper->YOffset = scale * static_cast<float>(TileY) * size;
  }
  highlightWrapper->UpdateContentLayout();
}

bool TileSelector::HandleTouch(const KelTouch& touch) {
  const bool handled = UIElementWrapper::HandleTouch(touch);
  // The children get the touch first; a maximised selector then claims it even if none of them
  // used it.
  return IsMinimized() ? handled : true;
}

bool TileSelector::HandleGesture(const KelGesture& gesture) {
  const bool handled = UIElementWrapper::HandleGesture(gesture);
  return IsMinimized() ? handled : true;
}

void TileSelector::HandleInput(KelInputManager& inputManager) {
  if (IsMinimized()) {
    UIElementWrapper::HandleInput(inputManager);
  } else if (inputManager.WasClicked("MenuBack")) {
    KelGame::Instance->PlaySound("MenuBack");
    Minimize();
  }
}

bool TileSelectionArea::HandleTouch(const KelTouch& touch) {
  switch (touch.TouchState) {
    case EKelTouchState::Pressed:
      // The pick from before the press is kept, since the shared code below overwrites it and
      // `HandleGesture` needs it to recognise a second tap.
      pressedTileX = selector.TileX;
      pressedTileY = selector.TileY;
      [[fallthrough]];
    case EKelTouchState::Moved: {
      const float cell = selector.GetScale() * static_cast<float>(selector.TileSize);
      // An empty set would give `std::clamp` an upper bound of -1, below its lower one, which is
      // undefined, and a cell size of 0 would divide by zero.
      if (cell <= 0 || selector.GetNumTilesX() <= 0 || selector.GetNumTilesY() <= 0) break;
      const Vector2 d = touch.Position - ContentLayout.Offset;
      // With cells of 32 pixels, a touch at 70 gives 2.19 and so column 2. A finger dragged
      // outside the set picks the nearest edge tile.
      selector.TileX = std::clamp(TruncateToInt(d.X / cell), 0, selector.GetNumTilesX() - 1);
      selector.TileY = std::clamp(TruncateToInt(d.Y / cell), 0, selector.GetNumTilesY() - 1);
      selector.UpdateContentLayout();
      break;
    }
    case EKelTouchState::Released:
    case EKelTouchState::Invalid: selector.HideZoom(); break;
    case EKelTouchState::Held: break;
  }
  return true;
}

bool TileSelectionArea::HandleGesture(const KelGesture& gesture) {
  if (gesture.IsTap()) {
    // With (0, 0) picked, a tap on (3, 1) differs from the stored pick and leaves the set open;
    // tapping (3, 1) again matches it and minimises.
    if (selector.TileX == pressedTileX && selector.TileY == pressedTileY) selector.Minimize();
  } else if (gesture.GestureType == EKelGestureType::Hold) {
    // The magnified tile follows the finger through the `Moved` case and is hidden again on
    // release.
    selector.ShowZoom();
  }
  return true;
}

}  // namespace Kelvane
