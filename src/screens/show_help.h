// The F1 procedure of every command table.
#pragma once
#include <string>

namespace screens {

// The help file the program ships, by host path (a relative one from the
// executable's directory): F1 opens it when the program directory holds no
// TAMLET.HLP, whatever the drives map. "" (the default): none.
void SetSharedHelpFile(std::string hostPath);

// Runs the help window at the topic of `helpIndex` (0: the topic index) until
// the user leaves it; the screen underneath comes back as it was. A missing
// or unusable help file, or a topic it lacks, is reported in an " Error! " box.
void ShowHelp(int helpIndex);

}  // namespace screens
