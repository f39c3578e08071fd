// What a window, a dialog or a control reports (0 = success): the kit's own
// numbers, and a DOS error or help file status passed on by its number.
#pragma once
#include "dos/errors.h"
#include "helpfile/help_file.h"

namespace kit {

enum KitStatus : int {
  kStatusOk = 0,
  kStatusNoMemory = 8,
  // The controls, with the texts "Invalid number", "Value not in valid
  // range" and "Field is required".
  kErrInvalidNumber = 7001,  // not a number of the field's type
  kErrNotInRange = 7002,     // a number outside the field's range
  kErrFieldRequired = 7003,  // a required field left empty on select
  // The directory and file lists.
  kErrFileNotFound = 20002,
  kErrPathNotFound = 20003,
  kErrInvalidDrive = 20015,
  kErrNoMatchingFiles = 20018,
  kErrDriveNotReady = 20152,
  kErrTooManyFiles = 22200,
};

// A status of the layers below, under its own number.
inline KitStatus KitStatusOf(dos::ErrorCode error) { return static_cast<KitStatus>(static_cast<int>(error)); }
inline KitStatus KitStatusOf(helpfile::HelpStatus status) { return static_cast<KitStatus>(static_cast<int>(status)); }

}  // namespace kit
