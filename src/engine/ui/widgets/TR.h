#pragma once

#include <string>
#include <string_view>

namespace Kelvane {

class Stream;

/// Translates the texts that the user sees.
namespace TR {

/// The text itself unless a loaded table translates it.
std::string T(std::string_view toTranslate);

/// Replaces the table. A line holds the source text, a tab and the translation; in both, a
/// backslash and an n stand for a line break.
void LoadTranslation(Stream& stream);
/// From a content file.
void LoadTranslation(std::string_view path);

}  // namespace TR

}  // namespace Kelvane
