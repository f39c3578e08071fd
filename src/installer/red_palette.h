// The palette of the installer's information window: red surfaces.
#pragma once
#include "dialogs/palettes.h"

namespace installer {

extern const dialogs::DialogPalette RedPalette;

}  // namespace installer
