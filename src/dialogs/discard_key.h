// Type-ahead protection before a dialog opens.
#pragma once

namespace dialogs {

// If a key is waiting, reads and drops one event.
void DiscardKey();

}  // namespace dialogs
