#include "kit/file_list_dialog.h"

#include <new>
#include <utility>

#include "dos/attributes.h"
#include "dos/drives.h"
#include "dos/errors.h"
#include "dos/find.h"
#include "dos/path.h"

namespace kit {
namespace {

constexpr size_t kMaxName = 79;

const char* ListErrorText(KitStatus code) {
  switch (code) {
    case kErrFileNotFound: return "File not found";
    case kErrPathNotFound: return "Path not found";
    case kErrInvalidDrive: return "Invalid drive";
    case kErrNoMatchingFiles: return "No matching files";
    case kErrDriveNotReady: return "Drive not ready";
    case kErrTooManyFiles: return "Too many files";
    default: return "";
  }
}

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

std::string Join(const std::string& directory, const std::string& name) {
  return !directory.empty() && directory.back() == '\\' ? directory + name
                                                        : directory + '\\' + name;
}

// Where the file name part of a path starts (after the last '\' or ':').
size_t NameStart(const std::string& path) {
  const size_t delimiter = path.find_last_of("\\:");
  return delimiter == std::string::npos ? 0 : delimiter + 1;
}

bool IsDriveEntry(const std::string& entry) { return entry.size() == 4 && entry.front() == '['; }

bool IsDirectory(const std::string& dosPath) {
  uint8_t attr = 0;
  return dos::GetAttributes(dosPath, &attr) == dos::kOk && (attr & dos::kAttrDirectory) != 0;
}

// The list error for a directory that cannot be searched.
KitStatus DirectoryError(const std::string& directory, dos::ErrorCode dosError) {
  if (dos::FindDrive(directory[0]) == nullptr) return kErrInvalidDrive;
  if (dosError == dos::kDriveNotReady || directory.size() <= 3) return kErrDriveNotReady;
  return kErrPathNotFound;
}

}  // namespace

FileDialog::FileDialog(const Rect& interior, const ColorSet& colors, const std::string& mask)
    : Dialog(interior, colors) {
  std::string m = mask;
  if (m.empty()) m = "*.*";
  const size_t start = NameStart(m);
  std::string directory = dos::UpperCase(dos::FullPath(start == 0 ? "." : m.substr(0, start)));
  std::string pattern = dos::UpperCase(m.substr(start));
  if (pattern.empty()) pattern = "*.*";
  if (!HasWildcard(pattern) && IsDirectory(Join(directory, pattern))) {
    directory = dos::UpperCase(dos::FullPath(Join(directory, pattern)));
    pattern = "*.*";
  }

  name_ = &Emplace<StringField>(Prompt{"File &name:", 2, 2}, 2, 13, 34, static_cast<int>(kMaxName),
                                'X', nullptr);
  nameIndex_ = 0;
  Emplace<StringField>(Prompt{"Directory:", 4, 2}, 4, 13, 34, static_cast<int>(kMaxName), 'X',
                       &directory_)
      .SetProtected(true);
  files_ = &Emplace<PickList>(Prompt{"&Files", 6, 2}, Rect{2, 7, 16, 15});
  filesIndex_ = Count() - 1;
  dirs_ = &Emplace<PickList>(Prompt{"&Directories", 6, 20}, Rect{20, 7, 34, 15});
  dirsIndex_ = Count() - 1;
  Emplace<PushButton>(7, 38, 8, "O&K", kCmdSelect, true);
  okIndex_ = Count() - 1;
  Emplace<PushButton>(10, 38, 8, "&Cancel", kCmdQuit, false);
  Emplace<PushButton>(13, 38, 8, "Help", kCmdHelp, false).SetEnabled(false);

  files_->OnChange([this](PickList& list) { name_->SetText(list.Items()[list.Highlighted()]); });
  dirs_->OnChange([this](PickList& list) { ShowDirEntry(list.Items()[list.Highlighted()]); });
  // The merge program binds Up and Down to its arrow commands: the lists keep
  // them for their highlight, elsewhere they move between controls.
  SetCommandHook([](Dialog& d, int command) { return d.ApplyArrowCommand(command); });

  Listing listing = Read(directory, pattern);
  if (listing.error != kStatusOk) {
    SetStatus(listing.error);
    return;
  }
  // Told once the dialog is on the screen, through the error procedure its
  // owner installs after creating it.
  if (listing.warning == kErrTooManyFiles) untoldWarning_ = kErrTooManyFiles;
  Show(directory, pattern, std::move(listing));
}

int FileDialog::Run() {
  if (untoldWarning_ != kStatusOk) {
    if (!IsShown()) Draw();
    ReportError(std::exchange(untoldWarning_, kStatusOk), ListErrorText(kErrTooManyFiles));
  }
  for (;;) {
    const int command = Process();
    if (command != kCmdSelect) return command;
    if (Select()) return kCmdSelect;
  }
}

FileDialog::Listing FileDialog::Read(const std::string& directory,
                                     const std::string& pattern) const {
  Listing l;
  // One search gives both lists: its files are those a search with no
  // attributes would find, the ones that match the pattern. The lists hold
  // every entry; only a directory too big for the memory left (for the
  // search's index or for the lists) is cut short, keeping what was read.
  try {
    dos::DirSearch search;
    dos::SearchRec rec;
    dos::ErrorCode rc = search.FindFirst(Join(directory, "*.*"), dos::kAttrDirectory, &rec, dos::SearchDetail::kNames);
    if (rc != dos::kOk && rc != dos::kNoMoreFiles && rc != dos::kFileNotFound) {
      l.error = DirectoryError(directory, rc);
      return l;
    }
    for (; rc == dos::kOk; rc = search.FindNext(&rec)) {
      if ((rec.attr & dos::kAttrDirectory) == 0) {
        if (dos::MatchesPattern(pattern, rec.name)) l.files.push_back(rec.name);
      } else if (rec.name != ".") {
        l.dirs.push_back(rec.name);
      }
    }
    for (const dos::Drive& d : dos::MappedDrives()) l.dirs.push_back(std::string{'[', d.letter, ':', ']'});
  } catch (const std::bad_alloc&) {
    l.warning = kErrTooManyFiles;
    return l;
  }
  if (l.files.empty()) l.warning = kErrNoMatchingFiles;
  return l;
}

void FileDialog::Show(const std::string& directory, const std::string& pattern, Listing listing) {
  directory_ = directory;
  pattern_ = pattern;
  files_->SetItems(std::move(listing.files));
  dirs_->SetItems(std::move(listing.dirs));
  name_->SetText(pattern_);
  // Still in the name field: the next key overtypes the pattern shown.
  if (Current() == nameIndex_) name_->OnEnter();
}

void FileDialog::ChangeTo(const std::string& directory, const std::string& pattern,
                          bool searched) {
  const std::string dir = dos::UpperCase(dos::FullPath(directory));
  Listing listing = Read(dir, pattern);
  if (listing.error != kStatusOk) {
    ReportError(listing.error, ListErrorText(listing.error));
    return;
  }
  const KitStatus warning = listing.warning;
  Show(dir, pattern, std::move(listing));
  Redraw();
  if (warning == kErrTooManyFiles || (warning == kErrNoMatchingFiles && searched)) {
    ReportError(warning, ListErrorText(warning));
  }
}

bool FileDialog::Select() {
  const int current = Current();
  if (current == filesIndex_) {
    if (files_->Highlighted() < 0) return false;
    fileName_ = Join(directory_, files_->Items()[files_->Highlighted()]);
    return true;
  }
  if (current == dirsIndex_) {
    if (dirs_->Highlighted() >= 0) EnterListed(dirs_->Items()[dirs_->Highlighted()]);
    return false;
  }
  return SelectName(current == okIndex_);
}

bool FileDialog::SelectName(bool byButton) {
  std::string text = name_->Text();
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty() || (byButton && HasWildcard(text))) {
    if (byButton) SetCurrent(filesIndex_);
    return false;
  }
  const std::string full = Resolve(text);
  if (HasWildcard(text)) {
    const size_t start = NameStart(full);
    ChangeTo(full.substr(0, start), dos::UpperCase(full.substr(start)), true);
    return false;
  }
  if (IsDirectory(full)) {
    ChangeTo(full, pattern_, false);
    if (byButton) SetCurrent(filesIndex_);
    return false;
  }
  fileName_ = full;
  return true;
}

void FileDialog::EnterListed(const std::string& entry) {
  if (IsDriveEntry(entry)) {
    ChangeTo(dos::FullPath(entry.substr(1, 2)), pattern_, false);
  } else {
    ChangeTo(dos::FullPath(Join(directory_, entry)), pattern_, false);
  }
}

// A name of its own drive is full already; one starting with '\' gets the
// dialog's drive, any other the dialog's directory.
std::string FileDialog::Resolve(const std::string& name) const {
  if (name.size() >= 2 && name[1] == ':') return dos::FullPath(name);
  if (name[0] == '\\') return dos::FullPath(directory_.substr(0, 2) + name);
  return dos::FullPath(Join(directory_, name));
}

void FileDialog::ShowDirEntry(const std::string& entry) {
  name_->SetText(IsDriveEntry(entry) ? entry.substr(1, 2) + pattern_ : entry + '\\' + pattern_);
}

}  // namespace kit
