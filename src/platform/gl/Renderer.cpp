/*
 * Draws the host's cameras with OpenGL, first those with a render target and then those for the
 * screens. For each camera it works out a pixel area, clears it and goes through the camera's draw
 * list; for each submission it selects the program, fills the uniforms by name and type, sets the
 * state and draws the mesh. Device copies of meshes and textures are made when first met and kept
 * in mirrors, while programs are compiled at first use and kept until the end. The framebuffer
 * binding and the depth mask are shared by all these steps.
 */
#include "platform/gl/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/Device.h"
#include "math/Convert.h"
#include "platform/gl/Uniforms.h"

namespace Kelvane::Platform {
namespace {

using Host::TextureFormat;
using TexturePointer = std::shared_ptr<const Host::Texture>;

/// From the host's clip depth of 0..1 to OpenGL's -1..1.
constexpr Matrix kToGlDepth{.M11 = 1, .M22 = 1, .M33 = 2, .M43 = -1, .M44 = 1};
/// Where depth is not tested, nothing is lost to the clip planes either: sprites lie right on one.
constexpr Matrix kToNoDepth{.M11 = 1, .M22 = 1, .M44 = 1};

std::string GetString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

// The added spaces make a name match up to its end, so a longer name that merely begins with it
// does not count, and the last name in the list is found too.
bool HasExtension(const std::string& name) {
  return (GetString(GL_EXTENSIONS) + ' ').find(name + ' ') != std::string::npos;
}

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void CheckErrors() {
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) throw std::runtime_error("OpenGL error " + std::to_string(error));
}

// Rounds edges, not sizes, so neighbouring viewports neither overlap nor leave a gap. Three thirds
// of a 100 pixel width have edges at 0, 33, 67 and 100, giving widths of 33, 34 and 33. Clamping
// cuts off what lies outside the surface.
Rectangle ToPixels(const Host::ViewportRect& viewport, Rectangle surface) {
  const auto toPixel = [](float fraction, int size) {
    return std::clamp(RoundToInt(fraction * size), 0, size);
  };
  const int left = toPixel(viewport.X, surface.Width);
  const int bottom = toPixel(viewport.Y, surface.Height);
  return {surface.X + left, surface.Y + bottom,
          toPixel(viewport.X + viewport.Width, surface.Width) - left,
          toPixel(viewport.Y + viewport.Height, surface.Height) - bottom};
}

void Clear(Rectangle area, Host::ClearMode mode, Host::Color32 color) {
  if (mode == Host::ClearMode::Nothing) return;
  const Vector4 channels = color.ToVector4();
  glClearColor(channels.X, channels.Y, channels.Z, channels.W);
  // glClear obeys the depth mask, which the last material may have left off. It ignores the
  // viewport, so the scissor is what keeps it inside the area.
  glDepthMask(GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.X, area.Y, area.Width, area.Height);
  glClear(GL_DEPTH_BUFFER_BIT | (mode == Host::ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

// With the depth test off OpenGL writes no depth either, whatever DepthWrite says.
void ApplyState(const Host::MaterialKind& kind) {
  SetEnabled(GL_BLEND, kind.Blend);
  SetEnabled(GL_DEPTH_TEST, kind.DepthTest);
  SetEnabled(GL_CULL_FACE, kind.Cull == Host::CullMode::Back);
  glDepthMask(kind.DepthWrite);
}

// Null when the material has no such texture; BindTexture then puts white in its place.
TexturePointer GetTexture(const Host::Material& material, const std::string& name) {
  if (name == "MainTexture") return material.MainTexture;
  const auto* texture = material.Find<TexturePointer>(name);
  return texture ? *texture : nullptr;
}

}  // namespace

Renderer::Renderer() : white(std::make_shared<Host::Texture>(1, 1)) {
  // One white pixel leaves a color unchanged when multiplied by it, so it can stand for a texture
  // that is not set.
  white->SetFloatPixels({&Vector4::One, 1});

  Host::Device& device = Host::Device::Get();
  device.GraphicsVersion = GetString(GL_VERSION);
  device.GraphicsVendor = GetString(GL_VENDOR);
  device.ShaderLevel = 30;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.MaxTextureSize);

  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75, where the color factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Host::Graphics::Get().Backend = this;
}

Renderer::~Renderer() { Host::Graphics::Get().Backend = nullptr; }

void Renderer::DrawTargets() {
  // Copies whose host object is gone are dropped here and not in DrawScreens, so this must run
  // even in frames without target cameras.
  meshes.DropOrphans();
  textures.DropOrphans();
  for (const Host::Camera* camera : Host::Graphics::Get().GetActiveCameras()) {
    if (!camera->Target) continue;
    BindTarget(camera->Target);
    DrawCamera(*camera, {0, 0, camera->Target->GetWidth(), camera->Target->GetHeight()});
  }
  CheckErrors();
}

void Renderer::DrawScreens(const std::shared_ptr<const Host::RenderTexture>& standIn) {
  const Host::Device& device = Host::Device::Get();
  const Rectangle main(0, 0, device.ScreenWidth, device.ScreenHeight);
  // OpenGL counts rows from the bottom, so the upper screen begins where the main one ends: above
  // a main screen 240 high, it starts at row 240.
  const Rectangle upper(0, main.Height, main.Width, device.UpperScreenHeight);

  BindTarget(standIn);
  // Blackens both screens first, as the cameras' viewports may not cover them or may clear
  // nothing.
  Clear({0, 0, main.Width, main.Height + upper.Height}, Host::ClearMode::Color, {0, 0, 0, 255});
  for (const Host::Camera* camera : Host::Graphics::Get().GetActiveCameras()) {
    if (camera->Target) continue;
    DrawCamera(*camera, camera->TargetDisplay == Host::Display::Upper ? upper : main);
  }
  CheckErrors();
}

bool Renderer::SupportsRenderTarget(TextureFormat format) const {
  return format == TextureFormat::Rgba32 || HasExtension("GL_EXT_color_buffer_float") ||
         (format == TextureFormat::RgbaHalf && HasExtension("GL_EXT_color_buffer_half_float"));
}

std::vector<Vector4> Renderer::ReadPixels(
    const std::shared_ptr<const Host::RenderTexture>& source) {
  const int width = source->GetWidth();
  const int height = source->GetHeight();
  std::vector<Vector4> pixels(static_cast<std::size_t>(width) * height);
  BindTarget(source);
  // Pixels are read in the type that suits the storage, bytes for 8-bit channels and floats for
  // the rest. The first row is the bottom one.
  if (source->GetFormat() == TextureFormat::Rgba32) {
    std::vector<Host::Color32> bytes(pixels.size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::ranges::transform(bytes, pixels.begin(), &Host::Color32::ToVector4);
  } else {
    glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, pixels.data());
  }
  CheckErrors();
  return pixels;
}

// Framebuffer 0 is the window. A target met for the first time gets its storage here.
void Renderer::BindTarget(const std::shared_ptr<const Host::RenderTexture>& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target ? textures.Get(target, *target).GetFramebuffer() : 0);
}

void Renderer::DrawCamera(const Host::Camera& camera, Rectangle surface) {
  const Rectangle area = ToPixels(camera.Viewport, surface);
  // A camera without any area is skipped whole, its clear included.
  if (area.Width <= 0 || area.Height <= 0) return;
  glViewport(area.X, area.Y, area.Width, area.Height);
  Clear(area, camera.Clear, camera.BackgroundColor);

  // Vectors are rows here, so the view matrix comes first.
  const Matrix viewProjection = camera.GetViewMatrix() * camera.GetProjectionMatrix();
  for (const Host::Submission* submission : Host::Graphics::Get().GetDrawList(camera)) {
    Draw(*submission, viewProjection);
  }
}

void Renderer::Draw(const Host::Submission& submission, const Matrix& viewProjection) {
  const Host::Material& material = submission.Material;
  const Host::MaterialKind& kind = material.GetKind();
  // Compiles at the first use of a shader name. The map keeps only a view of that name, so its
  // text must outlive the renderer.
  const Program& program = programs.try_emplace(kind.Shader, kind.Shader).first->second;
  program.Use();

  int unit = 0;
  for (const Program::Uniform& uniform : program.GetUniforms()) {
    if (uniform.Type == GL_SAMPLER_2D) {
      // Units are handed out in the order of the samplers, 0 for the first and 1 for the next, and
      // each sampler is told its own.
      BindTexture(unit, GetTexture(material, uniform.Name));
      glUniform1i(uniform.Location, unit++);
    } else if (uniform.Name == "World") {
      SetMatrixUniform(uniform, submission.Transform);
    } else if (uniform.Name == "WorldToClip") {
      // With a depth test, z becomes 2z - w: for w = 1, depth 0 goes to -1, 0.5 to 0 and 1 to 1.
      // Without one, z becomes 0, midway between the clip planes.
      SetMatrixUniform(uniform, viewProjection * (kind.DepthTest ? kToGlDepth : kToNoDepth));
    } else if (uniform.Name == "Lit") {
      glUniform1i(uniform.Location, kind.Lit);
    } else {
      SetMaterialUniform(uniform, material);
    }
  }
  // Must follow the texture loop, because making the storage of a render target met there turns
  // the depth mask on.
  ApplyState(kind);
  meshes.Get(submission.Mesh).Draw(*submission.Mesh);
}

void Renderer::BindTexture(int unit, const TexturePointer& texture) {
  const TexturePointer bound = texture ? texture : white;
  // Selected first, since both making and binding a texture act on the active unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  textures.Get(bound, *bound).Bind(*bound);
}

}  // namespace Kelvane::Platform
