#include <random>
#include <vector>

#include "bench/Subject.h"
#include "editor/palette/PaletteEdits.h"

namespace Bench {
namespace {

using namespace Carvex;

/// The subject with a full palette, its colours spread over it: value v becomes 1 + (v − 1) × 16
/// modulo 255, and the entries between are random colours that no cell uses.
BlockModel MakeFullPaletteModel() {
  BlockModel model = MakeModel();
  std::mt19937 random(7);
  std::vector<KelColor> colors(MaxPaletteColors);
  for (KelColor& color : colors) {
    const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
    color = KelColor(byte(), byte(), byte());
  }
  CellValueMap spread{};
  for (int value = 1; value < 256; ++value) {
    const int index = (value - 1) * 16 % static_cast<int>(MaxPaletteColors);
    spread[value] = static_cast<std::uint8_t>(index + 1);
    if (value <= static_cast<int>(model.Palette.size())) colors[index] = model.Palette[value - 1];
  }
  RemapCells(model.Blocks, spread);
  model.Palette = colors;
  model.PaletteMaterials = std::vector<std::uint8_t>(colors.size(), 0);
  return model;
}

/// Times `edit` on a fresh copy of the full-palette subject each round.
template <typename Edit>
void OnFreshCopies(benchmark::State& state, Edit edit) {
  const BlockModel original = MakeFullPaletteModel();
  for (auto _ : state) {
    state.PauseTiming();
    BlockModel model = original.Copy(/*sharePalette=*/false);
    model.PaletteMaterials = original.PaletteMaterials.Clone();
    state.ResumeTiming();
    edit(model);
    benchmark::DoNotOptimize(model.Blocks.Cells().data());
  }
}

void DeleteUnused(benchmark::State& state) {
  OnFreshCopies(state, [&](BlockModel& model) {
    state.counters["removed"] = static_cast<double>(RemoveUnusedColors(model).Removed.size());
  });
}
BENCHMARK(DeleteUnused)->Name("Palette/DeleteUnused")->Apply(Milliseconds);

void Sort(benchmark::State& state) {
  OnFreshCopies(state, [](BlockModel& model) { UpdateColors(model, SortColorsByHSV(model)); });
}
BENCHMARK(Sort)->Name("Palette/Sort")->Apply(Milliseconds);

}  // namespace
}  // namespace Bench
