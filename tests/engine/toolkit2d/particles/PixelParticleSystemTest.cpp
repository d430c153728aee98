/*
 * Checks how pixel particles are emitted from masks and bit arrays, and how they are drawn, either
 * as filled rectangles or as one mesh. Emitted particles wait until an update, so
 * PositionsAfterUpdate runs one of no length before it reads them. The logo system is tested on
 * top of this, with its grid, its chance of leaving bits out and its shadows. Frame and DrawState
 * are shared by the whole program, so the fixture resets Frame after each of its tests, and the
 * logo tests drop the white pixel once their system is built.
 */
#include <gmock/gmock.h>

#include "engine/draw/DrawState.h"
#include "engine/draw/KelMask.h"
#include "engine/toolkit2d/Toolkit2DTesting.h"
#include "engine/toolkit2d/particles/LogoParticleSystem.h"
#include "engine/util/Frame.h"
#include "host/Mesh.h"

namespace Kelvane {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// Where the particles waiting to go live are, after they have.
std::vector<Vector2> PositionsAfterUpdate(KelParticleSystem& system) {
  // A step of no time makes the queued particles live without ageing them.
  system.Update(0);
  std::vector<Vector2> positions;
  for (const auto& particle : system.GetActiveParticles())
    positions.emplace_back(particle->X, particle->Y);
  return positions;
}

/// Starts its particles without a random lifetime.
struct Quiet : KelParticleType {
  // The check that certainty draws no random numbers depends on this, as a random lifetime would
  // move the seed.
  void InitParticle(KelParticle&) override {}
};

class PixelParticleSystemTest : public testing::Test {
 protected:
  PixelParticleSystemTest() : system(4, 0, SheetOf(1, 1)) {
    system.AddParticleType("Still", std::make_shared<KelParticleType>());
    system.GraphicsContext = &drawn;
  }
  // The mesh test changes the screen height, which the next test must not inherit.
  void TearDown() override { Frame::Reset(); }

