#include "screens/program_state.h"

namespace screens {

merge::ProgramPaths Paths;
merge::ConfigurationRecord Configuration;
merge::JobSettingsRecord JobSettings;

namespace {

merge::ConfigFile configFile;  // what TAMLET.INI held when this run last read or wrote it

}  // namespace

BoxReporter& Boxes() {
  static BoxReporter boxes;
  return boxes;
}

void ReadConfiguration(bool create) { configFile.Read(Paths, &Configuration, Boxes(), create); }
void WriteConfiguration() { configFile.Write(Paths, Configuration, Boxes()); }
void WriteConfigurationAtEnd() { configFile.WriteAtEnd(Paths, Configuration, Boxes()); }

void NewJob() { merge::NewJob(&JobSettings, Configuration, Paths.ProgramDirectory); }

}  // namespace screens
