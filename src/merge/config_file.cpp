#include "merge/config_file.h"

#include <array>
#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "merge/configuration.h"
#include "merge/program_values.h"
#include "merge/settings_file.h"

namespace merge {

namespace {

using merge::ConfigurationRecord;
using merge::SettingField;

// In the order the file holds them (alphabetical).
std::array<SettingField, 14> ConfigurationFields(ConfigurationRecord& c) {
  return {
      merge::CharacterSetting("AlphaSubstitute=", &c.AlphaSubstitute),
      merge::NameSetting("BackgroundName=", &c.BackgroundName),
      merge::NumberSetting("ExplodeDelay=", &c.ExplodeDelay),
      merge::CharacterSetting("FieldDelimiter=", &c.FieldDelimiter),
      merge::NameSetting("InputName=", &c.InputName),
      merge::NameSetting("LogFileName=", &c.LogFileName),
      merge::CharacterSetting("NumSubstitute=", &c.NumSubstitute),
      merge::NameSetting("OutputName=", &c.OutputName),
      merge::CharacterSetting("PadCharacter=", &c.PadCharacter),
      merge::CodeSetting("PostFileCode=", &c.PostFileCode),
      merge::CodeSetting("PreFileCode=", &c.PreFileCode),
      merge::CharacterSetting("TextDelimiter=", &c.TextDelimiter),
      merge::BooleanSetting("UseActivityLog=", &c.UseActivityLog),
      merge::BooleanSetting("UseDelimitedFile=", &c.UseDelimitedFile),
  };
}

}  // namespace

void ReadConfiguration() {
  merge::SetConfigurationDefaults();
  const std::string& name = merge::ConfigFileName;
  if (!dialogs::FileExists(name)) {
    dialogs::OkBox(" Information ", "The file " + name + " could not be found!  " +
                                        "Tamlet will create a new one for you.");
    WriteConfiguration();
    return;
  }
  merge::ReadSettings(name, ConfigurationFields(merge::Configuration));
}

void WriteConfiguration() {
  const std::string version = std::string("INIVersion=") + merge::kConfigurationVersion;
  const std::array<std::string_view, 3> header = {version, "", "[OPTIONS]"};
  merge::WriteSettings(merge::ConfigFileName, header, ConfigurationFields(merge::Configuration));
}

}  // namespace merge
