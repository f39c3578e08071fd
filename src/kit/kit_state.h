// Inside the kit: what it keeps for the process, owned by one object: the
// cell screen, the backend that shows it, and the windows on it.
#pragma once
#include <memory>
#include <vector>

#include "kit/backend/backend.h"
#include "kit/backend/cell_screen.h"

namespace kit {

class Window;

struct KitState {
  CellScreen screen;
  std::unique_ptr<Backend> backend;  // the console backend until InitKit picks one
  std::vector<Window*> shown;        // the windows on screen, the lowest first
};

// The one instance, made at first use and never destroyed: a window that
// outlives main (a static one) still takes itself off the screen at exit.
KitState& Kit();

}  // namespace kit
