/*
 * Computes, with integer division, boxes centred in the frame; it draws nothing.
 */
#include "kit/explode.h"

#include <algorithm>

namespace kit {

int ExplodeSteps(const Rect& frame) {
  return std::max(1, std::min((frame.Width() + 1) / 2, (frame.Height() + 1) / 2));
}

Rect ExplodeStep(const Rect& frame, int step, int steps) {
  const int fullW = frame.Width(), fullH = frame.Height();
  // At step 1 of 3 a 20 by 5 frame gives 6 by 2: 5 / 3 is 1, raised by the lower bound.
  const int w = std::clamp(fullW * step / steps, std::min(2, fullW), fullW);
  const int h = std::clamp(fullH * step / steps, std::min(2, fullH), fullH);
  const int x1 = frame.x1 + (fullW - w) / 2;
  const int y1 = frame.y1 + (fullH - h) / 2;
  return {x1, y1, x1 + w - 1, y1 + h - 1};
}

}  // namespace kit
