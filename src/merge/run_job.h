// The merge of the current job (JobSettings).
#pragma once
#include <string>

namespace merge {

// Fills the template into the output file. A missing file, or an output that
// is the template or the data file itself, is logged (and shown unless in
// batch mode) and nothing is opened. Answers that refusal, or the failure
// when the output could not be closed (shown by the close, then logged);
// empty when the job ran.
std::string RunJob();

}  // namespace merge
