#include "engine/storage/Path.h"

#include "engine/util/Utf8.h"

namespace Kelvane::Path {
namespace {

constexpr auto kNone = std::string_view::npos;

}  // namespace

bool IsPathRooted(std::string_view path) { return path.starts_with(Separator); }

std::string Combine(std::string_view folder, std::string_view path) {
  if (folder.empty() || IsPathRooted(path)) return std::string(path);
  std::string result(folder);
  if (!path.empty() && !folder.ends_with(Separator)) result += Separator;
  return result.append(path);
}

std::string GetDirectoryName(std::string_view path) {
  const std::size_t last = path.rfind(Separator);
  if (last == kNone) return {};
  return std::string(path.substr(0, last == 0 ? 1 : last));
}

std::string GetFileName(std::string_view path) {
  const std::size_t last = path.rfind(Separator);
  return std::string(last == kNone ? path : path.substr(last + 1));
}

std::string GetFileNameWithoutExtension(std::string_view path) {
  return ChangeExtension(GetFileName(path), "");
}

std::string GetExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  const std::size_t dot = name.rfind('.');
  return dot == kNone ? "" : name.substr(dot);
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
  std::string result(path.substr(0, path.size() - GetExtension(path).size()));
  if (!extension.empty() && !extension.starts_with('.')) result += '.';
  return result.append(extension);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const std::u32string text = Utf8::Decode(name);
  const std::u32string wanted = Utf8::Decode(pattern);

  // On a mismatch, let the latest star take one more character and go on from there.
  std::size_t t = 0, w = 0;
  std::size_t star = kNone, starEnd = 0;
  while (t < text.size()) {
    if (w < wanted.size() && wanted[w] == U'*') {
      star = w++;
      starEnd = t;
    } else if (w < wanted.size() && (wanted[w] == U'?' || wanted[w] == text[t])) {
      ++w;
      ++t;
    } else if (star != kNone) {
      w = star + 1;
      t = ++starEnd;
    } else {
      return false;
    }
  }
  return wanted.find_first_not_of(U'*', w) == kNone;
}

}  // namespace Kelvane::Path
