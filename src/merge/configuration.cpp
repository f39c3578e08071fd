/*
 * Overwrites every field of a configuration, whatever it held before, so that ConfigFile::Read can
 * lay the file's settings over a complete record and a key missing there keeps its built-in value.
 */
#include "merge/configuration.h"

namespace merge {

void SetConfigurationDefaults(ConfigurationRecord* configuration, const std::string& programDirectory) {
  ConfigurationRecord& c = *configuration;
  c.AlphaSubstitute = '*';
  c.BackgroundName = programDirectory;
  c.FieldDelimiter = ',';
  c.InputName = programDirectory;
  // Joined as is, so programDirectory must end in its separator: "APP/" gives "APP/TAMLET.LOG",
  // but "APP" gives "APPTAMLET.LOG".
  c.LogFileName = programDirectory + "TAMLET.LOG";
  c.NumSubstitute = '#';
  c.OutputName = programDirectory;
  c.PadCharacter = ' ';
  c.PostFileCode.clear();
  c.PreFileCode.clear();
  c.ExplodeDelay = 3;
  c.TextDelimiter = '"';
  c.UseActivityLog = true;
  c.UseDelimitedFile = false;
  c.RepeatTemplate = false;
  c.PassSeparator.clear();
  c.SkipHeader = false;
  c.Encoding = DataEncoding::kCp437;
  c.Quotes = QuoteStyle::kDos;
  c.StrictData = false;
  c.Overflow = NumberOverflow::kCut;
}

}  // namespace merge
