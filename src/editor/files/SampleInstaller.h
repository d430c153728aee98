#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "editor/edit/Carvex.h"

namespace Carvex {

/// Makes sure that the storage has the folders "Models" and "Palettes" and a copy of every sample
/// model of the content. It runs in steps, so that a first start spreads its copies over frames.
class SampleInstaller {
 public:
  static constexpr const char* ContentFolder = "SampleModels";

  /// The handheld console ships fewer samples.
  explicit SampleInstaller(bool handheld);

  /// Runs until the next copied file. False once the routine has ended, after which it does
  /// nothing. A storage error outside the copy of one file throws, and ends the routine there.
  bool Step();
  bool HasStarted() const { return next > 0; }
  bool IsFinished() const { return next == steps.size(); }

  /// Points both folders at these, and makes the storage folder if it is missing.
  void SetSampleDir(std::string src, std::string dest);
  /// Both folders descend into `dir`.
  void PushSampleDir(const std::string& dir);
  void PopSampleDir();
  /// Copies one sample that the storage lacks. True only when it made a copy; a sample that cannot
  /// be copied is skipped, and leaves no file behind.
  bool CopySample(const std::string& sampleName);

  const std::string& GetSourceFolder() const { return srcDir; }
  const std::string& GetDestinationFolder() const { return destDir; }

 private:
  /// Each step gives whether it copied a file. They take the installer, which may have moved.
  std::vector<std::function<bool(SampleInstaller&)>> steps;
  std::size_t next = 0;
  std::string srcDir;
  std::string destDir;
};

}  // namespace Carvex
