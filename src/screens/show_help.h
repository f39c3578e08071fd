// The F1 procedure of every command table.
#pragma once

namespace screens {

// Runs the help window at the topic of `helpIndex` (0: the topic index) until
// the user leaves it; the screen underneath comes back as it was. A missing
// or unusable help file, or a topic it lacks, is reported in an " Error! " box.
void ShowHelp(int helpIndex);

}  // namespace screens
