/*
 * Plans the whole installation as a list of small steps in the constructor, and Step then works
 * through them. The steps share a current source folder and a current destination folder, which
 * move down and up together, so a copy step names only its file and depends on the folder steps
 * before it. Folder steps report false and run on within the same call; a copy that was made
 * reports true and ends the call.
 */
#include "editor/files/SampleInstaller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "editor/files/SampleFolder.h"
#include "engine/core/KelGame.h"
#include "engine/storage/IStorageManager.h"
#include "engine/storage/Path.h"

namespace Carvex {
namespace {

/// A folder of samples, given as its path inside the sample folder, and its files in copy order.
struct SampleGroup {
  // Outermost first: {"Pellwick", "Scenes"} stands for Pellwick/Scenes.
  std::vector<std::string> Folders;
  std::vector<std::string> Files;
};

const std::vector<std::string> kCharacters = {"Dog.omb", "Girl1.omb", "Girl2.omb", "IceCream.omb",
                                              "KidPhones.omb"};

std::vector<SampleGroup> GetSamples(bool handheld) {
  if (handheld) {
    return {{{"Scenes"},
             {"Apartment.omb", "Dots.omb", "HouseInside.omb", "IceCream.omb", "Street.omb",
              "SmallCastle.omb"}},
            {{"Characters"}, kCharacters}};
  }
  return {
      {{"Scenes"},
       {"ApartmentV2.omb", "DotsV2.omb", "FishTales.omb", "HouseInterior.omb", "IceCreamStand.omb",
        "StreetV2.omb", "SmallCastleV2.omb", "InTheSpotlight.omb", "RuinedChurch.omb",
        "RoomAtNight.omb", "FutureCityNite.omb"}},
      {{"Characters"}, kCharacters},
      {{"Pellwick", "Scenes"},
       {"scenecoffee.omb", "scenefall.omb", "scenehouse5.omb", "sceneparade.omb"}},
      {{"Pellwick", "Characters"},
       {"chrarmy1.omb", "chrbutcher.omb", "chrchef.omb", "chrcop1.omb", "chrlady1.omb",
        "chrpunk.omb"}},
      {{"Pellwick", "Vehicles"}, {"vehcab1.omb", "vehfire.omb", "vehmini1.omb", "vehpolice1.omb"}},
  };
}

// Looked up at each use, so the game and its storage must exist whenever a step runs.
IStorageManager& Storage() { return *KelGame::Instance->StorageManager; }

void EnsureFolder(const std::string& path) {
  if (!Storage().DirectoryExists(path)) Storage().CreateDirectory(path);
}

}  // namespace

SampleInstaller::SampleInstaller(bool handheld) {
  // Wraps a step that copies nothing, so that it does not end a call of Step.
  const auto add = [this](std::function<void(SampleInstaller&)> step) {
    steps.push_back([step = std::move(step)](SampleInstaller& installer) {
      step(installer);
      return false;
    });
  };
  // The sample folder lies inside "Models", so this step has to come before the one that makes it.
  add([](SampleInstaller&) { EnsureFolder("Models"); });
  add([](SampleInstaller&) { EnsureFolder("Palettes"); });
  add([](SampleInstaller& installer) {
    installer.SetSampleDir(ContentFolder, std::string(SampleFolder));
  });

  // Folders shared by neighbouring groups are entered once.
  std::vector<std::string> entered;
  for (const SampleGroup& group : GetSamples(handheld)) {
    // Counts the leading folders that both groups have in common. Going from Pellwick/Scenes to
    // Pellwick/Characters shares 1, so one folder is left and one entered; from Characters to
    // Pellwick/Scenes shares 0, so one is left and two entered.
    const auto shared = std::ranges::mismatch(entered, group.Folders).in1 - entered.begin();
    for (auto left = std::ssize(entered); left > shared; --left)
      add([](SampleInstaller& installer) { installer.PopSampleDir(); });
    for (auto i = static_cast<std::size_t>(shared); i < group.Folders.size(); ++i) {
      // The name is copied into the step, because the list of groups is gone once the constructor
      // ends.
      add([folder = group.Folders[i]](SampleInstaller& installer) {
        installer.PushSampleDir(folder);
      });
    }
    entered = group.Folders;
    for (const std::string& file : group.Files) {
      steps.push_back([file](SampleInstaller& installer) { return installer.CopySample(file); });
    }
  }
  // Leaves the last group's folders, so both paths end at the sample roots.
  for (std::size_t i = 0; i < entered.size(); ++i)
    add([](SampleInstaller& installer) { installer.PopSampleDir(); });
}

bool SampleInstaller::Step() {
  while (!IsFinished()) {
    // A step that throws is not run again.
    if (steps[next++](*this)) return true;
  }
  return false;
}

void SampleInstaller::SetSampleDir(std::string src, std::string dest) {
  srcDir = std::move(src);
  destDir = std::move(dest);
  EnsureFolder(destDir);
}

void SampleInstaller::PushSampleDir(const std::string& dir) {
  // Both new paths are built from the old ones before SetSampleDir replaces either.
  SetSampleDir(Path::Combine(srcDir, dir), Path::Combine(destDir, dir));
}

void SampleInstaller::PopSampleDir() {
  srcDir = Path::GetDirectoryName(srcDir);
  destDir = Path::GetDirectoryName(destDir);
}

bool SampleInstaller::CopySample(const std::string& sampleName) {
  try {
    const std::string destination = Path::Combine(destDir, sampleName);
    // A file that is already there is never overwritten, so changes to it survive. As this reports
    // false, a start with all samples in place runs through in one call.
    if (Storage().FileExists(destination)) return false;
    // All bytes are read before the output is opened, so a sample that cannot be read creates
    // nothing in the storage.
    const auto bytes =
        KelGame::Instance->OpenContentStream(Path::Combine(srcDir, sampleName))->ReadAllBytes();
    // The copy takes the file's name only when it is whole, so a broken copy is tried again.
    const auto output = Storage().OpenSaveFile(destination, false, true);
    output->Write(bytes);
    output->Close();
    return true;
  } catch (const std::exception&) {
    // One failed sample does not stop the others: Step goes straight on to the next one.
    return false;
  }
}

}  // namespace Carvex
