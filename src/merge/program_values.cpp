/*
 * Defines the program-wide values: empty names and interactive mode until set.
 */
#include "merge/program_values.h"

namespace merge {

std::string ProgramDirectory;
std::string ConfigFileName;
std::string HelpFileName;
bool BatchMode = false;

}  // namespace merge
