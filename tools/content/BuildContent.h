#pragma once

#include <filesystem>

namespace Content {

/// Turns the sources below `assets` into the files that the application loads. The same sources
/// give the same bytes. Throws, naming the file and the line, when a source is at fault.
void BuildContent(const std::filesystem::path& assets, const std::filesystem::path& content);

}  // namespace Content
