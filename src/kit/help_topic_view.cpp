// The help window's topic view: where the reading stands, the highlighted
// cross-reference, each kind's scrolling keys, and the topic's text drawn.
#include "kit/help_window.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kTabStop = 8;

}  // namespace

// A page of 30 lines in 20 rows answers 10; one that fits the window, or does not exist, answers
// 0.
int HelpWindow::LastTop(size_t page) const {
  const auto& pages = Topic().pages;
  if (page >= pages.size()) return 0;
  return std::max(0, static_cast<int>(pages[page].lines.size()) - Rows());
}

// Brings any view into the current topic and window size. The page is settled first, because the
// limit for the top line depends on it.
HelpWindow::View HelpWindow::Clamped(View v) const {
  const auto& pages = Topic().pages;
  if (pages.empty()) return {};
  v.page = std::min(v.page, pages.size() - 1);
  v.top = std::clamp(v.top, 0, LastTop(v.page));
  // A LineLimit() of 0 makes the upper bound 0, so plain help stays at the left edge.
  v.left = std::clamp(v.left, 0, std::max(0, LineLimit() - Cols()));
  return v;
}

// A highlight scrolled out of sight moves to the first reference in sight.
void HelpWindow::SetView(View v) {
  // The view must be stored before the test below, since Visible() measures against view_.
  view_ = Clamped(v);
  if (!Visible(current_)) current_ = FirstVisibleReference();
}

// Only the cell where the reference starts counts; one whose start is scrolled off to the left is
// not visible even if its tail is. An index of -1, meaning no highlight, answers false.
bool HelpWindow::Visible(int reference) const {
  const auto& refs = Topic().references;
  if (reference < 0 || static_cast<size_t>(reference) >= refs.size()) return false;
  const helpfile::HelpReference& r = refs[static_cast<size_t>(reference)];
  // Signed copies, so that comparing with the int view fields does not convert those to unsigned.
  const long line = static_cast<long>(r.line), column = static_cast<long>(r.column);
  return r.page == view_.page && line >= view_.top && line < view_.top + Rows() &&
         column >= view_.left && column < view_.left + Cols();
}

int HelpWindow::FirstVisibleReference() const {
  const int n = static_cast<int>(Topic().references.size());
  for (int i = 0; i < n; ++i) {
    if (Visible(i)) return i;
  }
  return -1;
}

// Without a highlight, Tab takes the first reference from the view on and
// Shift+Tab the last one before the view's end.
void HelpWindow::StepReference(int step) {
  const auto& refs = Topic().references;
  const int n = static_cast<int>(refs.size());
  if (n == 0) return;
  int next;
  if (current_ >= 0 && current_ < n) {
    // Adding n keeps the remainder from going negative: from 0 back by one among 5 gives 4.
    next = (current_ + step + n) % n;
  } else {
    // True for a reference that comes before `line` of the current page, earlier pages included.
    const auto above = [this](const helpfile::HelpReference& r, int line) {
      return r.page < view_.page || (r.page == view_.page && static_cast<long>(r.line) < line);
    };
    // Used when the search finds nothing on its side of the view, so the step wraps to the other
    // end of the topic.
    next = step > 0 ? 0 : n - 1;
    if (step > 0) {
      for (int i = 0; i < n; ++i) {
        if (!above(refs[static_cast<size_t>(i)], view_.top)) { next = i; break; }
      }
    } else {
      for (int i = n - 1; i >= 0; --i) {
        if (above(refs[static_cast<size_t>(i)], view_.top + Rows())) { next = i; break; }
      }
    }
  }
  current_ = next;
  // The reference may be on another page or off to the side, so the view follows it.
  Reveal(refs[static_cast<size_t>(next)]);
}

// Moves the view no further than needed to show the start of the reference. It sets view_ directly
// instead of through SetView, so the highlight just chosen is not replaced.
void HelpWindow::Reveal(const helpfile::HelpReference& ref) {
  View v = view_;
  if (ref.page != v.page) v = {ref.page, 0, v.left};
  const int line = static_cast<int>(ref.line), column = static_cast<int>(ref.column);
  if (line < v.top) v.top = line;
  if (line >= v.top + Rows()) v.top = line - Rows() + 1;
  if (column < v.left) v.left = column;
  if (column >= v.left + Cols()) v.left = column - Cols() + 1;
  view_ = Clamped(v);
}

