#pragma once

#include <memory>

#include "editor/screen/RavadoveGameState.h"
#include "math/Ray.h"
#include "voxel/BlockScene.h"

namespace Quendra {
class BlockRenderer;
class BlockRendererBase;
class BlockShaderRenderer;
struct RenderImage;
}  // namespace Quendra

namespace Kelvane::Host {
class Texture;
}  // namespace Kelvane::Host

namespace Kelvane {
class GameMenu;
class ImageElement;
class KelImage;
class TextBlock;
class TextTouchButton;
class ToolTouchButton;
class TouchButton;
class UIElementWrapper;
}  // namespace Kelvane

namespace Carvex {

class BackgroundOptionsDisplay;
class LightingDisplay;
class RenderDragArea;
class RenderOptionsDisplay;

/// Render mode: the screen on which the editor's document is rendered into a still, refined pass
/// by pass, and shared as "Screenshot.png". It is made once and lives as long as the game.
///
/// It shares the editor's camera, and writes the camera's values into the document every frame, so
/// that the editor goes on from the view that was rendered. The renderer copies what it reads when
/// a render starts, so the document may change at any time.
class BlockRendererInterface final : public RavadoveGameState {
 public:
  static constexpr const char* StateName = "BlockRenderer";
  static constexpr const char* ScreenshotFileName = "Screenshot.png";
  /// Frames of quiet after a change before the render starts over.
  static constexpr int RestartDelayFrames = 35;
  static inline BlockRendererInterface* Instance = nullptr;

  /// Needs the images, the font and the editor.
  BlockRendererInterface();
  ~BlockRendererInterface() override;

  void Start() override;
  void Update(float secondsElapsed) override;
  void Draw3D() override;
  /// Ends the render, and waits for its thread.
  void Stop() override;

  BlockModel& GetModel() const override;
  /// Throws `std::logic_error` before the editor has handed one over.
  BlockScene& GetDocument() const;

  void StartRender();
  /// Asks for a new render: at once with live preview, else after `RestartDelayFrames` quiet
  /// frames. While a panel is open the panel's closing restarts.
  void RestartRender();
  void ActuallyRestartRenderer();
  /// Starts the running render over, as after the device has been away.
  void Resume();
  void ClearUIPanels();

  /// Whether a camera ray meets the document's ground, and where.
  bool GroundCheck(const Ray& ray, Vector3& position) const;

  void DoExport();
  /// Writes "Screenshot.png" at the size it was rendered, and shares it when `doShare` is set.
  /// A failure shows the file error.
  void ExportRender();

  /// The document being rendered. Set by the editor before it opens render mode.
  std::shared_ptr<BlockScene> RenderScene;
  /// Whether the renderer is the GPU one.
  bool DoShaderRender = false;
  /// Whether every change restarts at once.
  bool DoLivePreview = false;
  /// Whether an open panel stops the render.
  bool PauseRenderOnUI = true;

  Quendra::BlockRendererBase& GetRenderer() const { return *renderer; }
  /// Null with the GPU renderer.
  Quendra::BlockRenderer* GetCpuRenderer() const { return cpuRenderer; }
  /// Null with the CPU renderer.
  Quendra::BlockShaderRenderer* GetShaderRenderer() const { return shaderRenderer; }
  RenderDragArea& GetRenderDragArea() const { return *renderDragArea; }
  bool IsRendering() const { return inRender; }
  bool IsRenderFinished() const { return renderFinished; }
  /// Frames left before a requested restart; 0 when none waits.
  int GetSuppressRenderFrames() const { return suppressRenderFrames; }
  /// The CPU renderer's picture, or null.
  const std::shared_ptr<KelImage>& GetRenderImage() const { return renderImage; }
  /// The GPU renderer's picture: its newest target while it renders, a copy once it has finished.
  const std::shared_ptr<KelImage>& GetShaderImage() const { return shaderImage; }

 private:
  void BuildScreen();
  void BuildUpperRightPanel();
  void BuildLowerRightPanel();
  void BuildExportMenu();
  /// The height and the qualities within what the panels and the device allow.
  void BoundSettings();
  /// Gives the renderer the document's size, ground and colours.
  void PrepareRenderer();
  void SetRestartButtonVisible(bool visible);
  void ShowProgress(int samples);

  // The steps of `Update`
  bool CountDownRestart();
  void ShowChosenPanel();
  void PauseForPanel();
  /// Gives false when the rest of the frame is skipped.
  bool HandleScreenInput(float secondsElapsed);
  void SyncCamera(float secondsElapsed);
  void PollRenderer();
  void TakeNewImage();
  /// Keeps the finished GPU picture in `renderedTexture`, apart from the renderer's targets.
  void CopyShaderImage();
  /// The picture as it was rendered, top row first.
  RenderImage ReadRenderedImage() const;

  // The steps of `Draw3D`
  void CheckCamera();
  void DrawShaderSample();
  void ShowShaderImage();
  void DrawSunMarker();

  std::unique_ptr<Quendra::BlockRendererBase> renderer;
  Quendra::BlockRenderer* cpuRenderer = nullptr;
  Quendra::BlockShaderRenderer* shaderRenderer = nullptr;

  std::shared_ptr<KelImage> renderImage;
  std::shared_ptr<KelImage> shaderImage;
  std::shared_ptr<Host::Texture> renderedTexture;
  std::shared_ptr<ImageElement> renderDisplay;
  std::shared_ptr<TextBlock> progressText;
  std::shared_ptr<TouchButton> tapOverlay;
  std::shared_ptr<GameMenu> exportMenu;
  std::shared_ptr<RenderDragArea> renderDragArea;
  std::shared_ptr<UIElementWrapper> toolDisplayWrapper;
  std::shared_ptr<ToolTouchButton> renderOptionsButton;
  std::shared_ptr<ToolTouchButton> lightingButton;
  std::shared_ptr<ToolTouchButton> backgroundOptionsButton;
  std::shared_ptr<RenderOptionsDisplay> renderOptionsDisplay;
  std::shared_ptr<LightingDisplay> lightingDisplay;
  std::shared_ptr<BackgroundOptionsDisplay> backgroundOptionsDisplay;

  bool doShare = true;
  bool inRender = false;
  bool renderFinished = false;
  int suppressRenderFrames = 0;
  bool restartAfterAbort = false;
  bool isFirstFrame = false;
  /// Counts the frames of a GPU sample that is drawn a quarter at a time.
  int subFrame = 0;
  Vector3 lastCameraPosition;
  Vector3 lastCameraForward;
  Vector3 lastCameraUp;
};

}  // namespace Carvex
