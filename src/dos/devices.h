// The DOS device names. A name whose last component is NUL, CON, PRN, AUX,
// COM1-COM4 or LPT1-LPT3 (any letter case, any extension, with or without a
// trailing colon, in any existing directory) is the device, never a host
// file: every operation on a name asks FindDevice first.
#pragma once
#include <string>

#include "dos/errors.h"

namespace dos {

enum class DeviceKind {
  kNone,     // an ordinary name
  kNull,     // NUL: reads are empty, writes vanish
  kConsole,  // CON: standard input and standard output
  kRefused,  // PRN, AUX, COMn, LPTn: no port stands behind them here
};

struct Device {
  DeviceKind kind = DeviceKind::kNone;
  // 0 when the name may be used; kPathNotFound when its directory is missing
  // (so "DIR\NUL" tells whether DIR exists, as on DOS); kDriveNotReady for a
  // refused device.
  ErrorCode error = kOk;
  explicit operator bool() const { return kind != DeviceKind::kNone; }
};

Device FindDevice(const std::string& dosName);

// True when one name component ("nul.txt", "LPT1:") is a device name.
bool IsDeviceName(const std::string& component);

// What erase, rename and make directory answer for a device: it has no entry
// to change (kAccessDenied), or the device's own error.
[[nodiscard]] ErrorCode DeviceEntryError(const Device& device);

// While a full-screen terminal holds standard input and output, CON is the
// screen's. The window kit says when it holds them; a program that can give
// the screen up for CON (batch mode) installs `release`, which is called when
// CON is opened. Without one, opening CON then answers kAccessDenied.
void SetConsoleHeld(bool held);
void SetConsoleRelease(void (*release)());
bool ConsoleUsable();  // CON can be opened now, or after the release
[[nodiscard]] ErrorCode ClaimConsole();    // 0, or kAccessDenied when the screen keeps it

}  // namespace dos
