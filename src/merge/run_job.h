// The merge of the current job (JobSettings).
#pragma once

namespace merge {

// Fills the template into the output file. A missing file, or an output that
// is the template or the data file itself, is logged (and shown unless in
// batch mode) and nothing is opened.
void RunJob();

}  // namespace merge
