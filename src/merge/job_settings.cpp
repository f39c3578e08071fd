/*
 * Resets a job record member by member, most of it copied from the configuration. A member added
 * to the record needs a line here too, or a reset job keeps its earlier value.
 */
#include "merge/job_settings.h"

#include "merge/configuration.h"
#include "merge/program_values.h"

namespace merge {

void NewJob(JobSettingsRecord* job, const ConfigurationRecord& configuration,
            const std::string& programDirectory) {
  const ConfigurationRecord& c = configuration;
  JobSettingsRecord& j = *job;
  j.AlphaSubstitute = c.AlphaSubstitute;
  j.BackgroundName = c.BackgroundName;
  j.Description1.clear();
  j.FieldDelimiter = c.FieldDelimiter;
  j.InputName = c.InputName;
  j.NumSubstitute = c.NumSubstitute;
  j.OutputName = c.OutputName;
  j.PadCharacter = c.PadCharacter;
  j.PostFileCode = c.PostFileCode;
  j.PreFileCode = c.PreFileCode;
  // Joined as it stands, so programDirectory must end in its own separator.
  j.JobFileName = programDirectory + "UNTITLED" + kJobFileExtension;
  j.TextDelimiter = c.TextDelimiter;
  j.UseDelimitedFile = c.UseDelimitedFile;
  j.RepeatTemplate = c.RepeatTemplate;
  j.PassSeparator = c.PassSeparator;
  j.SkipHeader = c.SkipHeader;
  j.Encoding = c.Encoding;
  j.Quotes = c.Quotes;
  j.StrictData = c.StrictData;
  j.Overflow = c.Overflow;
}

}  // namespace merge
