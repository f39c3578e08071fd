// The merge of the current job (JobSettings).
#pragma once
#include <string>

#include "dos/located_file.h"

namespace merge {

// "names two host files: <host path> and <host path>" for a name that two
// host files share, empty for any other.
std::string SharedNameText(const dos::LocatedFile& file);

// Fills the template into the output file. A missing file, a name two host
// files share, or an output that
// is the template or the data file itself, is logged (and shown unless in
// batch mode) and nothing is opened. Answers that refusal, or the failure
// when the output could not be closed (shown by the close, then logged);
// empty when the job ran.
std::string RunJob();

}  // namespace merge
