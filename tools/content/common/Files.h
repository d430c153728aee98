#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Content {

using Bytes = std::vector<std::uint8_t>;

std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file, creating the folders above it.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// The ".txt" files in and below a folder, sorted by path.
std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder);

}  // namespace Content
