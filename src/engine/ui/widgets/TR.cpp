#include "engine/ui/widgets/TR.h"

#include <map>

#include "engine/core/KelGame.h"
#include "engine/core/ResetHook.h"
#include "engine/storage/Stream.h"
#include "engine/util/Text.h"

namespace Kelvane::TR {
namespace {

std::map<std::string, std::string, std::less<>> translations;
const ResetHook resetTranslations([] { translations.clear(); });

std::string Unescape(std::string_view field) { return Text::Replace(field, "\\n", "\n"); }

}  // namespace

std::string T(std::string_view toTranslate) {
  const auto found = translations.find(toTranslate);
  return found == translations.end() ? std::string(toTranslate) : found->second;
}

void LoadTranslation(Stream& stream) {
  translations.clear();
  for (const std::string& line : Text::SplitLines(stream.ReadAllText())) {
    const std::vector<std::string> fields = Text::Split(line, '\t');
    if (fields.size() < 2 || Text::Trim(fields[1]).empty()) continue;
    translations[Unescape(fields[0])] = Unescape(fields[1]);
  }
}

void LoadTranslation(std::string_view path) {
  LoadTranslation(*KelGame::Instance->OpenContentStream(path));
}

}  // namespace Kelvane::TR
