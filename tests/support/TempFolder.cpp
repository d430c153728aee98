/*
 * Gives a test a folder of its own on the real file system, and reads and writes whole files as
 * bytes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Testing {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "ombrin-test-XXXXXX";
  // mkdtemp writes the chosen letters over the X's in place, so the path is taken from name only
  // afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot create " + name);
  path = name;
}

TempFolder::~TempFolder() {
  // With an error code remove_all does not throw for a file it cannot remove, which would end the
  // program from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot open " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush is inside the check, so buffered bytes that cannot be written are noticed. A failed
  // open is caught here too.
  if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace Testing