// With pages of 10 and 12 lines before it, a view at top 5 of the third page answers 27.
int HelpWindow::LinePosition(View v) const {
  const auto& pages = Topic().pages;
  int lines = v.top;
  for (size_t p = 0; p < v.page && p < pages.size(); ++p) {
    lines += static_cast<int>(pages[p].lines.size());
  }
  return lines;
}

void HelpWindow::PaintTopic() {
  const auto& pages = Topic().pages;
  if (view_.page >= pages.size()) return;
  const helpfile::HelpPage& page = pages[view_.page];
  for (int row = 1; row <= Rows(); ++row) {
    const size_t line = static_cast<size_t>(view_.top + row - 1);
    if (line >= page.lines.size()) break;
    // Window columns count from 1, so a view scrolled sideways starts its first run at zero or
    // below: left 10 gives column -9.
    int column = 1 - view_.left;
    for (const helpfile::HelpRun& run : page.lines[line].runs) {
      Role role = Role::kText;
      if (run.xrefColor) {
        // The test for a reference of 0 or more matters when nothing is highlighted: current_ is
        // then -1 and would match a run that has no reference.
        role = run.reference >= 0 && run.reference == current_ ? Role::kSelXref : Role::kXref;
      } else if (run.emphasis >= 1 && run.emphasis <= 3) {
        // Emphasis 1 to 3 selects the role by offset, which relies on the three help roles
        // following kHelp1 in order.
        role = static_cast<Role>(static_cast<int>(Role::kHelp1) + run.emphasis - 1);
      }
      WriteAt(column, row, run.text, Attr(role));
      column += static_cast<int>(run.text.size());
      if (column > Cols()) break;
    }
  }
}

// Steps may lead past either end of the page; SetView clamps the result. Page keys do nothing at
// the first and last page, so they do not jump back to its top.
std::optional<HelpWindow::View> PlainHelpWindow::MoveView(Key key, View from) const {
  View v = from;
  const size_t last = Topic().pages.size() - 1;
  switch (key) {
    case Key::kUp: --v.top; break;
    case Key::kDown: ++v.top; break;
    case Key::kPgUp: if (v.page > 0) v = {v.page - 1, 0, 0}; break;
    case Key::kPgDn: if (v.page < last) v = {v.page + 1, 0, 0}; break;
    case Key::kHome: v.top = 0; break;
    case Key::kEnd: v.top = LastTop(v.page); break;
    case Key::kCtrlHome: case Key::kCtrlPgUp: v = {}; break;
    case Key::kCtrlEnd: case Key::kCtrlPgDn: v = {last, LastTop(last), 0}; break;
    default: return std::nullopt;
  }
  return v;
}

// Works on the top line and left column alone, the page number staying as it is.
std::optional<HelpWindow::View> ScrollingHelpWindow::MoveView(Key key, View from) const {
  View v = from;
  switch (key) {
    case Key::kUp: --v.top; break;
    case Key::kDown: ++v.top; break;
    case Key::kPgUp: v.top -= Rows(); break;
    case Key::kPgDn: v.top += Rows(); break;
    case Key::kHome: v.left = 0; break;
    // Overshoots on purpose: with a longest line of 120 and 78 columns, clamping turns 120 into
    // 42, which shows the line's end at the right edge.
    case Key::kEnd: v.left = LineLimit(); break;
    case Key::kCtrlLeft: v.left -= kTabStop; break;
    case Key::kCtrlRight: v.left += kTabStop; break;
    case Key::kCtrlHome: case Key::kCtrlPgUp: v.top = 0; break;
    case Key::kCtrlEnd: case Key::kCtrlPgDn: v.top = LastTop(0); break;
    default: return std::nullopt;
  }
  return v;
}

}  // namespace kit
