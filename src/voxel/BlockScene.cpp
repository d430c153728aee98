/*
 * Turns scenes into XML and back, and derives the camera's placement and the render width from the
 * stored numbers. Saving has the model encode its cells into text fields, serializes the scene and
 * clears those fields again; reading parses, decodes the cells and then completes the model. The
 * loaders share `TryLoad`, which turns an exception into a log line and null, while `SaveXml` lets
 * exceptions through.
 */
#include "voxel/BlockScene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/storage/SaveData.h"
#include "engine/storage/StorageServices.h"
#include "engine/util/Frame.h"
#include "engine/util/ScopeExit.h"
#include "host/Log.h"
#include "math/Convert.h"
#include "math/Matrix.h"
#include "voxel/ModelChecks.h"
#include "voxel/SceneXml.h"

namespace Quendra {
namespace {

/// The camera's distance from a newly framed model, in lengths of its longest side.
constexpr float kFramingDistance = 1.8f;

/// `readText` may throw as well.
std::unique_ptr<BlockScene> TryLoad(std::string_view sourceName, auto readText) {
  // The text is read inside the `try`, so a file that cannot be opened is handled like one that
  // cannot be parsed.
  try {
    return BlockScene::FromXml(readText(), sourceName);
  } catch (const std::exception& error) {
    Host::Log(std::string("** Cannot load a model: ") + error.what());
    return nullptr;
  }
}

}  // namespace

void BlockScene::SetModel(std::shared_ptr<BlockModel> model, bool initializeScene) {
  if (!model) throw std::invalid_argument("A scene cannot be given a null model");
  Model = std::move(model);
  Sun.TargetPosition = Model->GetCenter();
  if (!initializeScene) return;

  const auto [x, y, z] = Model->GetSize();
  // A model of 10 x 20 x 40 cells is viewed from a distance of 72, aimed at (5, 10, 20).
  CameraDistance = static_cast<float>(std::max({x, y, z})) * kFramingDistance;
  CameraTargetPosition = Cell{x / 2, y / 2, z / 2}.ToVector3();
}

// The pitch is applied before the yaw, so looking up or down works the same whichever way the
// camera is turned. With both at 0 it looks along positive Z.
Vector3 BlockScene::GetCameraForward() const {
  return Vector3::Transform({0, 0, 1}, Matrix::CreateRotationX(CameraUpDownRotation) *
                                           Matrix::CreateRotationY(CameraLeftRightRotation));
}

Vector3 BlockScene::GetCameraPosition() const {
  return CameraTargetPosition - GetCameraForward() * CameraDistance;
}

int BlockScene::GetRenderWidth() const {
  const float aspect =
      static_cast<float>(Frame::ScreenWidth) / static_cast<float>(Frame::ScreenHeight);
  // The fraction is dropped: a 1000 by 600 screen and a height of 100 give a width of 166.
  return TruncateToInt(aspect * static_cast<float>(RenderHeight));
}

std::string BlockScene::ToXml() const {
  if (!Model) throw std::logic_error("A scene without a model cannot be saved");
  // Set up before encoding, so the texts are dropped even if encoding or serializing throws.
  const ScopeExit clearTexts([&] { Model->ClearBlockTexts(); });
  Model->EncodeData();
  return Xml::Serialize(*this);
}

std::unique_ptr<BlockScene> BlockScene::FromXml(std::string_view text,
                                                std::string_view sourceName) {
  auto scene = std::make_unique<BlockScene>();
  Xml::ReadDocument(text, sourceName, XmlRoot, [&](XmlReader root) {
    ReadXml(root, *scene);
    if (!scene->Model) root.Fail("There is no model");
    scene->Model->DecodeData();
  });
  // Has to follow `DecodeData`, because the palette is grown to fit the highest cell value.
  CompleteModel(*scene->Model);
  return scene;
}

void BlockScene::SaveXml(std::string_view path) const {
  SaveData::WriteText(StorageServices::RequireManager(), path, ToXml());
}

std::unique_ptr<BlockScene> BlockScene::LoadFromXml(std::string_view path) {
  return TryLoad(path, [&] {
    return StorageServices::RequireManager().OpenSaveFile(path, true, false)->ReadAllText();
  });
}

std::unique_ptr<BlockScene> BlockScene::LoadFromContentXml(std::string_view path) {
  return TryLoad(path, [&] { return StorageServices::OpenContent(path)->ReadAllText(); });
}

std::unique_ptr<BlockScene> BlockScene::LoadFromXml(Stream& stream) {
  return TryLoad("Model file", [&] { return stream.ReadAllText(); });
}

}  // namespace Quendra
