/*
 * Times saving the subject as a model file and loading it back. Both cases build a `SavedScene`,
 * which points the global storage hook at a temporary folder for as long as it lives.
 */
#include <filesystem>
#include <memory>

#include "bench/Subject.h"
#include "engine/storage/SimpleStorageManager.h"
#include "engine/storage/StorageServices.h"
#include "support/TempFolder.h"
#include "voxel/BlockScene.h"

namespace Bench {
namespace {

using namespace Quendra;

constexpr const char* kFileName = "Subject.omb";

/// The subject as a model file, in a temporary folder that serves as the game's storage.
struct SavedScene {
  SavedScene() {
    // The hook keeps `this`, so the object must stay in place until its destructor resets the
    // hook.
    StorageServices::GetManager = [this] { return &Storage; };
    Scene.SetModel(std::make_shared<BlockModel>(MakeModel()), true);
    // Gives `Load` a file to read from its first round.
    Scene.SaveXml(kFileName);
  }
  ~SavedScene() { StorageServices::Reset(); }

  // The order matters: `Storage` is built from the folder's path, and is destroyed before the
  // folder.
  Testing::TempFolder Folder;
  SimpleStorageManager Storage{Folder.GetPath().string()};
  BlockScene Scene;
};

void Save(benchmark::State& state) {
  const SavedScene saved;
  for (auto _ : state) saved.Scene.SaveXml(kFileName);
  state.counters["bytes"] = std::filesystem::file_size(saved.Folder / kFileName);
}
BENCHMARK(Save)->Name("File/Save")->Apply(Milliseconds);

void Load(benchmark::State& state) {
  const SavedScene saved;
  for (auto _ : state) {
    if (!BlockScene::LoadFromXml(kFileName)) return state.SkipWithError("The load failed");
  }
}
BENCHMARK(Load)->Name("File/Load")->Apply(Milliseconds);

}  // namespace
}  // namespace Bench
