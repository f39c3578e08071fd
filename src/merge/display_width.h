// UTF-8 text measured in display columns, the way terminals count them: East
// Asian wide and fullwidth characters 2, combining marks and zero-width
// characters 0, others 1; a grapheme cluster is as wide as its characters
// together. A byte that is not part of a UTF-8 character is a cluster of its
// own, one column wide.
#pragma once
#include <cstddef>
#include <string_view>

namespace merge {

// At most maxBytes of the text, never ending inside a UTF-8 character.
std::string_view CutAtCharacter(std::string_view text, size_t maxBytes);

size_t DisplayColumns(std::string_view text);

// The longest run of whole clusters at the start (Leading) or at the end
// (Trailing) of the text that is at most `columns` wide; *used is its width.
std::string_view LeadingColumns(std::string_view text, size_t columns, size_t* used);
std::string_view TrailingColumns(std::string_view text, size_t columns, size_t* used);

}  // namespace merge
