// The frame of the job settings, defaults and advanced options dialogs.
#pragma once
#include <string>

#include "kit/modal_dialog.h"

namespace screens {

// Gives a newly constructed dialog the frame InitDialog gives (BluePalette,
// 3-D frame, shadow, close box, move bar, exploding at the configured
// ExplodeDelay). A dialog the kit could not create is reported as " Error! "
// "Could not initialize dialog box!" and answers false: the caller returns.
[[nodiscard]] bool OpenSettingsFrame(kit::Dialog& dialog, const std::string& title);

}  // namespace screens
