#include "merge/configuration.h"

#include "merge/program_values.h"

namespace merge {

ConfigurationRecord Configuration;

void SetConfigurationDefaults() {
  ConfigurationRecord& c = Configuration;
  c.AlphaSubstitute = '*';
  c.BackgroundName = ProgramDirectory;
  c.FieldDelimiter = ',';
  c.InputName = ProgramDirectory;
  c.LogFileName = ProgramDirectory + "TAMLET.LOG";
  c.NumSubstitute = '#';
  c.OutputName = ProgramDirectory;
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
