#include "merge/settings_file.h"

#include "dos/entry_ops.h"
#include "dos/errors.h"
#include "dos/file.h"
#include "dos/path.h"
#include "dos/replace_file.h"
#include "dos/text_utils.h"
#include "dos/textfile.h"
#include "merge/number_text.h"

namespace merge {

namespace {

constexpr int kReopenTries = 8;  // replacements in a row by other runs
// A settings line is read whole up to a key and a name as long as a host path
// may be (4096 bytes): the program writes every value whole, and a name in a
// deep directory, or the longest description the dialog takes, makes a line
// longer than the 255 characters a DOS line holds. Cut there, it would be
// read back as another name (the activity log of the next run going to
// another file) or a shorter description. Only a line longer than anything
// the program writes is cut.
constexpr size_t kSettingLineLimit = 8192;

void StoreValue(const SettingField& field, std::string_view value) {
  switch (field.kind) {
    case SettingKind::kCharacter:
      if (!value.empty()) *std::get<char*>(field.target) = value[0];
      break;
    case SettingKind::kName:
      if (!value.empty()) *std::get<std::string*>(field.target) = dos::UpperCase(std::string(value));
      break;
    case SettingKind::kText:
      if (!value.empty()) std::get<std::string*>(field.target)->assign(value);
      break;
    case SettingKind::kCode:
      std::get<std::string*>(field.target)->assign(value);
      break;
    case SettingKind::kBoolean:
      *std::get<bool*>(field.target) = dos::UpperCase(std::string(value)) == "TRUE";
      break;
    case SettingKind::kNumber: {
      std::string number = dos::UpperCase(std::string(value));
      number.erase(number.find_last_not_of(' ') + 1);
      (void)ReadNumber16(number, std::get<uint16_t*>(field.target));  // not a number: the value stays
      break;
    }
    case SettingKind::kChoice: {
      const ChoiceTarget& choice = std::get<ChoiceTarget>(field.target);
      const std::string name = dos::UpperCase(std::string(value));
      *choice.index = 0;
      for (size_t i = 0; i < choice.names.size(); ++i) {
        if (choice.names[i] == name) *choice.index = static_cast<uint8_t>(i);
      }
      break;
    }
  }
}

bool IsDefault(const SettingField& field) {
  switch (field.kind) {
    case SettingKind::kCharacter:
      return *std::get<char*>(field.target) == 0;
    case SettingKind::kName:
    case SettingKind::kText:
    case SettingKind::kCode:
      return std::get<std::string*>(field.target)->empty();
    case SettingKind::kBoolean:
      return !*std::get<bool*>(field.target);
    case SettingKind::kNumber:
      return *std::get<uint16_t*>(field.target) == 0;
    case SettingKind::kChoice:
      return *std::get<ChoiceTarget>(field.target).index == 0;
  }
  return false;
}

std::string FormatValue(const SettingField& field) {
  switch (field.kind) {
    case SettingKind::kCharacter:
      return std::string(1, *std::get<char*>(field.target));
    case SettingKind::kName:
      return dos::UpperCase(*std::get<std::string*>(field.target));
    case SettingKind::kText:
    case SettingKind::kCode:
      return *std::get<std::string*>(field.target);
    case SettingKind::kBoolean: {
      std::string text;
      dos::BoolToText(*std::get<bool*>(field.target), &text);
      return text;
    }
    case SettingKind::kNumber:
      return std::to_string(*std::get<uint16_t*>(field.target));
    case SettingKind::kChoice: {
      const ChoiceTarget& choice = std::get<ChoiceTarget>(field.target);
      return std::string(choice.names[*choice.index < choice.names.size() ? *choice.index : 0]);
    }
  }
  return {};
}

}  // namespace

std::string ValuesTaken(const SettingField& field, std::string_view value) {
  std::string upper = dos::UpperCase(std::string(value));
  switch (field.kind) {
    case SettingKind::kBoolean:
      return upper == "TRUE" || upper == "FALSE" ? std::string() : "TRUE or FALSE";
    case SettingKind::kNumber: {
      uint16_t number = 0;
      upper.erase(upper.find_last_not_of(' ') + 1);  // as StoreValue reads it
      return ReadNumber16(upper, &number) ? std::string() : "a number";
    }
    case SettingKind::kChoice: {
      const std::span<const std::string_view> names = std::get<ChoiceTarget>(field.target).names;
      std::string takes;
      for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == upper) return {};
        takes.append(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ").append(names[i]);
      }
      return takes;
    }
    default:
      return {};
  }
}

