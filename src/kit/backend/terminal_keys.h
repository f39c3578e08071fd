// Decoding the bytes a terminal sends (keys, xterm escape sequences, SGR and
// legacy mouse reports, UTF-8 characters) into the kit's events.
#pragma once
#include <cstddef>
#include <string_view>

#include "kit/backend/event.h"

namespace kit {

struct DecodedInput {
  Event event;      // type kNone: the bytes meant nothing to the kit
  size_t used = 0;  // 0: the bytes begin a longer sequence; wait for more
};

// `final` says no more bytes are on their way (the escape delay has passed):
// a lone ESC is then the Esc key, and an unfinished sequence gives way to Esc.
// With `final` at least one byte is always used.
DecodedInput DecodeTerminalInput(std::string_view bytes, bool final);

}  // namespace kit
