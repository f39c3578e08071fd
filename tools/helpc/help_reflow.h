// Fills a paragraph's items into lines of a given width, breaking at blanks.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "helpc/help_markup.h"

namespace helpc {

// Lines without their line ends. The first line is indented by
// `firstIndent` blanks, the others by `nextIndent`. A run of blanks at a
// break is dropped; elsewhere it is kept. A word wider than the room it has
// stands alone on its line.
std::vector<std::string> Reflow(const TextItems& items, size_t firstIndent, size_t nextIndent,
                                size_t width);

}  // namespace helpc
