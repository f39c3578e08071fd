// The file selection dialog: a name field, the directory, a list of the files
// that match the pattern, a list of directories and drives, and buttons.
#pragma once
#include <string>
#include <vector>

#include "kit/dialog_controls.h"
#include "kit/modal_dialog.h"

namespace kit {

class FileDialog : public Dialog {
 public:
  // The controls stand at fixed places of an interior 47 x 15. `mask` is
  // [drive:][directory\]pattern, "" meaning "*.*" in the current directory;
  // it counts whole, however deep its directory (the name field holds 79
  // characters of typing). A directory that cannot be read leaves its list
  // error as the status.
  FileDialog(const Rect& interior, const ColorSet& colors, const std::string& mask);

  // Runs until a name is chosen (answers kCmdSelect, FileName() holds it with
  // drive and directory) or another command ends the dialog (quit, error,
  // a hot spot). A first listing that memory could not hold whole is
  // reported as the first run starts.
  [[nodiscard]] int Run();

  const std::string& FileName() const { return fileName_; }
  const std::string& Directory() const { return directory_; }  // "C:\DATA", "C:\"
  const std::string& Pattern() const { return pattern_; }

 private:
  struct Listing {
    KitStatus error = kStatusOk;    // the directory could not be read
    KitStatus warning = kStatusOk;  // no file matched, or memory ran out on the way
    std::vector<std::string> files, dirs;
  };
  Listing Read(const std::string& directory, const std::string& pattern) const;
  // Makes the listing of `directory` current; a failure is reported and
  // changes nothing. `searched`: the user asked for a new pattern, so an
  // empty file list is worth a word.
  void ChangeTo(const std::string& directory, const std::string& pattern, bool searched);
  void Show(const std::string& directory, const std::string& pattern, Listing listing);

  // The select command by the control holding the focus; true ends the dialog.
  bool Select();
  bool SelectName(bool byButton);
  void EnterListed(const std::string& entry);
  std::string Resolve(const std::string& name) const;
  void ShowDirEntry(const std::string& entry);

  std::string directory_, pattern_, fileName_;
  StringField* name_ = nullptr;
  PickList* files_ = nullptr;
  PickList* dirs_ = nullptr;
  int nameIndex_ = -1, filesIndex_ = -1, dirsIndex_ = -1, okIndex_ = -1;
  KitStatus untoldWarning_ = kStatusOk;  // the first listing was cut short: reported by the first Run
};

}  // namespace kit
