/*
 * Builds a scene around a model, applies the settings to it, then works out where the camera must
 * stand. The angles come from the settings, but the target and distance are computed: every filled
 * cell is projected onto the view's axes and fed to two wedges, one for the picture's width and
 * one for its height. Framing therefore has to come last.
 */
#include "content/models/Staging.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "content/models/Ink.h"
#include "content/models/Shapes.h"
#include "engine/core/camera/KelCamera.h"

namespace Content {
namespace {

using Kelvane::Vector3;
using Quendra::BlockScene;
using Quendra::EGroundType;

/// The narrowest picture that still shows the whole model.
constexpr float kAspect = 4.0f / 3;
/// The share of that picture's width or height that the model takes.
constexpr float kCoverage = 0.88f;

/// The tightest pair of opposite frustum planes around some points, seen along the view direction.
class Wedge {
 public:
  explicit Wedge(float slope) : slope(slope) {}

  // A camera at across c and depth e sees this point if |across - c| <= slope * (depth - e). Each
  // side of that is a bound on c - slope * e or c + slope * e, and only the strictest of each is
  // kept.
  void Include(float across, float depth) {
    high = std::max(high, across - slope * depth);
    low = std::min(low, across + slope * depth);
  }

  // Where the two planes meet, which is the nearest place for the camera.
  float GetAcross() const { return (high + low) / 2; }
  // With a slope of 0.5 and points at -2 and 2 across, both at depth 0, high is 2 and low is -2,
  // so the camera goes to depth -4.
  float GetDepth() const { return (low - high) / (2 * slope); }

 private:
  float slope;
  float high = std::numeric_limits<float>::lowest();
  float low = std::numeric_limits<float>::max();
};

void FrameModel(BlockScene& scene) {
  const Quendra::BlockModel& model = *scene.Model;
  const Quendra::SimpleRotator view(scene.CameraLeftRightRotation, scene.CameraUpDownRotation);
  // Shrinking the slope by the coverage leaves the margin around the model.
  const float slope = std::tan(Kelvane::KelCamera().FieldOfView / 2) * kCoverage;
  Wedge horizontal(slope * kAspect);
  Wedge vertical(slope);
  VisitBox({{}, model.GetSize() - Cell{1, 1, 1}}, [&](Cell cell) {
    if (model.Blocks[cell] == 0) return;
    const Vector3 point = cell.ToVector3() + Vector3(0.5f, 0.5f, 0.5f) - model.GetCenter();
    const float depth = Vector3::Dot(point, view.GetForward());
    horizontal.Include(Vector3::Dot(point, view.GetRight()), depth);
    vertical.Include(Vector3::Dot(point, view.GetUp()), depth);
  });
  // Depths are measured from the model's centre and are negative towards the camera, so the
  // smaller one is the direction that needs more distance: -30 and -24 give 32.
  scene.CameraTargetPosition = model.GetCenter() + view.GetRight() * horizontal.GetAcross() +
                               view.GetUp() * vertical.GetAcross();
  // The points are the cells' centres; two cells more make room for their corners.
  scene.CameraDistance = 2 - std::min(horizontal.GetDepth(), vertical.GetDepth());
}

float TakeFloat(Line& line) { return static_cast<float>(line.TakeNumber()); }

float TakeAngle(Line& line) { return TakeFloat(line) * std::numbers::pi_v<float> / 180; }

EGroundType TakeGroundType(Line& line) {
  if (line.Accept("circle")) return EGroundType::Circle;
  if (line.Accept("plane")) return EGroundType::FullPlane;
  line.Fail("the ground is a circle or a plane");
}

void ApplySetting(Line& line, BlockScene& scene) {
  if (line.Accept("camera")) {
    scene.CameraLeftRightRotation = TakeAngle(line);
    scene.CameraUpDownRotation = TakeAngle(line);
  } else if (line.Accept("sun")) {
    // Read on its own line because C++ does not fix the order in which a call's arguments are
    // evaluated.
    const float yaw = TakeAngle(line);
    scene.Sun.SetRotation(yaw, TakeAngle(line));
    scene.Sun.Color = TakeColor(line);
  } else if (line.Accept("light")) {
    scene.Sun.DirectStrength = TakeFloat(line);
    scene.Sun.AmbientStrength = TakeFloat(line);
    scene.Sun.AmbientBase = TakeFloat(line);
  } else if (line.Accept("reach")) {
    scene.RenderSettings.RenderMaxAODist = TakeFloat(line);
  } else if (line.Accept("passes")) {
    scene.RenderSettings.RenderAA = line.TakeInteger();
  } else if (line.Accept("sky")) {
    scene.BackgroundColor = TakeColor(line);
  } else if (line.Accept("ground")) {
    scene.GroundType = TakeGroundType(line);
    scene.GroundColor = TakeColor(line);
  }
  // An unknown setting matches no branch, so its word is still here to be caught as left over.
  line.ExpectEnd();
}

}  // namespace

BlockScene Stage(Quendra::BlockModel model, std::vector<Line> settings) {
  BlockScene scene;
  // Taken before the model is moved from below.
  const Cell size = model.GetSize();
  scene.CursorX = size.X / 2;
  scene.CursorY = size.Y / 2;
  scene.CursorZ = size.Z / 2;
  scene.SetModel(std::make_shared<Quendra::BlockModel>(std::move(model)), false);
  for (Line& setting : settings) ApplySetting(setting, scene);
  FrameModel(scene);
  return scene;
}

}  // namespace Content
