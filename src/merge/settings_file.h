// The key=value settings files (job files and TAMLET.INI): one table of
// fields serves both reading and writing.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "dos/located_file.h"
#include "merge/reporter.h"

namespace merge {

enum class SettingKind {
  kCharacter,  // one raw byte; an empty value is ignored
  kName,       // a path, upper case; an empty value is ignored
  kText,       // as read; an empty value is ignored
  kCode,       // as read; an empty value clears it
  kBoolean,    // true when the value upper-cases to exactly "TRUE"
  kNumber,     // signed 16-bit pattern read in decimal or hex, written in decimal
  kChoice,     // one of a list of names, any case; another value is the first name
};

// A kChoice field: the index of its name in `names`.
struct ChoiceTarget {
  uint8_t* index;
  std::span<const std::string_view> names;
};

struct SettingField {
  std::string_view key;  // includes the '='
  SettingKind kind;
  std::variant<char*, std::string*, bool*, uint16_t*, ChoiceTarget> target;
  // Written only when it differs from its built-in default (false, empty,
  // the first name): a file of a program that does not know the key stays
  // the file that program wrote.
  bool optional = false;
};

SettingField CharacterSetting(std::string_view key, char* field);
SettingField NameSetting(std::string_view key, std::string* field);
SettingField TextSetting(std::string_view key, std::string* field);
SettingField CodeSetting(std::string_view key, std::string* field);
SettingField BooleanSetting(std::string_view key, bool* field);
SettingField NumberSetting(std::string_view key, uint16_t* field);
SettingField ChoiceSetting(std::string_view key, uint8_t* field, std::span<const std::string_view> names);
// What a key takes when `value` is not one of its values as written ("TRUE
// or FALSE", "CUT or STARS", "a number"), or empty: a file's line falls back
// silently, a value typed on the command line is refused instead.
std::string ValuesTaken(const SettingField& field, std::string_view value);
// The same field, written only when it is not its built-in default.
SettingField Optional(SettingField field);

// The names of the choice keys, in the order of their enumerations.
inline constexpr std::string_view kEncodingNames[] = {"CP437", "UTF8"};
inline constexpr std::string_view kQuoteStyleNames[] = {"DOS", "STANDARD"};
inline constexpr std::string_view kNumberOverflowNames[] = {"CUT", "STARS"};

// The keys of this platform, in the order the files hold them after the
// keys of DOS, each written only when it is not its built-in default. `T` is
// a job or the configuration: both hold the new-job values.
template <typename T>
std::array<SettingField, 7> PlatformFields(T& r) {
  return {
      Optional(BooleanSetting("RepeatTemplate=", &r.RepeatTemplate)),
      Optional(CodeSetting("PassSeparator=", &r.PassSeparator)),
      Optional(BooleanSetting("SkipHeader=", &r.SkipHeader)),
      Optional(ChoiceSetting("DataEncoding=", reinterpret_cast<uint8_t*>(&r.Encoding), kEncodingNames)),
      Optional(ChoiceSetting("QuoteStyle=", reinterpret_cast<uint8_t*>(&r.Quotes), kQuoteStyleNames)),
      Optional(BooleanSetting("StrictData=", &r.StrictData)),
      Optional(ChoiceSetting("NumberOverflow=", reinterpret_cast<uint8_t*>(&r.Overflow), kNumberOverflowNames)),
  };
}

// A file's table: the keys of DOS in their order, then those of this platform.
template <size_t N, typename T>
std::array<SettingField, N + 7> WithPlatformFields(const std::array<SettingField, N>& dos, T& r) {
  const std::array<SettingField, 7> platform = PlatformFields(r);
  std::array<SettingField, N + 7> all;
  std::copy(dos.begin(), dos.end(), all.begin());
  std::copy(platform.begin(), platform.end(), all.begin() + N);
  return all;
}

// Stores the value of one line into the field whose key begins it, after
// leading characters of code 32 or less. Lines without a key are ignored.
void ApplySettingLine(std::string_view line, std::span<const SettingField> fields);

// Reads every line of an existing file (located as `file`, named `fileName`
// when it cannot be opened) into the fields, the last occurrence of a key
// winning; a UTF-8 byte-order mark that begins the file is passed over. An
// input/output failure ends the run through the reporter; a failed close is told.
void ReadSettings(const dos::LocatedFile& file, const std::string& fileName, std::span<const SettingField> fields,
                  Reporter& reporter);

// The file's whole text: the header lines, then one line per field, CR LF each.
std::string FormatSettings(std::span<const std::string_view> header,
                           std::span<const SettingField> fields);

// The file's whole contents, when it can be read and holds at most `limit`
// bytes; false otherwise (missing, unreadable, longer), with nothing said.
bool ReadWholeFile(const std::string& fileName, size_t limit, std::string* text);

// Replaces the file with the formatted text unless it holds exactly that
// text already, keeping the old one whole on failure: a file that cannot be
// created is told as " Error! " "The file ... could not be opened." and
// answers false; any failure once it was opened ends the run (Runtime
// error 101).
[[nodiscard]] bool WriteSettings(const std::string& fileName, std::span<const std::string_view> header,
                                 std::span<const SettingField> fields, Reporter& reporter);

}  // namespace merge
