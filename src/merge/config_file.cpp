#include "merge/config_file.h"

#include <array>
#include <string>

#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "merge/settings_file.h"

namespace merge {

namespace {

// In the order the file holds them (those of DOS alphabetical).
std::array<SettingField, 21> ConfigurationFields(ConfigurationRecord& c) {
  const std::array dos = {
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
  };
  return WithPlatformFields(dos, c);
}

constexpr size_t kSettledLimit = 64 * 1024;

}  // namespace

void ConfigFile::Read(const ProgramPaths& paths, ConfigurationRecord* configuration, Reporter& reporter,
                      bool create) {
  SetConfigurationDefaults(configuration, paths.ProgramDirectory);
  const std::string& name = paths.ConfigFileName;
  const dos::LocatedFile file = dos::Locate(name);
  if (!dos::FileExists(file)) {
    if (!create) return;
    reporter.Tell(" Information ", "The file " + name + " could not be found!  " +
                                       "Tamlet will create a new one for you.");
    Write(paths, *configuration, reporter);
    return;
  }
  ReadSettings(file, name, ConfigurationFields(*configuration), reporter);
  if (!ReadWholeFile(name, kSettledLimit, &settled_)) settled_.clear();
}

void ConfigFile::Write(const ProgramPaths& paths, const ConfigurationRecord& configuration, Reporter& reporter) {
  const std::string version = std::string("INIVersion=") + kConfigurationVersion;
  const std::array<std::string_view, 3> header = {version, "", "[OPTIONS]"};
  // A file that cannot be made has been told; the values in memory stay.
  // One that was written (or already held them) holds exactly their text.
  // The table serves reading too, so it points at a record it may change: a copy.
  ConfigurationRecord values = configuration;
  const auto fields = ConfigurationFields(values);
  settled_ = WriteSettings(paths.ConfigFileName, header, fields, reporter) ? FormatSettings(header, fields)
                                                                           : std::string();
  if (settled_.size() > kSettledLimit) settled_.clear();
}

void ConfigFile::WriteAtEnd(const ProgramPaths& paths, const ConfigurationRecord& configuration,
                            Reporter& reporter) {
  // Another program (a run in another session, an editor) that changed the
  // file since this run read or wrote it has the newer settings: this run's
  // would undo them.
  std::string now;
  if (!settled_.empty() && ReadWholeFile(paths.ConfigFileName, kSettledLimit, &now) && now != settled_) return;
  Write(paths, configuration, reporter);
}

}  // namespace merge
