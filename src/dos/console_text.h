// Text for the user's terminal. Inside the programs every name and message is
// code page 437; what goes to standard output or standard error is turned into
// the character set of the user's locale here, in one place.
#pragma once
#include <string>
#include <string_view>

namespace dos {

// Whether the locale (LC_ALL, else LC_CTYPE, else LANG, as the C library
// picks it) names UTF-8 as its character set.
bool ConsoleIsUtf8();

// Code page 437 text in the console's character set: under a UTF-8 locale
// every byte as its PC glyph (so a control code in a name is shown, never
// obeyed by the terminal); otherwise printable ASCII as it is and '?' for
// everything else.
std::string ConsoleText(std::string_view cp437);

}  // namespace dos