  Recorder drawn;
  PixelParticleSystem system;
};

TEST_F(PixelParticleSystemTest, AMaskEmitsFromItsOpaqueSamples) {
  const KelMask gap(KeptImageOf({"r.g"}));
  system.EmitFromMask("Still", 10, 20, 0.5f, gap, 1, 3, 1);
  // The middle pixel is transparent and emits nothing, but it still takes up its place, so the
  // second particle is at 12.
  EXPECT_THAT(PositionsAfterUpdate(system), ElementsAre(Vector2(10, 20), Vector2(12, 20)));
  EXPECT_EQ(system.GetActiveParticles()[1]->Color, KelColor::Green);

  system.Clear();
  system.MaskEmitSkip = 2;
  const KelMask five(KeptImageOf({"w.www.w"}));
  system.EmitFromMask("Still", 0, 0, 0.5f, five, 1, 7, 1);
  // The skip counts opaque samples only. They lie at 0, 2, 3, 4 and 6, and every second one of
  // them gives 0, 3 and 6.
  EXPECT_THAT(PositionsAfterUpdate(system),
              ElementsAre(Vector2(0, 0), Vector2(3, 0), Vector2(6, 0)));

  EXPECT_TRUE(system.EmitSinglePixelFromMask("Still", 0, 0, 1, 1, 0, 0, 0.5f, gap));
  EXPECT_FALSE(system.EmitSinglePixelFromMask("Still", 1, 0, 1, 1, 0, 0, 0.5f, gap));
}

TEST_F(PixelParticleSystemTest, ABitArrayHoldsOneBitPerSample) {
  // Samples (0, 0), (2, 0), (0, 2), (2, 2) read bits 0 to 3.
  system.EmitFromBitArray("Still", KelColor::Red, 0, 0, 0.5f, {false, true, true, false}, 2, 4, 4);
  EXPECT_THAT(PositionsAfterUpdate(system), ElementsAre(Vector2(2, 0), Vector2(0, 2)));
  // Four samples need four bits, so a single bit is refused.
  EXPECT_THROW(system.EmitFromBitArray("Still", KelColor::Red, 0, 0, 0.5f, {true}, 2, 4, 4),
               std::invalid_argument);
  // Each word gives its lowest bit first: the first word sets bits 0 and 31, and the 2 sets bit 1
  // of the second word, which is bit 33.
  EXPECT_EQ(MakeBitArray(std::vector<std::uint32_t>{0x80000001u, 2u}), [] {
    BitArray bits(64);
    bits[0] = bits[31] = bits[33] = true;
    return bits;
  }());
}

TEST_F(PixelParticleSystemTest, PixelSizesBelowOneAreRefused) {
  const KelMask mask(KeptImageOf({"ww"}));
  EXPECT_THROW(system.EmitFromMask("Still", 0, 0, 0.5f, mask, 0, 2, 1), std::invalid_argument);
  EXPECT_THROW(system.EmitFromBitArray("Still", KelColor::Red, 0, 0, 0.5f, {true}, 0, 1, 1),
               std::invalid_argument);
  EXPECT_THROW(PixelParticleSystem(0, 1, SheetOf(1, 1)), std::invalid_argument);
}

TEST_F(PixelParticleSystemTest, RectangleModeFillsASquarePerParticle) {
  const auto particle = system.Emit("Still", 10.7f, -3.5f, 0.25f, KelColor(1, 2, 3, 200));
  system.Update(0);
  particle->Alpha = 0.5f;
  system.Draw();
  ASSERT_EQ(drawn.Items.size(), 1u);
  EXPECT_EQ(drawn.Items[0].What, Drawn::Rectangle);
  // Positions are cut towards zero, so -3.5 becomes -3 where rounding down would give -4.
  EXPECT_EQ(drawn.Items[0].Destination, Rectangle(10, -3, 4, 4));
  EXPECT_EQ(drawn.Items[0].Color, KelColor(1, 2, 3, 100));
}

TEST_F(PixelParticleSystemTest, MeshModeBuildsOneQuadPerParticle) {
  Frame::ScreenHeight = 240;
  system.MakeSingleDepth(true);
  // Five particles come before three so that the second build has to shrink the mesh; indices left
  // from the first would show in the count.
  for (int i = 0; i < 5; ++i) system.Emit("Still", 10, 20, 0.5f);
  system.Update(0);
  system.Draw();
  EXPECT_EQ(system.GetTriangles().size(), 30u);

  system.Clear();
  for (int i = 0; i < 3; ++i) system.Emit("Still", 10, 20, 0.5f);
  system.Update(0);
  system.Draw();
  EXPECT_EQ(system.GetTriangles().size(), 18u);
  const auto& positions = system.GetMesh()->GetPositions().Values;
  ASSERT_EQ(positions.size(), 12u);
  // The mesh counts Y upwards from the bottom of the screen: 20 becomes 240 - 20 = 220 for the
  // upper edge, and 216 for the lower. The right-hand corners come before the left-hand ones.
  EXPECT_THAT(std::vector<Vector2>({{positions[0].X, positions[0].Y},
                                    {positions[1].X, positions[1].Y},
                                    {positions[2].X, positions[2].Y},
                                    {positions[3].X, positions[3].Y}}),
              ElementsAre(Vector2(14, 216), Vector2(14, 220), Vector2(10, 216), Vector2(10, 220)));
  // The second quad uses vertices 4 to 7, in the same pattern as the first but shifted by 4.
  EXPECT_THAT(
      std::vector<int>(system.GetTriangles().begin() + 6, system.GetTriangles().begin() + 12),
      ElementsAre(6, 5, 4, 7, 5, 6));
  EXPECT_TRUE(drawn.Items.empty());
}

TEST(LogoParticleSystem, EmitsOnTheGridOfItsPixelSize) {
  // The game's white pixel, which the logo system draws with.
  DrawState::SingleWhitePixelImage = SheetOf(1, 1);
  // The constructor picks up the white pixel, so the image has to be set before this and can be
  // dropped right after.
  LogoParticleSystem logo(3);
  DrawState::SingleWhitePixelImage.reset();
  logo.AddParticleType("Still", std::make_shared<Quiet>());
  const auto image = KelImage::FromColorData(
      std::vector<KelColor>{KelColor(9, 9, 9, 50), KelColor(9, 9, 9, 51)}, 2, 1, true);
  logo.EmitParticles("Still", KelMask(image), 100, 200);
  // An alpha of 50 does not emit and 51 does. The second pixel lies one cell of 3 to the right, at
  // 103.
  EXPECT_THAT(PositionsAfterUpdate(logo), ElementsAre(Vector2(103, 200)));

  // Each emitted particle lies on a set bit of its own cell.
  BitArray bits(66 * 22);
  for (std::size_t i = 0; i < bits.size(); i += 3) bits[i] = true;
  // Rounds up, as bit 0 is set too: 1452 bits give 484 set ones.
  const std::size_t set = (bits.size() + 2) / 3;
  logo.EmitParticles("Still", KelColor::White, bits, 0, 0, 66, 22, true, 0.6f);
  const auto positions = PositionsAfterUpdate(logo);
  // A chance of 0.6 gives about 290 of the 484, and the band from 218 to 362 allows for luck.
  EXPECT_GT(positions.size(), set * 45 / 100);
  EXPECT_LT(positions.size(), set * 75 / 100);
  for (const Vector2 at : positions) {
    // Turns a position back into its bit: (6, 3) is column 2 of row 1, which is bit 68.
    EXPECT_TRUE(bits[std::size_t(at.Y / 3) * 66 + std::size_t(at.X / 3)]) << at.X << ", " << at.Y;
  }

  // With certainty, no random numbers are drawn.
  Frame::Random.SetSeed(77);
  logo.EmitParticles("Still", KelColor::White, bits, 0, 0, 66, 22);
  EXPECT_EQ(Frame::Random.GetSeed(), 77u);
  // The exact count also shows that emitting a picture replaces the particles of the one before.
  EXPECT_EQ(PositionsAfterUpdate(logo).size(), set);
  // 67 × 22 asks for 1474 bits, but the array holds 1452.
  EXPECT_THROW(logo.EmitParticles("Still", KelColor::White, bits, 0, 0, 67, 22),
               std::invalid_argument);
}

TEST(LogoParticleSystem, ShadowsFallBelowAndRightOfEachParticle) {
  DrawState::SingleWhitePixelImage = SheetOf(1, 1);
  LogoParticleSystem logo(10);
  DrawState::SingleWhitePixelImage.reset();
  Recorder drawn;
  logo.GraphicsContext = &drawn;
  logo.AddParticleType("Still", std::make_shared<Quiet>());
  // This type sets no lifetime, so there is no fade and the alpha given here survives the update.
  logo.Emit("Still", 20, 30, 0.5f)->Alpha = 0.5f;
  logo.Update(0);
  logo.Draw();
  EXPECT_EQ(drawn.Items.size(), 1u) << "shadows while they are off";

  // The recorder keeps adding up, so the first drawing has to be removed before counting again.
  drawn.Items.clear();
  logo.SetDrawShadows(true);
  logo.Draw();
  ASSERT_EQ(drawn.Items.size(), 2u);
  // The shadow is drawn before its particle, so that the particle covers it where they overlap.
  const Drawn& shadow = drawn.Items[0];
  EXPECT_EQ(shadow.What, Drawn::Placed);
  EXPECT_EQ(Vector2(shadow.X, shadow.Y), Vector2(23, 33));
  EXPECT_EQ(shadow.Source, Rectangle(0, 0, 10, 10));
  EXPECT_EQ(shadow.Depth, 0.6f);
  // Half of 255 is 127.5, which is cut to 127.
  EXPECT_EQ(shadow.Color, KelColor(255, 255, 255, 127));
  EXPECT_EQ(drawn.Items[1].What, Drawn::Rectangle);
}

}  // namespace
}  // namespace Kelvane
