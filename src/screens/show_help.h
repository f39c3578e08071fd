// The F1 procedure of every command table.
#pragma once

namespace screens {

// Opens the help window at the topic of `helpIndex`; a missing help file is
// reported in an " Error! " box.
void ShowHelp(int helpIndex);

}  // namespace screens
