/*
 * Sends a box's line to the installed sink, or to standard error when there is none.
 */
#include "dialogs/console_message.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "dos/console_text.h"
#include "dos/text_utils.h"

namespace dialogs {
namespace {

// Built on first use, so a sink can be set even during static initialization.
ConsoleBoxSink& Sink() {
  static ConsoleBoxSink sink;
  return sink;
}

}  // namespace

void ConsoleBox(const std::string& title, const std::string& text) {
  const std::string line = dos::ConsoleText(dos::TrimBlanks(title)) + ": " + dos::ConsoleText(text);
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
}

void SetConsoleBoxSink(ConsoleBoxSink sink) { Sink() = std::move(sink); }

}  // namespace dialogs
