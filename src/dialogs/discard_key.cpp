/*
 * Drops at most one event, and only when a key waits.
 */
#include "dialogs/discard_key.h"

#include "kit/kit.h"

namespace dialogs {

void DiscardKey() {
  if (kit::KeyWaiting()) kit::ReadEvent();
}

}  // namespace dialogs
