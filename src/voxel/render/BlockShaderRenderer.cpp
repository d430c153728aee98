/*
 * Renders a voxel model progressively on the graphics device, one sample per quad drawn with the
 * ray-tracing material. SetScene packs the model into a texture of Z slices, and a start readies
 * the targets and the sample sets. For each sample, StartRenderSample then aims the lens and swaps
 * the targets, UpdateRender submits the quad, and RenderToScreenImage raises SamplesSoFar, the
 * counter that picks the next sample. The two targets trade roles each time, one being drawn while
 * the other supplies the render so far. IsFinished switches the quad camera off once the counter
 * reaches RenderAA squared or the render is aborted.
 */
#include "voxel/render/BlockShaderRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/KelGame.h"
#include "engine/core/PlatformHost.h"
#include "host/Device.h"
#include "host/Graphics.h"
#include "host/Log.h"
#include "voxel/BlockScene.h"

namespace Quendra {
namespace {

constexpr std::string_view kMaterialName = "TextureMaterialRayTrace";

/// The best of these that the device can draw into: floats keep the sum of many samples exact.
constexpr std::array kTargetFormats{Host::TextureFormat::RgbaFloat, Host::TextureFormat::RgbaHalf,
                                    Host::TextureFormat::Rgba32};

Vector4 ToVector(KelColor color) { return color.ToNativeColor().ToVector4(); }

// A slot past the end of the material's parameters reads as 0, so a material with fewer than three
// still fills its vector.
float GetParameter(const RenderMaterial& material, int slot) {
  return slot < std::ssize(material.Parameters) ? material.GetValue(slot) : 0.0f;
}

/// Type and the first three parameters of each material; zero beyond the model's materials.
std::vector<Vector4> DescribeMaterials(const BlockModel& model) {
  // The length is MaxMaterials whatever the model holds, so each upload covers all sixteen entries
  // and materials past the sixteenth are left out.
  std::vector<Vector4> properties(BlockShaderRenderer::MaxMaterials, Vector4::Zero);
  const auto count = std::min(model.Materials.size(), properties.size());
  for (std::size_t i = 0; i < count; ++i) {
    const RenderMaterial& material = model.Materials[i];
    properties[i] = {static_cast<float>(material.MaterialType), GetParameter(material, 0),
                     GetParameter(material, 1), GetParameter(material, 2)};
  }
  return properties;
}

}  // namespace

BlockShaderRenderer::BlockShaderRenderer()
    : hostCamera(Host::Graphics::Get().CreateCamera("BlockShaderRenderer")) {
  const Host::Camera& main = Host::Graphics::Get().GetMainCamera();
  hostCamera->Orthographic = true;
  hostCamera->NearPlane = main.NearPlane;
  hostCamera->FarPlane = main.FarPlane;
  // Only bit 11 is set, so this camera sees the quads on RenderLayer and nothing from other
  // layers.
  hostCamera->CullingMask = 1u << RenderLayer;
  // Without a clear, a quad over part of the target leaves the other pixels as they were.
  hostCamera->Clear = Host::ClearMode::Nothing;
  hostCamera->Enabled = false;

  if (Host::Graphics::Get().FindMaterial(kMaterialName)) {
    // The inputs change with every sample, so they go into a copy rather than into the named
    // material.
    material = Host::Graphics::Get().CopyMaterial(kMaterialName);
  } else {
    Host::LogError("**** Failed to load raytrace shader");
  }
}

BlockShaderRenderer::~BlockShaderRenderer() { Host::Graphics::Get().DestroyCamera(*hostCamera); }

// The model is packed from here only: cells edited later need another call to show up. A scene
// without a model leaves the previous texture and sizes in place.
void BlockShaderRenderer::SetScene(const BlockScene* scene) {
  RenderScene = scene;
  if (scene && scene->Model) PackModel(*scene->Model);
}

void BlockShaderRenderer::PackModel(const BlockModel& model) {
  const Cell size = model.GetSize();
  // The 1 keeps an empty model valid: it gets the smallest texture, with no cell written.
  const int largest = std::max({size.X, size.Y, size.Z, 1});
  // The largest texture holds 16 x 16 slices of 256 cells.
  if (largest > 256) {
    throw std::invalid_argument(
        "The shader renderer cannot draw a model of more than 256 cells a side");
  }
  // Rounds up to a power of two of at least 64, and anything larger goes straight to 256: a side
  // of 40 gives 64, while 65 gives 128 and then 256.
  modelSize = std::max(64, static_cast<int>(std::bit_ceil(static_cast<unsigned>(largest))));
  if (modelSize > 64) modelSize = 256;
  // The span squared equals the number of slices: 8 x 8 slices of 64 cells fill a texture of 512,
  // and 16 x 16 slices of 256 cells fill one of 4096.
  texSpan = modelSize == 64 ? 8 : 16;
  texSize = modelSize * texSpan;
  KelGame::Debug("*** texSize is: " + std::to_string(texSize));

  const std::size_t texels = static_cast<std::size_t>(texSize) * texSize;
  // An equal texel count means an equal texSize, so the image can be kept. The texels must still
  // be reset, because the loop below writes filled cells only.
  if (colorData.size() == texels) {
    std::ranges::fill(colorData, Host::Color32{});
  } else {
    colorData.assign(texels, Host::Color32{});
    if (sceneImage) sceneImage->Destroy();
    sceneImage = nullptr;
  }

  for (int z = 0; z < size.Z; ++z) {
    // Slices run left to right, then row by row. With modelSize 64 and texSpan 8, slice 10 sits in
    // column 2 of row 1 and starts at 64 * 2 + 512 * 64 * 1 = 32896.
    const std::size_t sliceStart = static_cast<std::size_t>(modelSize) * (z % texSpan) +
                                   static_cast<std::size_t>(texSize) * modelSize * (z / texSpan);
    for (int y = 0; y < size.Y; ++y) {
      for (int x = 0; x < size.X; ++x) {
        const std::uint8_t value = model.GetBlock(x, y, z);
        if (value == 0) continue;
        // Block values count from 1 because 0 means empty, so value 1 reads palette entry 0. A
        // palette entry without a material gets material 0.
        const std::size_t index = value - 1u;
        const std::uint8_t materialByte =
            index < model.PaletteMaterials.size() ? model.PaletteMaterials[index] : 0;
        Host::Color32 texel = model.GetBlockColor(x, y, z).ToNativeColor();
        // Alpha carries the material plus one, so that a filled cell of material 0 holds 1 and not
        // 0.
        texel.A = static_cast<std::uint8_t>(materialByte + 1);
        colorData[sliceStart + x + static_cast<std::size_t>(texSize) * y] = texel;
      }
    }
  }

  if (sceneImage) {
    sceneImage->SetData(colorData);
  } else {
    sceneImage =
        KelImage::FromColorData(std::span<const Host::Color32>(colorData), texSize, texSize);
  }
}

// Everything but the viewport size keeps the defaults of a new camera.
void BlockShaderRenderer::StartRender() {
  BlockEntityCamera lens;
  lens.ViewportWidth = RenderWidth;
  lens.ViewportHeight = RenderHeight;
  StartRender(lens);
}

void BlockShaderRenderer::StartRender(const BlockEntityCamera& lens) {
  BlockRendererBase::StartRender(lens);
  CheckRenderTargetSize();
  // Starts one below zero for the warm-up: counts -1 and 0 both draw sample 0, so a RenderAA of 4
  // takes 17 draws to reach 16.
  SamplesSoFar = -1;
  CreateSampleData();
}

void BlockShaderRenderer::RestartRender() {
  // Returning here also skips the target check, so the targets and the quad camera stay untouched.
  if (!RenderScene) return;
  BlockRendererBase::RestartRender();
  CheckRenderTargetSize();
}

void BlockShaderRenderer::AbortRender() {
  BlockRendererBase::AbortRender();
  DisableCamera();
}

// Past the last sample counts as finished too, so that an extra count cannot run on forever.
// The owner asks once a frame, after the frame with the last sample was drawn: the camera
// can go off then.
bool BlockShaderRenderer::IsFinished() {
  const bool finished = Aborting || SamplesSoFar >= GetSampleCount();
  if (finished) DisableCamera();
  return finished;
}

void BlockShaderRenderer::CheckRenderTargetSize() {
  // Checking one target is enough for the size, since both are made together and alike.
  const bool fits = renderTarget && renderTarget->GetRenderTexture() &&
                    renderTarget->GetActualWidth() == RenderWidth &&
                    renderTarget->GetActualHeight() == RenderHeight;
  if (!fits) {
    for (const auto& target : {renderTarget, renderTarget2}) {
      if (target) target->Destroy();
    }
    Host::Log("**** Shader level: " + std::to_string(Host::Device::Get().ShaderLevel));
    const Host::Graphics& graphics = Host::Graphics::Get();
    // Rgba32 is accepted without asking the device, so the search always finds an entry and the
    // dereference is valid.
    const auto format = *std::ranges::find_if(kTargetFormats, [&](Host::TextureFormat candidate) {
      return candidate == Host::TextureFormat::Rgba32 || graphics.SupportsRenderTarget(candidate);
    });
    Host::Log("**** Render texture format: " + std::string(Host::ToString(format)));
    const auto makeTarget = [&] {
      auto texture =
          std::make_shared<Host::RenderTexture>(RenderWidth, RenderHeight, format, false);
      // Point filtering reads the previous render texel by texel, without blending in neighbours.
      texture->Filter = Host::FilterMode::Point;
      texture->Wrap = Host::WrapMode::Clamp;
      return std::make_shared<KelRenderTarget>(std::move(texture));
    };
    renderTarget = makeTarget();
    renderTarget2 = makeTarget();
    outputRenderTarget = renderTarget;
  }

  // The quad of `PlatformHost::DrawQuad` in render-target pixels fills the view exactly.
  const Vector3 center(RenderWidth / 2.0f, RenderHeight / 2.0f, -1);
  // The orthographic size is half the view's height: 300 for an image of 600 pixels, which spans y
  // from 0 to 600 about the centre.
  hostCamera->OrthographicSize = RenderHeight / 2.0f;
  hostCamera->Position = center;
  hostCamera->LookAt(center + Vector3::UnitZ, Vector3::Up);
}

void BlockShaderRenderer::StartRenderSample() {
  const auto isLost = [](const std::shared_ptr<KelRenderTarget>& target) {
    return !target || !target->GetRenderTexture();
  };
  if (isLost(renderTarget) || isLost(renderTarget2)) Host::LogError("**** lost render target");

  const int s = std::max(SamplesSoFar.load(), 0);
  // Leaving before the swap keeps the newest image as the output.
  if (s >= GetSampleCount() || s >= std::ssize(sampleData)) return;
  if (!RenderScene || !RenderScene->Model) throw std::logic_error("There is no model to render");

  // The lens of this sample, and the rays through the image corners shifted into its pixel part.
  AimCamera(sampleData[dofSamples[s]]);
  invertViewProj = Matrix::Invert(camera.GetViewMatrix() * camera.GetProjectionMatrix());
  const SampleData& jitter = sampleData[aaSamples[s]];
  // Moves the offsets from -0.5..0.5 into 0..1 within a pixel: with a RenderAA of 4, -0.375
  // becomes 0.125 and 0.375 becomes 0.875.
  const Vector2 offset(jitter.XHalfOffset + 0.5f, jitter.YHalfOffset + 0.5f);
  const auto width = static_cast<float>(camera.ViewportWidth);
  const auto height = static_cast<float>(camera.ViewportHeight);
  screenUpperLeft = GetRay(Vector2(0, 0) + offset);
  screenUpperRight = GetRay(Vector2(width, 0) + offset);
  screenLowerLeft = GetRay(Vector2(0, height) + offset);
  screenLowerRight = GetRay(Vector2(width, height) + offset);

  // Must precede SetSampleInputs, which binds renderTarget2 as the previous render; in the other
  // order the material would read the target it draws into.
  std::swap(renderTarget, renderTarget2);
  outputRenderTarget = renderTarget;
  if (material) SetSampleInputs(sampleData[s]);
}

void BlockShaderRenderer::SetSampleInputs(const SampleData& sample) {
  Host::Material& m = *material;
  m.MainTexture = sceneImage ? sceneImage->GetTexture() : nullptr;
  if (!renderTarget || !renderTarget2) Host::LogError("*** null rendertarget");
  m.SetTexture("PreviousRender", renderTarget2 ? renderTarget2->GetTexture() : nullptr);
  m.SetInt("CurrentSample", SamplesSoFar);
  SetModelInputs(m);
  SetLightInputs(m, sample);
  SetGroundInputs(m);
  // Taken fresh from Random rather than from the sample, so every call advances the seeded
  // sequence, the warm-up included.
  m.SetVector("RandomVector", ToVec4(Random.RandomVector3(1, 1)));
  m.SetVectorArray("MaterialProperties", DescribeMaterials(*RenderScene->Model));
}

void BlockShaderRenderer::SetModelInputs(Host::Material& m) const {
  m.SetInt("ModelSize", modelSize);
  m.SetInt("ModelTexSpan", texSpan);
  m.SetInt("ModelTexSize", texSize);

  const std::array<std::pair<const char*, const Ray*>, 4> corners{{
      {"ScreenUpperLeft", &screenUpperLeft},
      {"ScreenLowerLeft", &screenLowerLeft},
      {"ScreenUpperRight", &screenUpperRight},
      {"ScreenLowerRight", &screenLowerRight},
  }};
  for (const auto& [name, ray] : corners) {
    m.SetVector(std::string(name) + "Position", ToVec4(ray->Position));
    m.SetVector(std::string(name) + "Direction", ToVec4(ray->Direction));
  }

  const std::array<std::pair<const char*, int>, 6> bounds{{
      {"MinX", modelBounds.Min.X},
      {"MinY", modelBounds.Min.Y},
      {"MinZ", modelBounds.Min.Z},
      {"MaxX", modelBounds.Max.X},
      {"MaxY", modelBounds.Max.Y},
      {"MaxZ", modelBounds.Max.Z},
  }};
  for (const auto& [name, value] : bounds) m.SetInt(name, value);
}

// The sun's strengths and colour are read from the scene for every sample, so a change during a
// render affects only the samples still to come. The ambient distance stays as of the last start
// or restart.
void BlockShaderRenderer::SetLightInputs(Host::Material& m, const SampleData& sample) const {
  const BlockScene& scene = *RenderScene;
  const Sun& sun = scene.Sun;
  m.SetFloat("DirectLight", sun.DirectStrength);
  m.SetFloat("AmbientLight", sun.AmbientStrength);
  m.SetFloat("BaseLight", sun.AmbientBase);
  m.SetFloat("AmbientDistance", renderSettings.RenderMaxAODist);
  m.SetVector("SunLocation", ToVec4(sample.SunLocation));
  m.SetVector("SunColor", ToVector(sun.Color));
  m.SetFloat("P1", sample.P1);
  m.SetFloat("P2", sample.P2);
  m.SetFloat("P3", sample.P3);
  m.SetFloat("UniformRandom", sample.UniformRandom);
  m.SetVector("BackgroundColor", ToVector(scene.BackgroundColor));
}

// The ground: none, a circle about the model's centre, the model's base, or everywhere.
void BlockShaderRenderer::SetGroundInputs(Host::Material& m) const {
  const BlockScene& scene = *RenderScene;
  const BlockModel& model = *scene.Model;
  const Cell size = model.GetSize();
  const Vector3 center = model.GetCenter();
  const auto largest = static_cast<float>(std::max({size.X, size.Y, size.Z}));
  const EGroundType ground = scene.GroundType;
  m.SetVector("GroundOrigin", {center.X, 0, center.Z, 0});
  m.SetVector("GroundNormal", ToVec4(Vector3::Up));
  m.SetVector("GroundColor",
              ground == EGroundType::None ? Vector4::Zero : ToVector(scene.GroundColor));
  // The radius is sent squared: a model of 20 x 10 x 30 gives 900. The full plane is marked by 0.
  m.SetFloat("GroundRadius", ground == EGroundType::FullPlane ? 0 : largest * largest);
  m.SetVector("GroundBase", ground == EGroundType::Base ? Vector4(0, 0, static_cast<float>(size.X),
                                                                  static_cast<float>(size.Z))
                                                        : Vector4::Zero);
}

void BlockShaderRenderer::UpdateRender() {
  if (!renderTarget) return;
  UpdateRender({0, 0, renderTarget->GetActualWidth(), renderTarget->GetActualHeight()});
}

void BlockShaderRenderer::UpdateRender(const Rectangle& rectangle) {
  // Without a target the camera would draw onto the screen.
  const auto target = renderTarget ? renderTarget->GetRenderTexture() : nullptr;
  if (SamplesSoFar >= GetSampleCount() || !target) {
    DisableCamera();
    return;
  }
  hostCamera->Enabled = true;
  hostCamera->Target = target;
  // The counter can still advance without a material, so a render ends even though nothing is
  // drawn.
  if (!material) return;
  if (!KelGame::Instance)
    throw std::logic_error("The shader renderer draws only in a running game");
  KelGame::Instance->GetGameHost().DrawQuad(rectangle, renderTarget->GetActualWidth(),
                                            renderTarget->GetActualHeight(), *material,
                                            RenderLayer);
}

// Call it once per submitted sample: a missed call repeats the same sample, and an extra one skips
// a sample.
void BlockShaderRenderer::RenderToScreenImage() { ++SamplesSoFar; }

void BlockShaderRenderer::DisableCamera() {
  hostCamera->Enabled = false;
  hostCamera->Target = nullptr;
}

// After StartRenderSample the output is the target about to be drawn, so the new sample is in it
// only once the frame has ended.
void BlockShaderRenderer::CopyRenderToTexture(Host::Texture& texture) const {
  if (!outputRenderTarget || !outputRenderTarget->GetRenderTexture()) {
    throw std::logic_error("There is no render to copy");
  }
  Host::Graphics::Get().ReadPixels(outputRenderTarget->GetRenderTexture(), texture);
}

// Joins the points at depths 0 and 1. It relies on invertViewProj, which StartRenderSample sets.
Ray BlockShaderRenderer::GetRay(Vector2 point) const {
  const Vector3 start = Unproject({point.X, point.Y, 0});
  const Vector3 end = Unproject({point.X, point.Y, 1});
  return {start, Vector3::Normalize(end - start)};
}

Vector3 BlockShaderRenderer::Unproject(Vector3 v) const {
  // Maps pixels to -1..1 and flips Y, which counts downward on screen: in 800 x 600, the point
  // (400, 150) becomes (0, 0.5).
  const Vector3 device(v.X / static_cast<float>(camera.ViewportWidth) * 2 - 1,
                       -(v.Y / static_cast<float>(camera.ViewportHeight) * 2 - 1), v.Z);
  const Matrix& m = invertViewProj;
  const Vector3 point = Vector3::Transform(device, m);
  // The transform yields no fourth component, so w is worked out here for the perspective
  // division.
  const float w = device.X * m.M14 + device.Y * m.M24 + device.Z * m.M34 + m.M44;
  return WithinEpsilon(w, 1) ? point : point / w;
}

bool BlockShaderRenderer::WithinEpsilon(float a, float b) {
  // The tolerance is the smallest positive float, so near 1 this amounts to a test for equality.
  const float e = std::numeric_limits<float>::denorm_min();
  return -e <= a - b && a - b <= e;
}

}  // namespace Quendra