SettingField CharacterSetting(std::string_view key, char* field) {
  return {key, SettingKind::kCharacter, field};
}
SettingField NameSetting(std::string_view key, std::string* field) {
  return {key, SettingKind::kName, field};
}
SettingField TextSetting(std::string_view key, std::string* field) {
  return {key, SettingKind::kText, field};
}
SettingField CodeSetting(std::string_view key, std::string* field) {
  return {key, SettingKind::kCode, field};
}
SettingField BooleanSetting(std::string_view key, bool* field) {
  return {key, SettingKind::kBoolean, field};
}
SettingField NumberSetting(std::string_view key, uint16_t* field) {
  return {key, SettingKind::kNumber, field};
}
SettingField ChoiceSetting(std::string_view key, uint8_t* field, std::span<const std::string_view> names) {
  return {key, SettingKind::kChoice, ChoiceTarget{field, names}};
}
SettingField Optional(SettingField field) {
  field.optional = true;
  return field;
}

void ApplySettingLine(std::string_view line, std::span<const SettingField> fields) {
  size_t start = 0;
  while (start < line.size() && static_cast<unsigned char>(line[start]) <= 32) ++start;
  line.remove_prefix(start);
  for (const SettingField& field : fields) {
    if (line.starts_with(field.key)) {
      StoreValue(field, line.substr(field.key.size()));
      return;
    }
  }
}

void ReadSettings(const dos::LocatedFile& located, const std::string& fileName,
                  std::span<const SettingField> fields, Reporter& reporter) {
  dos::TextReader file(dos::TextReader::kBufferSize, kSettingLineLimit);
  dos::ErrorCode error = file.Open(located);
  // Settings files are replaced whole, by a rename: one that another run
  // (or the user in another session) replaced since it was located is
  // no longer the file located, and is read as it is now.
  for (int tries = 0; error == dos::kFileNotFound && located.Exists() && tries < kReopenTries; ++tries) {
    error = file.Open(dos::Locate(fileName));
  }
  if (error != dos::kOk) reporter.RuntimeError(error, fileName);
  std::string line;
  for (bool first = true; !file.Eof(); first = false) {
    if (dos::ErrorCode error = file.ReadLine(&line)) reporter.RuntimeError(error, file.Name());
    // An editor that saves UTF-8 may put a byte-order mark before the first key.
    if (first && line.starts_with(dos::kUtf8ByteOrderMark)) line.erase(0, dos::kUtf8ByteOrderMark.size());
    ApplySettingLine(line, fields);
  }
  if (dos::ErrorCode error = file.Error()) reporter.RuntimeError(error, file.Name());  // a failed read ends it too
  (void)ReportClose(file.Close(), reporter);  // a reader's failed close loses nothing; the user was told
}

std::string FormatSettings(std::span<const std::string_view> header,
                           std::span<const SettingField> fields) {
  std::string text;
  for (std::string_view line : header) text.append(line).append("\r\n");
  for (const SettingField& field : fields) {
    if (field.optional && IsDefault(field)) continue;
    text.append(field.key).append(FormatValue(field)).append("\r\n");
  }
  return text;
}

bool ReadWholeFile(const std::string& fileName, size_t limit, std::string* text) {
  text->clear();
  // Only a regular file is opened for a look: a FIFO or a device could wait
  // for a writer for good.
  const dos::LocatedFile located = dos::Locate(fileName);
  if (!located.Exists() || located.device() != dos::DeviceKind::kNone || located.IsDirectory() ||
      located.IsSpecialNode()) {
    return false;
  }
  dos::File file;
  if (file.OpenRead(located) != dos::kOk) return false;
  char buffer[4096];
  for (size_t got = sizeof buffer; got == sizeof buffer && text->size() <= limit;) {
    if (file.Read(buffer, sizeof buffer, &got) != dos::kOk) return false;
    text->append(buffer, got);
  }
  return text->size() <= limit;
}

bool WriteSettings(const std::string& fileName, std::span<const std::string_view> header,
                   std::span<const SettingField> fields, Reporter& reporter) {
  const std::string text = FormatSettings(header, fields);
  // TAMLET.INI is written at every end of the program and almost always holds
  // these very bytes already. The replacement syncs its temporary before the
  // rename, so that a crash on a file system that does not order the rename
  // after the data cannot leave the name empty; on ext4 that sync waits for a
  // journal commit that writes out everything written before it (a whole
  // merge's output). Leaving an unchanged file alone makes that sync rare
  // instead of dropping the protection.
  if (std::string disk; ReadWholeFile(fileName, text.size(), &disk) && disk == text) return true;
  bool opened = false;
  const dos::ErrorCode error = dos::ReplaceFile(fileName, text, &opened);
  if (error == dos::kOk) return true;
  // Once opened, whatever failed (a write, the sync, the close, the rename,
  // for any reason) is a write that failed: one end, and one exit code.
  if (opened) reporter.RuntimeError(dos::kDiskWriteError, fileName);
  reporter.Tell(" Error! ", "The file " + fileName + " could not be opened.");
  return false;
}

}  // namespace merge
