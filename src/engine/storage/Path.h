#pragma once

#include <string>
#include <string_view>

/// Paths as text, separated by '/'. Nothing here touches the file system.
namespace Kelvane::Path {

inline constexpr char Separator = '/';

bool IsPathRooted(std::string_view path);

/// Joins with one separator. An absolute `path` ignores `folder`; an empty side gives the other.
std::string Combine(std::string_view folder, std::string_view path);

/// What comes before the last separator: "a/b" for "a/b/c.x", "/" for "/a", "" for "a".
std::string GetDirectoryName(std::string_view path);

/// What comes after the last separator.
std::string GetFileName(std::string_view path);
std::string GetFileNameWithoutExtension(std::string_view path);

/// The file name from its last dot on, or "" if it has none.
std::string GetExtension(std::string_view path);

/// `extension` may come with or without its dot; an empty one removes the extension.
std::string ChangeExtension(std::string_view path, std::string_view extension);

/// In `pattern`, '*' stands for any run of characters and '?' for one. Letter case matters.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace Kelvane::Path
