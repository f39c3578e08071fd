// The help window: one topic of a compiled help file at a time, or the topic
// index, with cross-references to follow, a history to go back through, and
// a frame with close box, move bar, zoom arrow, resize corner and scroll bars.
// Two kinds: plain help is shown page by page, scrolling help one long page
// that also scrolls sideways.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "dos/located_file.h"
#include "helpfile/help_file.h"
#include "kit/window.h"

namespace kit {

// Attributes of the frame's marks, which come from a palette other than the
// window's own colours.
struct HelpFrameColors {
  uint8_t title = 0x7F;      // title, close-box brackets, zoom arrow, resize corner
  uint8_t closeMark = 0x7A;  // the mark inside the close box
  uint8_t scrollBar = 0x70;  // arrows and track
  uint8_t slider = 0x7F;
};

// Keys: Esc closes; Enter follows the highlighted cross-reference (in the
// index: shows the highlighted topic); Tab and Shift+Tab move between
// cross-references; F1 shows the topic index when the file has one; Alt+F1
// goes back. The scrolling keys belong to the kind (below). Mouse: a click
// on a cross-reference or index entry follows it; the frame's hot spots
// close, zoom (full screen and back), resize (drag the corner) and move
// (drag the top edge); clicks on a scroll bar scroll; the right button closes.
class HelpWindow : public Window {
 public:
  // Reads the help file; Status() then holds 0, a DOS error number or a
  // HelpStatus (8220 wrong identifier, 8 too big for memory).
  HelpWindow(const Rect& interior, const ColorSet& colors, const HelpFrameColors& marks,
             const dos::LocatedFile& file);

  // Shows a topic, 0 meaning the topic index. A topic the file lacks (or an
  // index with no entries) is reported through the error procedure as 18221,
  // a damaged one with the reader's status; what is shown stays as it was.
  // Answers the status.
  KitStatus ShowTopic(int topic);

  // Runs until the user chooses a topic (kCmdSelect, see ChosenTopic), or
  // quits (kCmdQuit), clicks the close box (kCmdClose), or an error with no
  // error procedure to take it stops the window (kCmdError). Draws the window
  // when it is not shown; the cursor is hidden meanwhile.
  int Process();
  int ChosenTopic() const { return chosen_; }

  // -1 before the first topic was shown, 0 for the topic index.
  int ShownTopic() const { return shown_; }
  const helpfile::HelpFile& File() const { return file_; }

 protected:
  // Where the reading stands: page (plain help), first line shown, first
  // column shown (scrolling help).
  struct View {
    size_t page = 0;
    int top = 0;
    int left = 0;
  };

  // The view a scrolling key leads to from `from`, unclamped; nothing when
  // the key is not one of the kind's.
  virtual std::optional<View> MoveView(Key key, View from) const = 0;
  // Longest line for horizontal scrolling; 0 when the kind does not scroll sideways.
  virtual int LineLimit() const = 0;

  const helpfile::HelpTopic& Topic() const { return file_.CurrentTopic(); }
  int Rows() const { return Interior().Height(); }
  int Cols() const { return Interior().Width(); }
  int LastTop(size_t page) const;  // the top line that shows the page's end

  void Paint() override;
  void FitRows(int rows) override;

 private:
  struct Visit {
    int topic;
    View view;
    int current;
  };

  KitStatus Show(int topic, bool remember);
  int KeyStep(const Event& e);
  int MouseStep(const Event& e);
  int ClickInterior(int col, int row);
  void ClickScrollBar(int dx, int dy);
  int Choose();
  void GoBack();

  // Topic view (help_topic_view.cpp).
  void SetView(View v);
  View Clamped(View v) const;
  bool Visible(int reference) const;
  int FirstVisibleReference() const;
  void StepReference(int step);
  void Reveal(const helpfile::HelpReference& ref);
  int LinePosition(View v) const;  // lines above the view, over all pages
  void PaintTopic();

  // Topic index (help_topic_index.cpp).
  int IndexCount() const { return static_cast<int>(file_.Index().size()); }
  int IndexColumnWidth() const;
  int IndexColumns() const;
  void SelectEntry(int entry);
  void IndexKey(Key key);
  void PaintIndex();

  // Frame, rebuilt with every paint: it follows the size and the view
  // (help_window_frame.cpp).
  void BuildFrame();
  void ToggleZoom();
  void ResizeTo(int col, int row);
  void ResizeKeepingView(const Rect& interior);

  helpfile::HelpFile file_;
  HelpFrameColors marks_;
  int shown_ = -1;
  View view_;
  int current_ = -1;  // highlighted reference, or index entry
  int chosen_ = 0;
  std::deque<Visit> history_;
  Rect unzoomed_;
  bool zoomed_ = false;
  bool resizing_ = false;
  int sliderRow_ = 0, sliderCol_ = 0;  // frame-relative, 0 when there is no bar
};

// Page by page. Up and Down scroll within a page taller than the window,
// PgUp and PgDn go to the previous and next page, Home and End to the top
// and bottom of the page, Ctrl+Home and Ctrl+PgUp to the first page,
// Ctrl+End and Ctrl+PgDn to the end of the last one.
class PlainHelpWindow : public HelpWindow {
 public:
  using HelpWindow::HelpWindow;

 protected:
  std::optional<View> MoveView(Key key, View from) const override;
  int LineLimit() const override { return 0; }
};

// One long page. Up and Down scroll a line, PgUp and PgDn a window; Home and
// End go to the left edge and to the end of the longest line, Ctrl+Left and
// Ctrl+Right scroll sideways by a tab stop; Ctrl+Home and Ctrl+PgUp go to the
// top, Ctrl+End and Ctrl+PgDn to the bottom.
class ScrollingHelpWindow : public HelpWindow {
 public:
  using HelpWindow::HelpWindow;

 protected:
  std::optional<View> MoveView(Key key, View from) const override;
  int LineLimit() const override { return File().Header().longestLine; }
};

}  // namespace kit
