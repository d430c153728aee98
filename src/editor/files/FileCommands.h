#pragma once

#include <memory>
#include <optional>
#include <string>

#include "editor/files/Exports.h"
#include "editor/files/ModelReader.h"
#include "editor/files/SampleInstaller.h"

namespace Kelvane {
class IStorageManager;
}

namespace Quendra {
class BlockModel;
class BlockScene;
}  // namespace Quendra

namespace Carvex {

class EditorContext;
class ModelReadError;

/// What the editor does with files: loading and saving the document and the clipboard, importing,
/// inserting, exporting and sharing, and installing the samples. Each command that needs a file
/// opens a selector, which hands the path back to the matching command with a path.
///
/// Nothing here changes the document, the clipboard or the auto-save unless the file was read or
/// written whole; a failure is shown to the user and leaves everything as it was.
class FileCommands {
 public:
  explicit FileCommands(EditorContext& context) : context(context) {}

  // The document

  /// Opens the model selector.
  void LoadModel();
  /// From the game's storage. True when the document was replaced.
  bool LoadModel(const std::string& path);
  bool LoadModel(const std::string& path, IStorageManager& storage);
  /// Takes up the last run's auto-saved model as an untitled document. True when it could be read.
  /// The file stays: until the work is saved under a name or auto-saved again, it is the only copy
  /// that would survive a crash.
  bool OpenAutoSave();
  /// Whether `OpenAutoSave` would take the file up, without changing anything or telling the user.
  bool CanReadAutoSave();
  /// Under the current path, or by Save As for an untitled model.
  void SaveModel();
  void SaveModelAs();
  void SaveModelWithOverwriteCheck(const std::string& path);
  /// Writes the document and makes `path` (with the model extension) its path. True when written.
  bool SaveScene(const BlockScene& scene, const std::string& path);

  // The clipboard

  /// Asks whether to shrink the clipboard first.
  void SaveSelection();
  void SaveSelection(bool shrinkModel);
  void SaveSelectionWithOverwriteCheck(const std::string& path);
  /// Writes a model as a file of its own, framed by a camera of its own. True when written.
  bool SaveModel(BlockModel& model, const std::string& path);

  // Bringing models in

  /// Explains first where the store's files come from, until the user declines.
  void ImportModel();
  void DoImportModel();
  /// Takes a model file or a ".vox" file of the exchange folder as a new, untitled document.
  void ImportModel(const std::string& path);
  void InsertModel();
  /// Floats the model of a model file in the clipboard, to be pasted.
  void InsertModel(const std::string& path);
  void InsertPng();
  /// Floats a picture of the exchange folder in the clipboard, as an upright model.
  void InsertPng(const std::string& path);

  // Sending models out

  /// Writes the file in the storage root, and hands it on.
  void ExportModel(EExportFormat format);
  /// Writes to a path without handing it on: a model file into the game's storage, the others into
  /// the exchange folder's. True when written.
  bool ExportModel(EExportFormat format, const std::string& path);
  /// Offers a file of the game's storage to other programs, or on the handheld console writes it
  /// to the card.
  void ShareFile(const std::string& filePath, const std::string& message);
  void ExportFileToSD(const std::string& filePath, const std::string& exportName);
  void ShowModelExportPopup();

  // The samples

  /// The installation routine for this device, from its beginning.
  static SampleInstaller CreateFileSystem();
  /// Starts the installation from its beginning at the next `CheckFileSystem`, unless it has
  /// given up in this run.
  void InitiateFileSystemCheck();
  /// Runs a step of the installation. False while a file was copied or an error is shown; after
  /// an error the installation is given up for the rest of the run.
  bool CheckFileSystem();
  /// Null when no installation is pending.
  SampleInstaller* GetSampleInstaller() {
    return sampleFileEnumerator ? &*sampleFileEnumerator : nullptr;
  }

 private:
  bool Open(const ModelSource& source);
  /// Null, once the error is shown, when the file cannot be read or is refused.
  std::shared_ptr<BlockScene> Read(const ModelSource& source);
  void ShowReadError(const ModelReadError& error);
  void RefuseSampleFolder();
  bool Write(EExportFormat format, IStorageManager& storage, const std::string& path);

  EditorContext& context;
  std::optional<SampleInstaller> sampleFileEnumerator;
  bool installationGaveUp = false;
};

}  // namespace Carvex
