#include "merge/config_file.h"

#include <array>
#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dos/located_file.h"
#include "merge/configuration.h"
#include "merge/program_values.h"
#include "merge/settings_file.h"

namespace merge {

namespace {

// In the order the file holds them (those of DOS alphabetical).
std::array<SettingField, 21> ConfigurationFields(ConfigurationRecord& c) {
  const auto platform = PlatformFields(c);
  return {
      CharacterSetting("AlphaSubstitute=", &c.AlphaSubstitute),
      NameSetting("BackgroundName=", &c.BackgroundName),
      NumberSetting("ExplodeDelay=", &c.ExplodeDelay),
      CharacterSetting("FieldDelimiter=", &c.FieldDelimiter),
      NameSetting("InputName=", &c.InputName),
      NameSetting("LogFileName=", &c.LogFileName),
      CharacterSetting("NumSubstitute=", &c.NumSubstitute),
      NameSetting("OutputName=", &c.OutputName),
      CharacterSetting("PadCharacter=", &c.PadCharacter),
      CodeSetting("PostFileCode=", &c.PostFileCode),
      CodeSetting("PreFileCode=", &c.PreFileCode),
      CharacterSetting("TextDelimiter=", &c.TextDelimiter),
      BooleanSetting("UseActivityLog=", &c.UseActivityLog),
      BooleanSetting("UseDelimitedFile=", &c.UseDelimitedFile),
      platform[0],
      platform[1],
      platform[2],
      platform[3],
      platform[4],
      platform[5],
      platform[6],
  };
}

// What TAMLET.INI held when this run last read or wrote it; empty when
// that is not known (unreadable, or too long to keep).
std::string settled;
constexpr size_t kSettledLimit = 64 * 1024;

}  // namespace

void ReadConfiguration() {
  SetConfigurationDefaults();
  const std::string& name = ConfigFileName;
  const dos::LocatedFile file = dos::Locate(name);
  if (!dialogs::FileExists(file)) {
    dialogs::OkBox(" Information ", "The file " + name + " could not be found!  " +
                                        "Tamlet will create a new one for you.");
    WriteConfiguration();
    return;
  }
  ReadSettings(file, name, ConfigurationFields(Configuration));
  if (!ReadWholeFile(name, kSettledLimit, &settled)) settled.clear();
}

void WriteConfiguration() {
  const std::string version = std::string("INIVersion=") + kConfigurationVersion;
  const std::array<std::string_view, 3> header = {version, "", "[OPTIONS]"};
  // A file that cannot be made has been reported; the values in memory stay.
  // One that was written (or already held them) holds exactly their text.
  const auto fields = ConfigurationFields(Configuration);
  settled = WriteSettings(ConfigFileName, header, fields) ? FormatSettings(header, fields) : std::string();
  if (settled.size() > kSettledLimit) settled.clear();
}

void WriteConfigurationAtEnd() {
  // Another program (a run in another session, an editor) that changed the
  // file since this run read or wrote it has the newer settings: this run's
  // would undo them.
  std::string now;
  if (!settled.empty() && ReadWholeFile(ConfigFileName, kSettledLimit, &now) && now != settled) return;
  WriteConfiguration();
}

}  // namespace merge
