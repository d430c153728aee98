#pragma once

#include <cstdint>

#include "voxel/BlockScene.h"
#include "voxel/render/BlockRenderer.h"

namespace Testing {

/// A default scene that frames the model, seen from a yaw and a pitch of 0.5.
Quendra::BlockScene MakeFramedScene(Quendra::BlockModel model);

/// A thin tower on a wide base, in a model of the largest size: mostly air.
Quendra::BlockModel MakeTower();

/// Gives a renderer the scene with its ground, an image size and a fixed seed.
void Prepare(Quendra::BlockRenderer& renderer, const Quendra::BlockScene& scene, int width,
             int height);

/// Finished pictures by the CPU renderer and by `PlainRenderer`, from the same samples.
Quendra::RenderImage Render(const Quendra::BlockScene& scene, int width, int height);
Quendra::RenderImage RenderPlainly(const Quendra::BlockScene& scene, int width, int height);

/// The mean difference, in 0..255, of the channel in which two pictures of one size differ most.
double MeanDifference(const Quendra::RenderImage& a, const Quendra::RenderImage& b);

/// The seed of all these renders.
inline constexpr std::uint32_t RenderSeed = 2468013;

}  // namespace Testing
