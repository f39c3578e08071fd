/*
 * Splits items into words that remember the blanks before them, then fills lines greedily: a word
 * joins the current line if its gap and width fit, or else opens the next.
 */
#include "helpc/help_reflow.h"

namespace helpc {

namespace {

struct Word {
  size_t gap = 0;  // blanks before it
  std::string bytes;
  // Visible characters only; codes add to the bytes but take no room.
  size_t width = 0;
};

std::vector<Word> SplitWords(const TextItems& items) {
  std::vector<Word> words;
  size_t gap = 0;
  bool inWord = false;
  for (const TextItem& item : items) {
    if (item.kind == TextItem::kBlank) {
      ++gap;
      inWord = false;
      continue;
    }
    if (!inWord) {
      words.push_back({gap, "", 0});
      gap = 0;
      inWord = true;
    }
    words.back().bytes += item.byte;
    if (item.kind == TextItem::kChar) ++words.back().width;
  }
  // Blanks after the last word are dropped, as no word carries them.
  return words;
}

}  // namespace

std::vector<std::string> Reflow(const TextItems& items, size_t firstIndent, size_t nextIndent,
                                size_t width) {
  std::vector<std::string> lines;
  size_t used = 0;
  for (const Word& word : SplitWords(items)) {
    // At width 10 with 6 used and a gap of 1, a word of 3 still fits.
    if (!lines.empty() && used + word.gap + word.width <= width) {
      lines.back() += std::string(word.gap, ' ') + word.bytes;
      used += word.gap + word.width;
      continue;
    }
    size_t indent = lines.empty() ? firstIndent : nextIndent;
    lines.push_back(std::string(indent, ' ') + word.bytes);
    used = indent + word.width;
  }
  return lines;
}

}  // namespace helpc
