// Geometry of the exploding effect: a window grows from its centre to its
// full frame in a number of steps (and shrinks back the same way).
#pragma once
#include "kit/backend/geometry.h"

namespace kit {

// Half the frame's shorter side, at least one.
int ExplodeSteps(const Rect& frame);
// The box shown at `step` of `steps` (the last step is the full frame).
Rect ExplodeStep(const Rect& frame, int step, int steps);

}  // namespace kit
