/*
 * One table, tying each key to a member of the job record, serves loading, saving and setting a
 * single key, so the three share their keys and their reading of values. Loading hands it to
 * ReadSettings and saving to WriteSettings, while SetJobKey picks one entry and applies the line
 * to that alone.
 */
#include "merge/job_file.h"

#include <array>
#include <string>

#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "merge/program_values.h"
#include "merge/settings_file.h"

namespace merge {

namespace {

// In the order the file holds them.
std::array<SettingField, 19> JobFields(JobSettingsRecord& j) {
  // The entries point into the record, so a table must not outlive it. These twelve and the
  // platform's must come to the 19 of the return type.
  const std::array dos = {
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
  };
  return WithPlatformFields(dos, j);
}

}  // namespace

void LoadJob(const dos::LocatedFile& file, JobSettingsRecord* job, Reporter& reporter) {
  const std::string name = job->JobFileName;
  if (!dos::FileExists(file)) {
    reporter.Tell(" Error! ", "The file " + name + " could not be found!");
    return;
  }
  if (dos::IsHeldConsole(file)) {
    reporter.Tell(" Error! ", "The file " + name + " is the console, which only batch mode can use!");
    return;
  }
  ReadSettings(file, name, JobFields(*job), reporter);
}

bool SaveJob(const JobSettingsRecord& job, Reporter& reporter) {
  const std::string version = std::string("TMLVersion=") + kJobFileVersion;
  const std::array<std::string_view, 4> header = {version, "", "Tamlet Information File", ""};
  // The table serves reading too, so it points at a record it may change: a copy.
  JobSettingsRecord saved = job;
  return WriteSettings(job.JobFileName, header, JobFields(saved), reporter);
}

bool SetJobKey(const std::string& setting, JobSettingsRecord* job, std::string* takes) {
  const size_t equals = setting.find('=');
  if (equals == std::string::npos) return false;
  // The key keeps its "=" to match the table's keys, and only the first "=" splits:
  // "InputName=A=B" gives "InputName=" and the value "A=B".
  const std::string_view key = std::string_view(setting).substr(0, equals + 1);
  for (const SettingField& field : JobFields(*job)) {
    if (field.key == key) {
      if (takes != nullptr) *takes = ValuesTaken(field, std::string_view(setting).substr(equals + 1));
      ApplySettingLine(setting, std::span<const SettingField>(&field, 1));
      return true;
    }
  }
  return false;
}

}  // namespace merge
