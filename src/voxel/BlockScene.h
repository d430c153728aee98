#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/util/KelColor.h"
#include "math/Vector3.h"
#include "voxel/BlockModel.h"
#include "voxel/RenderSettings.h"
#include "voxel/Sun.h"

namespace Kelvane {
class Stream;
}

namespace Quendra {

/// The ground that a render shows beneath the model.
enum class EGroundType { None = 0, Circle = 1, Base = 2, FullPlane = 3 };

/// The document: a model, and what the editor and render mode remember about it. It is stored as a
/// model file (".omb"). A copy of a scene shares the model.
///
/// A scene that was read has a model whose indices are all in range (see `CompleteModel`). Its
/// sides may still be 0 or more than the editor allows, and its other numbers are as stored.
class BlockScene {
 public:
  static constexpr const char* XmlRoot = "BlockScene";

  /// The editor's cursor, which is also the focus of a render.
  int CursorX = 0;
  int CursorY = 0;
  int CursorZ = 0;

  /// The orbit camera, in cells and radians. A positive pitch looks down.
  Vector3 CameraTargetPosition;
  float CameraDistance = 0;
  float CameraLeftRightRotation = 0;
  float CameraUpDownRotation = 0;

  /// In pixels; 0 leaves the choice to render mode.
  int RenderHeight = 0;

  Quendra::Sun Sun{-0.19634955f, 0.3926991f};
  KelColor BackgroundColor{25, 25, 25};
  EGroundType GroundType = EGroundType::Circle;
  KelColor GroundColor{100, 100, 100};
  Quendra::RenderSettings RenderSettings;
  std::shared_ptr<BlockModel> Model;

  /// Aims the sun at the model's centre and, with `initializeScene`, frames it with the camera.
  void SetModel(std::shared_ptr<BlockModel> model, bool initializeScene);

  Vector3 GetCameraForward() const;
  Vector3 GetCameraPosition() const;

  /// The width that gives `RenderHeight` the shape of the screen.
  int GetRenderWidth() const;

  // The text of a model file. These need no running game.

  /// Flushes the model first. Throws `std::logic_error` without one.
  std::string ToXml() const;

  /// Throws an `XmlError` that says what is wrong, starting with `sourceName`.
  static std::unique_ptr<BlockScene> FromXml(std::string_view text, std::string_view sourceName);

  // Model files. The loaders give null on any failure, and log why.

  /// Into the game's storage. A failure throws and leaves the old file as it was.
  void SaveXml(std::string_view path) const;

  static std::unique_ptr<BlockScene> LoadFromXml(std::string_view path);
  static std::unique_ptr<BlockScene> LoadFromContentXml(std::string_view path);
  /// Needs no running game.
  static std::unique_ptr<BlockScene> LoadFromXml(Stream& stream);
};

}  // namespace Quendra
