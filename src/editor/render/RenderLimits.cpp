/*
 * Holds render settings to what the device and the renderer can take.
 */
#include "editor/render/RenderLimits.h"

#include <algorithm>

#include "editor/screen/EditorSettings.h"
#include "engine/util/Frame.h"
#include "host/Device.h"
#include "voxel/render/BlockRendererBase.h"

namespace Carvex {

int GetDefaultRenderHeight() { return EditorSettings::IsStore(EAppStore::WiiU) ? 480 : 720; }

int BoundRenderHeight(int height) {
  const long long maxSide = Host::Device::Get().MaxTextureSize;
  // At least 1, as the width divides below.
  const long long screenWidth = std::max(Frame::ScreenWidth, 1);
  const long long screenHeight = std::max(Frame::ScreenHeight, 1);
  // The width is the height times the screen's aspect, rounded down.
  const long long widest = maxSide * screenHeight / screenWidth;
  // With a 4096 texture limit and a 1920x1080 screen, widest is 4096 * 1080 / 1920 = 2304, whose
  // width is exactly 4096.
  const long long most = std::min<long long>({BlockRendererBase::MaxRenderHeight, maxSide, widest});
  // The inner maximum keeps the upper bound from falling below 1, which std::clamp does not allow.
  return static_cast<int>(std::clamp<long long>(height, 1, std::max(most, 1LL)));
}

RenderSettings BoundQualities(RenderSettings settings) {
  settings.RenderAA = std::clamp(settings.RenderAA, 0, BlockRendererBase::MaxQuality);
  settings.RenderCastAA = std::clamp(settings.RenderCastAA, 0, BlockRendererBase::MaxQuality);
  return settings;
}

}  // namespace Carvex
