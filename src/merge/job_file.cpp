#include "merge/job_file.h"

#include <array>
#include <string>

#include "dialogs/file_utils.h"
#include "dialogs/message_box.h"
#include "dos/located_file.h"
#include "merge/job_settings.h"
#include "merge/program_values.h"
#include "merge/settings_file.h"

namespace merge {

namespace {

// In the order the file holds them.
std::array<SettingField, 19> JobFields(JobSettingsRecord& j) {
  const auto platform = PlatformFields(j);
  return {
      TextSetting("Description1=", &j.Description1),
      NameSetting("BackgroundName=", &j.BackgroundName),
      NameSetting("InputName=", &j.InputName),
      NameSetting("OutputName=", &j.OutputName),
      CharacterSetting("AlphaSubstitute=", &j.AlphaSubstitute),
      CharacterSetting("FieldDelimiter=", &j.FieldDelimiter),
      CharacterSetting("NumSubstitute=", &j.NumSubstitute),
      CharacterSetting("PadCharacter=", &j.PadCharacter),
      CodeSetting("PostFileCode=", &j.PostFileCode),
      CodeSetting("PreFileCode=", &j.PreFileCode),
      CharacterSetting("TextDelimiter=", &j.TextDelimiter),
      BooleanSetting("UseDelimitedFile=", &j.UseDelimitedFile),
      platform[0],
      platform[1],
      platform[2],
      platform[3],
      platform[4],
      platform[5],
      platform[6],
  };
}

}  // namespace

void LoadJob() { LoadJob(dos::Locate(JobSettings.JobFileName)); }

void LoadJob(const dos::LocatedFile& file) {
  const std::string name = JobSettings.JobFileName;
  if (!dialogs::FileExists(file)) {
    dialogs::OkBox(" Error! ", "The file " + name + " could not be found!");
    return;
  }
  if (dos::IsHeldConsole(file)) {
    dialogs::OkBox(" Error! ", "The file " + name + " is the console, which only batch mode can use!");
    return;
  }
  ReadSettings(file, name, JobFields(JobSettings));
}

bool SaveJob() {
  const std::string version = std::string("TMLVersion=") + kJobFileVersion;
  const std::array<std::string_view, 4> header = {version, "", "Tamlet Information File", ""};
  return WriteSettings(JobSettings.JobFileName, header, JobFields(JobSettings));
}

bool SetJobKey(const std::string& setting, JobSettingsRecord* job) {
  const size_t equals = setting.find('=');
  if (equals == std::string::npos) return false;
  const std::string_view key = std::string_view(setting).substr(0, equals + 1);
  for (const SettingField& field : JobFields(*job)) {
    if (field.key == key) {
      ApplySettingLine(setting, std::span<const SettingField>(&field, 1));
      return true;
    }
  }
  return false;
}

}  // namespace merge
