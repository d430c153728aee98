/*
 * Moves models between storage and the workspace, and reports failures in popups. A command
 * without a path prepares a selector whose callback runs the overload that takes one. Reading
 * passes through ReadDocument, and the document or clipboard is replaced only once that has
 * succeeded; writing passes through TryFileOperation, and the workspace's path changes only after
 * it returns true. The samples are installed in steps: InitiateFileSystemCheck sets up the
 * installer, and CheckFileSystem has to be called again until it returns true.
 */
#include "editor/files/FileCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/context/EditorContext.h"
#include "editor/context/Prompts.h"
#include "editor/context/ShareFolder.h"
#include "editor/edit/FaceBudget.h"
#include "editor/files/AutoSave.h"
#include "editor/files/DocumentCheck.h"
#include "editor/files/FileSelectors.h"
#include "editor/files/PictureImport.h"
#include "editor/files/SampleFolder.h"
#include "engine/core/KelGame.h"
#include "engine/core/PlatformHost.h"
#include "engine/storage/KelSaveState.h"
#include "engine/storage/Path.h"
#include "engine/ui/states/EditorGameState.h"
#include "engine/ui/widgets/TR.h"
#include "engine/util/AppStore.h"
#include "host/ImageCodec.h"
#include "voxel/BlockScene.h"

