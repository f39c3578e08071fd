#include "dos/path_utils.h"

#include "dos/path.h"

namespace dos {

namespace {

bool IsPathDelimiter(char c) { return c == '\\' || c == ':' || c == '\0'; }

// Index just past the last path delimiter: where the file name begins.
size_t NameStart(std::string_view path) {
  for (size_t i = path.size(); i > 0; --i) {
    if (IsPathDelimiter(path[i - 1])) return i;
  }
  return 0;
}

// Everything before the last delimiter; the delimiter stays when it is a
// colon, a backslash right after a colon, or the first character, so that
// "C:\X" gives "C:\", "C:\WORK\X" gives "C:\WORK" and "C:X" gives "C:".
std::string_view DirectoryPart(std::string_view path) {
  size_t start = NameStart(path);
  if (start == 0) return {};
  size_t delimiter = start - 1;
  bool keep = path[delimiter] == ':' || delimiter == 0 ||
              (path[delimiter] == '\\' && path[delimiter - 1] == ':');
  return path.substr(0, keep ? start : delimiter);
}

}  // namespace

std::string AddBackslash(std::string_view text) {
  std::string result(text);
  if (result.empty() || result.back() != '\\') result += '\\';
  return result;
}

std::string RemoveBackslash(std::string_view text) {
  if (!text.empty() && text.back() == '\\') text.remove_suffix(1);
  return std::string(text);
}

void ShortenTo83(std::string* path) {
  // A colon after a name is no drive's: "LPT1:" is the device LPT1.
  if (path->size() > 1 && path->back() == ':') {
    const size_t before = path->find_last_of("\\/:", path->size() - 2);
    if (path->size() - 1 - (before == std::string::npos ? 0 : before + 1) > 1) path->pop_back();
  }
  // The full path drops a trailing separator, yet "C:\PROG\", "C:", "..\.."
  // and "" name a directory and no file.
  const size_t last = path->find_last_of("\\/:");
  const std::string lastPart = last == std::string::npos ? *path : path->substr(last + 1);
  const bool namesDirectory = lastPart.empty() || lastPart == "." || lastPart == "..";
  std::string full = dos::FullPath(*path);
  if (namesDirectory) full = AddBackslash(full);
  for (char& c : full) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::string_view view(full);
  std::string_view fileName = view.substr(NameStart(view));
  std::string_view name = fileName.substr(0, fileName.find('.'));
  std::string result = AddBackslash(DirectoryPart(view));
  if (fileName.find('.') != fileName.rfind('.')) {
    // No DOS name holds a second dot: cut, it would name another file. Whole,
    // it is refused where it is used, as DOS refuses it.
    result.append(fileName);
  } else if (!name.empty()) {
    size_t lastDot = fileName.rfind('.');
    std::string_view extension =
        lastDot == std::string_view::npos ? std::string_view() : fileName.substr(lastDot + 1, 3);
    result.append(name.substr(0, 8)).append(".").append(extension);
  }
  *path = std::move(result);
}

std::string StripExtension(std::string_view path) {
  std::string_view fileName = path.substr(NameStart(path));
  return AddBackslash(DirectoryPart(path)).append(fileName.substr(0, fileName.rfind('.')));
}

}  // namespace dos
