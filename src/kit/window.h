// A window: an interior with its own cells, an optional frame one cell
// outside it, pieces drawn over the frame, mouse hot spots, a see-through
// shadow, save-under with exact restore, and the exploding effect.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit_status.h"
#include "kit/backend/cell_screen.h"
#include "kit/colors.h"
#include "kit/backend/event.h"
#include "kit/backend/geometry.h"

namespace kit {

// Frame characters in the order top-left, bottom-left, top-right,
// bottom-right, top, bottom, left, right.
struct FrameChars {
  char topLeft, bottomLeft, topRight, bottomRight, top, bottom, left, right;  // code page 437
};
extern const FrameChars kSingleFrame;  // ┌ └ ┐ ┘ ─ ─ │ │
extern const FrameChars kDoubleFrame;  // ╔ ╚ ╗ ╝ ═ ═ ║ ║

// Hot-spot codes on a frame.
enum HotSpotCode : int { kHotMove = 7, kHotResize = 8, kHotZoom = 9, kHotClose = 10 };

// Puts every window on screen in the place it takes for the rows now shown
// (kit::ScreenRows), each over what lay under it: called when a terminal is
// resized between 24 and 25 lines.
void FitWindowsToScreen();

class Window {
 public:
  Window(const Rect& interior, const ColorSet& colors, bool framed = true);
  virtual ~Window();  // erases the window if it is shown
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Geometry. The frame rectangle is the interior grown by one when framed.
  const Rect& Interior() const { return interior_; }
  Rect FrameRect() const;
  bool Framed() const { return framed_; }
  void SetFramed(bool on) { framed_ = on; }
  void MoveTo(int interiorX1, int interiorY1);  // redraws when shown
  // A new interior (zoom, resize): the cells start blank; redrawn when shown.
  void Resize(const Rect& interior);
  // Bounds for dragging by the move bar (frame rows of the full screen; on
  // 24 rows the lower bound is one row higher).
  void SetMoveLimits(int minFrameRow, int maxFrameRow);

  // Colours.
  const ColorSet& Colors() const { return colors_; }
  ColorSet& MutableColors() { return colors_; }
  uint8_t Attr(Role r) const { return colors_[r]; }

  // Frame: base characters in one attribute, a centred title, and pieces
  // drawn over it (also across the interior, such as a column divider).
  // Piece positions are relative to the frame's top-left corner (0, 0).
  void SetFrameChars(const FrameChars& f) { frameChars_ = f; }
  const FrameChars& GetFrameChars() const { return frameChars_; }
  void SetFrameAttr(uint8_t attr) { frameAttr_ = attr; }
  uint8_t FrameAttr() const { return frameAttr_; }
  void SetTitle(const std::string& title, uint8_t attr);  // centred on the top edge
  void AddFramePiece(int dx, int dy, const std::string& text, uint8_t attr);
  void ClearFramePieces();
  void AddHotSpot(int dx, int dy, int width, int code);  // frame-relative, one row
  void ClearHotSpots();
  int HotSpotAt(int col, int row) const;                 // 0 when none

  // Shadow two columns right and one row below: characters kept, attribute replaced.
  void SetShadow(bool on, uint8_t attr = 0x08) { shadow_ = on; shadowAttr_ = attr; }
  // Exploding open and close, `delayMs` per step (0 = no pause).
  void SetExplode(bool on, uint16_t delayMs) { explode_ = on; explodeDelay_ = delayMs; }

  // Interior cells (1-based, interior-relative). Writes show at once when the
  // window is on screen and persist across redraws and moves.
  void Clear(uint8_t attr);
  void Clear() { Clear(Attr(Role::kText)); }
  void WriteAt(int col, int row, std::string_view text, uint8_t attr);
  void WriteCentred(int row, std::string_view text, uint8_t attr);
  void PutCell(int col, int row, Cell c);
  Cell CellAt(int col, int row) const;

  // Draw saves what lies under frame and shadow (once) and paints the window;
  // Erase puts the saved cells back exactly. Both explode when asked. On a
  // screen of 24 rows a window whose frame or shadow would reach row 25
  // is drawn one row higher (see FitRows).
  void Draw();
  void Erase();
  bool IsShown() const { return shown_; }
  // Repaints interior, frame and pieces without touching the save-under.
  void Redraw();

  // Error procedure: kit errors raised while the window runs go here.
  using ErrorProc = std::function<void(KitStatus code, const std::string& message)>;
  void SetErrorProc(ErrorProc p) { errorProc_ = std::move(p); }
  void ReportError(KitStatus code, const std::string& message);
  [[nodiscard]] KitStatus Status() const { return status_; }
  void SetStatus(KitStatus s) { status_ = s; }

  // Mouse on the frame: dragging the move bar moves the window. Answers,
  // when the event was used, the code of a clicked hot spot other than move,
  // or 0 (the move bar pressed, dragged or let go); nothing otherwise.
  std::optional<int> HandleFrameMouse(const Event& e);

 protected:
  // Subclasses paint their content into the interior cells here.
  virtual void Paint() {}
  // Takes the window's place for a screen of `rows` shown rows, while it is
  // off the screen: as given, or one row higher where frame or shadow would
  // reach the row a screen of 24 does not show (a window that starts on the
  // top row, such as a backdrop, stays and loses its last row instead).
  virtual void FitRows(int rows);

 private:
  friend void FitWindowsToScreen();
  struct Piece { int dx, dy; std::string text; uint8_t attr; };
  struct HotSpot { int dx, dy, width, code; };

  void PaintFrame(CellScreen& s) const;
  void Compose(CellScreen& s);
  void Explode(bool opening);
  Rect OuterRect() const;  // frame plus shadow
  void SaveUnder();
  void RestoreUnder() const;
  // Puts interior cells [c1, c2] of a row on screen, frame pieces kept on top.
  void ShowInterior(int row, int c1, int c2) const;

  Rect interior_;
  int lift_ = 0;  // rows above the place given, on a screen of 24 rows
  ColorSet colors_;
  bool framed_;
  FrameChars frameChars_;
  uint8_t frameAttr_;
  std::string title_;
  uint8_t titleAttr_ = 0;
  std::vector<Piece> pieces_;
  std::vector<HotSpot> hotSpots_;
  bool shadow_ = false;
  uint8_t shadowAttr_ = 0x08;
  bool explode_ = false;
  uint16_t explodeDelay_ = 0;
  std::vector<Cell> content_;  // interior cells, row-major
  std::vector<Cell> under_;    // saved screen under OuterRect()
  Rect savedRect_;
  bool shown_ = false;
  ErrorProc errorProc_;
  KitStatus status_ = kStatusOk;
  int minMoveRow_ = 1, maxMoveRow_ = kScreenRows;
  bool dragging_ = false;
  int dragDx_ = 0, dragDy_ = 0;
};

}  // namespace kit