namespace Carvex {
namespace {

// Looked up by presence alone in ImportModel. A different key would bring the hint back for users
// who have declined it.
constexpr const char* kImportHintKey = "DontShowImportPopupAgain";
constexpr const char* kShareType = "application/octet-stream";
constexpr const char* kShareMessage = "Export Model";
// 64 << 20 is 67108864 bytes, or 64 MiB.
constexpr std::size_t kMaxPictureBytes = 64 << 20;
// A picture is one cell deep: even the largest shows at most six faces a pixel, so the check that
// it passes never refuses it for its faces.
static_assert(6 * UndoEntry::MaxSide * UndoEntry::MaxSide <= MaxVisibleFaces);

bool IsStore(EAppStore store) { return AppStore::StoreType == store; }

KelGame& Game() { return *KelGame::Instance; }
IStorageManager& GameStorage() { return *Game().StorageManager; }

/// Inside a file action: the file as it is named in storage, when one was chosen from the list.
template <typename Selector>
std::string ChosenOr(const std::string& path) {
  // Falls back to the path given to the callback when nothing was chosen. Instance is
  // dereferenced, so the selector must still exist when this runs.
  return Selector::Instance->GetChosenFile().value_or(path);
}

}  // namespace

// The document

void FileCommands::LoadModel() {
  // The callback is set before the selector is pushed, and it holds this, so these commands must
  // live as long as the selector can call back.
  PrepareSelector<ModelSelector>("Load Model", false, [this](const std::string& path) {
    LoadModel(ChosenOr<ModelSelector>(path));
  });
  PushSelector<ModelSelector>();
}

bool FileCommands::LoadModel(const std::string& path) { return LoadModel(path, GameStorage()); }

bool FileCommands::LoadModel(const std::string& path, IStorageManager& storage) {
  return Open(FindModelFile(storage, path));
}

bool FileCommands::OpenAutoSave() {
  // Does not use Open, which would make the auto-save's own name the document's path and reset the
  // auto-save. With the empty path, the next SaveModel asks for a name.
  std::shared_ptr<BlockScene> document = Read(FindModelFile(GameStorage(), AutoSave::FileName));
  if (!document) return false;
  context.OpenDocument(std::move(document), "");
  return true;
}

bool FileCommands::CanReadAutoSave() {
  try {
    // Calls ReadDocument directly because Read would show a popup. The whole file is read and
    // checked, and the result is dropped. Exceptions other than ModelReadError still reach the
    // caller.
    ReadDocument(FindModelFile(GameStorage(), AutoSave::FileName), Workspace::GetMaxModelSize());
    return true;
  } catch (const ModelReadError&) {
    return false;
  }
}

// A failed read returns before the current document or the auto-save is touched. The document
// takes the path that the source was found under, which later saves use.
bool FileCommands::Open(const ModelSource& source) {
  std::shared_ptr<BlockScene> document = Read(source);
  if (!document) return false;
  context.OpenDocument(std::move(document), source.Path);
  context.ResetAutoSave();
  return true;
}

// The sample folder is recognised only in the game's own storage, by comparing addresses: a folder
// of the same name in another storage does not count.
std::shared_ptr<BlockScene> FileCommands::Read(const ModelSource& source) {
  std::shared_ptr<BlockScene> document;
  try {
    document = ReadDocument(source, Workspace::GetMaxModelSize());
  } catch (const ModelReadError& error) {
    ShowReadError(error);
    return nullptr;
  }
  // Render mode then picks the height for this screen.
  if (&source.Storage == &GameStorage() && IsInSampleFolder(source.Path)) {
    document->RenderHeight = 0;
  }
  return document;
}

void FileCommands::ShowReadError(const ModelReadError& error) {
  context.GetScreen().ShowContinuePopup(error.what());
}

void FileCommands::RefuseSampleFolder() {
  context.GetScreen().ShowContinuePopup("Models cannot be saved in the\nSampleModels folder.");
}

void FileCommands::SaveModel() {
  Workspace& workspace = context.GetWorkspace();
  // An empty path marks an untitled document. It is tested first, so that Save As opens before the
  // path is compared with the sample folder.
  if (workspace.ModelPath.empty()) return SaveModelAs();
  // An opened sample keeps its path in that folder, so a plain Save has to be stopped here as well
  // as in Save As.
  if (IsInSampleFolder(workspace.ModelPath)) return RefuseSampleFolder();
  if (SaveScene(workspace.GetBlockScene(), workspace.ModelPath)) {
    context.GetScreen().SetInfoText("Model Saved");
  }
}

void FileCommands::SaveModelAs() {
  ModelSelector& selector =
      PrepareSelector<ModelSelector>("Save Model", true, [this](const std::string& path) {
        SaveModelWithOverwriteCheck(ChosenOr<ModelSelector>(path));
      });
  // Offers the current name without folder or extension: "Towers/Keep.omb" gives "Keep". It is set
  // before the selector is pushed.
  selector.DefaultSaveName = Path::GetFileNameWithoutExtension(context.GetWorkspace().ModelPath);
  PushSelector<ModelSelector>();
}

void FileCommands::SaveModelWithOverwriteCheck(const std::string& path) {
  // The extension is settled first, so that the sample test and the overwrite question concern the
  // very file that is written.
  const std::string file = ForceExtension(path, ModelExtension);
  if (IsInSampleFolder(file)) return RefuseSampleFolder();
  // The file name is captured by value, since the answer may come after this method has returned.
  // The scene is fetched only then, so the document is saved as it is when the write happens.
  WriteWithOverwriteCheck(context.GetScreen(), file, [this, file] {
    SaveScene(context.GetWorkspace().GetBlockScene(), file);
  });
}

bool FileCommands::SaveScene(const BlockScene& scene, const std::string& path) {
  const std::string file = ForceExtension(path, ModelExtension);
  // Failure leaves the workspace's path and the auto-save alone. Both change only below, once the
  // file is written.
  if (!TryFileOperation(context.GetScreen(), [&] { scene.SaveXml(file); })) return false;
  context.GetWorkspace().ModelPath = file;
  context.ResetAutoSave();
  return true;
}

// The clipboard

void FileCommands::SaveSelection() {
  if (!context.GetWorkspace().GetCopyModel()) {
    context.GetScreen().ShowContinuePopup("There is no model in the clipboard.");
    return;
  }
  AskYesNo(
      context.GetScreen(), "Shrink model to used area?", [this] { SaveSelection(true); },
      [this] { SaveSelection(false); });
}

void FileCommands::SaveSelection(bool shrinkModel) {
  Workspace& workspace = context.GetWorkspace();
  // Tested again because this overload runs from the answer to a question, and can also be called
  // directly.
  if (!workspace.GetCopyModel()) return;
  if (shrinkModel) {
    workspace.GetCopyModel()->ShrinkToUsedArea();
    workspace.UpdateCopyModel();
  }
  PrepareSelector<ModelSelector>("Save Clipboard", true, [this](const std::string& path) {
    SaveSelectionWithOverwriteCheck(ChosenOr<ModelSelector>(path));
  });
  PushSelector<ModelSelector>();
}

void FileCommands::SaveSelectionWithOverwriteCheck(const std::string& path) {
  const std::string file = ForceExtension(path, ModelExtension);
  if (IsInSampleFolder(file)) return RefuseSampleFolder();
  WriteWithOverwriteCheck(context.GetScreen(), file, [this, file] {
    // The clipboard may have been emptied while the question was open.
    if (BlockModel* clipboard = context.GetWorkspace().GetCopyModel()) SaveModel(*clipboard, file);
  });
}

bool FileCommands::SaveModel(BlockModel& model, const std::string& path) {
  const std::string file = ForceExtension(path, ModelExtension);
  const auto [x, y, z] = model.GetSize();
  // Its model pointer is made with shared_ptr's aliasing constructor on an empty owner: it points
  // at the caller's model but counts and deletes nothing. The scene must therefore not outlive the
  // model, which holds because it is local to this method.
  BlockScene scene;
  // The middle cell's centre.
  const int middleX = x / 2;
  const int middleZ = z / 2;
  // The target is in the bottom layer. A 9x4x6 model has middle cells 4 and 3, so the target is
  // (4.5, 0.5, 3.5) and the distance 9, its longest side.
  scene.CameraTargetPosition = {static_cast<float>(middleX) + 0.5f, 0.5f,
                                static_cast<float>(middleZ) + 0.5f};
  scene.CameraLeftRightRotation = 0.5f;
  scene.CameraUpDownRotation = 0.5f;
  scene.CameraDistance = static_cast<float>(std::max({x, y, z}));
  // The scene only borrows the model.
  scene.Model = std::shared_ptr<BlockModel>(std::shared_ptr<void>(), &model);
  if (!TryFileOperation(context.GetScreen(), [&] { scene.SaveXml(file); })) return false;
  // Compared by address: the document's path follows only when the model is the document's own, so
  // saving the clipboard does not rename the document.
  if (&model == &context.GetWorkspace().GetModel()) context.GetWorkspace().ModelPath = file;
  return true;
}

// Bringing models in

void FileCommands::ImportModel() {
  // Only the iOS store shows the hint, and only until the key exists; otherwise the selector opens
  // at once.
  if (!IsStore(EAppStore::IOS) || KelSaveState::HasKey(kImportHintKey)) return DoImportModel();
  Ask(context.GetScreen(),
      "Use iTunes File Sharing to place models to import\ninto the Ombrin documents folder.",
      {{"Continue", "ContinueOrBack", [this] { DoImportModel(); }},
       {"Don't show this again", "DontShowPopupAgain", [this] {
          KelSaveState::SetBool(kImportHintKey, true);
          // Stored before the import goes on, so the choice does not depend on whether a file is
          // then picked.
          KelSaveState::Save();
          DoImportModel();
        }}});
}

void FileCommands::DoImportModel() {
  ExportImportSelector& selector = PrepareSelector<ExportImportSelector>(
      "Import Model", false,
      [this](const std::string& path) { ImportModel(ChosenOr<ExportImportSelector>(path)); });
  selector.AllowedExtensions = {{".omb", ".vox"}};
  PushSelector<ExportImportSelector>();
}

void FileCommands::ImportModel(const std::string& path) {
  if (Open(FindImportFile(*ExportImportSelector::Instance->StorageManager, path))) {
    // Open has just set the path of the exchange file. Clearing it makes the next Save ask for a
    // name instead of reusing that path.
    context.GetWorkspace().ModelPath.clear();
  }
}

void FileCommands::InsertModel() {
  PrepareSelector<ModelSelector>("Insert Model", false, [this](const std::string& path) {
    InsertModel(ChosenOr<ModelSelector>(path));
  });
  PushSelector<ModelSelector>();
}

void FileCommands::InsertModel(const std::string& path) {
  // The clipboard has a limit of its own, separate from the one for documents that Read uses.
  const int limit = Workspace::GetMaxClipModelSize();
  std::shared_ptr<BlockScene> document;
  try {
    document = ReadDocument({GameStorage(), AppendExtension(path, ModelExtension)}, limit);
  } catch (const ModelReadError& error) {
    // BadSize also covers sides under 1, so the sides are compared as well. With a limit of 32, a
    // model of 40x5x5 gets the insert message, while 0x5x5 gets the reader's own text.
    const bool tooLarge = error.Reason == ModelReadError::EReason::BadSize &&
                          std::max({error.Size.X, error.Size.Y, error.Size.Z}) > limit;
    if (!tooLarge) return ShowReadError(error);
    context.GetScreen().ShowContinuePopup(
        fmt::format("Cannot insert models with dimensions greater than {0}", limit));
    return;
  }
  Workspace& workspace = context.GetWorkspace();
  // The old clipboard goes only after the new model was read and checked. The model can be moved
  // out because the document around it is dropped at the end of this method.
  workspace.ClearCopyModel();
  workspace.SetCopyModel(std::move(*document->Model));
  context.StartPaste();
}

void FileCommands::InsertPng() {
  ExportImportSelector& selector = PrepareSelector<ExportImportSelector>(
      "Import Png", false,
      [this](const std::string& path) { InsertPng(ChosenOr<ExportImportSelector>(path)); });
  selector.AllowedExtensions = {{".png"}};
  PushSelector<ExportImportSelector>();
}

// Tests the picture in stages, from cheap to costly: the file's length, the size stated in the
// file, then the size after decoding. Each refusal returns before the clipboard is touched.
void FileCommands::InsertPng(const std::string& path) {
  const int limit = Workspace::GetMaxClipModelSize();
  const auto refuse = [this](const std::string& text) {
    context.GetScreen().ShowContinuePopup(text);
  };
  std::vector<std::uint8_t> bytes;
  std::optional<Cell> size;
  // Whatever throws in here leaves size empty, so a file that cannot be opened, read or understood
  // ends in the same message below. A file over the byte limit is not read at all, and bytes stays
  // empty.
  try {
    const auto stream = ExportImportSelector::Instance->StorageManager->OpenSaveFile(
        AppendExtension(path, ".png"), true, false);
    // Even the largest picture that fits takes far less.
    if (stream->GetLength() <= kMaxPictureBytes) bytes = stream->ReadAllBytes();
    size = ReadPngSize(bytes);
  } catch (const std::exception&) {
  }
  if (!size) return refuse("The picture could not be read.");
  // Refused before it is decoded, since a picture's pixels may take far more memory than its file.
  if (std::max(size->X, size->Y) > limit) {
    return refuse(fmt::format("Cannot insert pictures with dimensions greater than {0}", limit));
  }

  std::shared_ptr<Host::Texture> picture;
  try {
    picture = Host::DecodeImage(bytes);
  } catch (const std::exception&) {
    return refuse("The picture could not be read.");
  }
  // Measured again on the decoded picture, because the model is built from these pixels and not
  // from the size read earlier.
  if (std::max(picture->GetWidth(), picture->GetHeight()) > limit) {
    return refuse(fmt::format("Cannot insert pictures with dimensions greater than {0}", limit));
  }
  Workspace& workspace = context.GetWorkspace();
  BlockModel model = ModelFromPicture(*picture, workspace.GetModel().Palette.Span());
  // Completes the palette's materials as for a model from a file. It works on the local model
  // before the clipboard is cleared, so an exception here leaves the old contents in place.
  CheckModel(model, limit);
  workspace.ClearCopyModel();
  workspace.SetCopyModel(std::move(model));
  context.StartPaste();
}

// Sending models out

bool FileCommands::Write(EExportFormat format, IStorageManager& storage, const std::string& path) {
  Workspace& workspace = context.GetWorkspace();
  // The mesh still has the stale corners and empty slots of earlier edits.
  if (IsMeshFormat(format)) workspace.UpdateModel();
  // The storage is the caller's choice, and the path must already carry its extension.
  return TryFileOperation(context.GetScreen(),
                          [&] { WriteExport(format, workspace.GetBlockScene(), storage, path); });
}

void FileCommands::ExportModel(EExportFormat format) {
  const std::string name = GetExportFileName(format);
  // The name is fixed for each format, such as "Export.ply", so an export replaces the previous
  // one of that format. A failed write ends here and nothing is shared.
  if (!Write(format, GameStorage(), name)) return;
  // No sharing step follows on iOS; the popup tells the user where the file can be fetched.
  if (IsStore(EAppStore::IOS)) return ShowModelExportPopup();
  ShareFile(name, kShareMessage);
}

bool FileCommands::ExportModel(EExportFormat format, const std::string& path) {
  // Instance is dereferenced only for the other formats, so exporting a model file does not need
  // the exchange selector to exist.
  IStorageManager& storage = format == EExportFormat::Omb
                                 ? GameStorage()
                                 : *ExportImportSelector::Instance->StorageManager;
  return Write(format, storage, GetExportPath(format, path));
}

void FileCommands::ShareFile(const std::string& filePath, const std::string& message) {
  if (!IsStore(EAppStore::N3DS)) {
    // The file is named relative to the storage root, so the share folder is put in front of it.
    Game().ShareFile(Path::Combine(GetShareFolder(), filePath), kShareType, message);
    return;
  }
  // The console goes through two answers, a typed name and a confirmation. The callbacks hold
  // copies of filePath and name, as they may run after this method has returned.
  Game().GetKeyboardInput(
      TR::T("Export name:"), TR::T("Please enter the filename to export"),
      Path::GetFileNameWithoutExtension(filePath),
      [this, filePath](const std::string& typed, const std::any&) {
        const std::string name = FileSelector::SanitizeFilename(typed);
        // A name with nothing left after cleaning ends the export without a message.
        if (name.empty()) return;
        context.GetScreen().ShowPopup(
            TR::T("Please do not remove the SD Card or turn off\nthe power during the write "
                  "operation."),
            {{.ButtonName = "Continue",
              .Text = TR::T("Write Model to SD Card"),
              .Action = [this, filePath, name] { ExportFileToSD(filePath, name); }},
             {.ButtonName = "MenuBack", .Text = TR::T("Cancel")}});
      });
}

void FileCommands::ExportFileToSD(const std::string& filePath, const std::string& exportName) {
  // The extension comes from the exported file, not from what was typed: "castle" for "Export.ply"
  // becomes "castle.ply".
  const std::string name = Path::ChangeExtension(exportName, Path::GetExtension(filePath));
  const auto bytes = GameStorage().OpenSaveFile(filePath, true, false)->ReadAllBytes();
  PlatformHost& host = Game().GetGameHost();
  // The optional holds the error text, so an empty one means success.
  const std::optional<std::string> failure = host.ExportData(bytes, name);
  // Translated texts are known only at run time, hence fmt::runtime. A translation has to keep
  // valid placeholders for the single argument, or formatting throws.
  const std::string text =
      failure ? fmt::format(fmt::runtime(TR::T("An error occurred exporting the model:\n\n  {0}\n\n"
                                               "Please ensure that you have a valid\nSD Card "
                                               "inserted.")),
                            *failure)
              : fmt::format(fmt::runtime(TR::T("Model exported successfully.\n\nYour image can be "
                                               "found in the folder:\n  {0}")),
                            host.ExportDataPath());
  context.GetScreen().ShowContinuePopup(text);
}

void FileCommands::ShowModelExportPopup() {
  context.GetScreen().ShowContinuePopup(
      "Model has been exported to the application\ndocuments folder.\n\nUse iTunes File Sharing "
      "to access it.");
}

// The samples

SampleInstaller FileCommands::CreateFileSystem() {
  return SampleInstaller(IsStore(EAppStore::N3DS));
}

void FileCommands::InitiateFileSystemCheck() {
  // emplace discards an installer that is still under way, so the routine starts over from its
  // beginning.
  if (!installationGaveUp) sampleFileEnumerator.emplace(CreateFileSystem());
}

// Does at most one step a call, so the screen can go on between files. True means that nothing is
// pending. After an error it returns false once; the next call finds no installer and returns
// true, which lets the editor start.
bool FileCommands::CheckFileSystem() {
  if (!sampleFileEnumerator) return true;
  EditorGameState& screen = context.GetScreen();
  try {
    // HasStarted is asked before Step, so the notice comes ahead of the first step. It has no
    // buttons and is taken down by CloseAllPopups, on success and on failure alike.
    if (!sampleFileEnumerator->HasStarted() && IsStore(EAppStore::N3DS)) {
      screen.ShowPopup(
          "Checking save data to ensure sample\nmodels are installed.\n\n\nPlease do not remove "
          "SD Card.",
          {});
    }
    // A true result from Step means there may be more to do, so the installer is kept for the next
    // call.
    if (sampleFileEnumerator->Step()) return false;
  } catch (const std::exception& error) {
    // The installation gives up for this run, so that a storage that refuses writes does not keep
    // the user from the editor. The next start tries again.
    sampleFileEnumerator.reset();
    installationGaveUp = true;
    // Has to come before the error popup, which it would otherwise close too.
    screen.CloseAllPopups();
    screen.ShowFileErrorPopup(error, nullptr);
    return false;
  }
  sampleFileEnumerator.reset();
  screen.CloseAllPopups();
  return true;
}

}  // namespace Carvex
