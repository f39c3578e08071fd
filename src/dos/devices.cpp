/*
 * Sorts a name into device or ordinary name by its last component, then asks the host whether the
 * directory before it exists. Kind and error travel together in one Device, so callers test the
 * kind first and the error second. Apart from that, two process-wide variables track the console,
 * and ClaimConsole decides by them.
 */
#include "dos/devices.h"

#include <sys/stat.h>

#include <cstdio>
#include <string_view>

#include "dos/errors.h"
#include "dos/names.h"
#include "dos/path.h"

namespace dos {

namespace {

bool consoleHeld = false;
void (*consoleRelease)() = nullptr;

DeviceKind KindOf(const std::string& component) {
  std::string_view base = component;
  // The colon goes before the extension is cut and blanks last, so "LPT1:" gives "LPT1" and "nul
  // .txt" gives "nul".
  if (!base.empty() && base.back() == ':') base.remove_suffix(1);
  base = base.substr(0, base.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  // Every device name has three or four characters; most names stop here.
  if (base.size() != 3 && base.size() != 4) return DeviceKind::kNone;
  char upper[4];
  for (size_t i = 0; i < base.size(); ++i) upper[i] = static_cast<char>(UpCase(static_cast<unsigned char>(base[i])));
  const std::string_view name(upper, base.size());
  if (name == "NUL") return DeviceKind::kNull;
  if (name == "CON") return DeviceKind::kConsole;
  if (name == "PRN" || name == "AUX") return DeviceKind::kRefused;
  // The length test guards name[3]; "COM5" and "LPT4" fall through as ordinary names.
  if (name.size() == 4 && name[3] >= '1' &&
      ((name.substr(0, 3) == "COM" && name[3] <= '4') || (name.substr(0, 3) == "LPT" && name[3] <= '3'))) {
    return DeviceKind::kRefused;
  }
  return DeviceKind::kNone;
}

}  // namespace

bool IsDeviceName(const std::string& component) { return KindOf(component) != DeviceKind::kNone; }

Device FindDevice(const std::string& dosName) {
  const std::string full = FullPath(dosName);
  const std::vector<std::string> parts = PathComponents(full);
  Device device;
  if (parts.empty() || (device.kind = KindOf(parts.back())) == DeviceKind::kNone) return device;
  // The directory that holds it must be there; a refused device fails either way.
  std::string directory = full.substr(0, full.size() - parts.back().size());
  // For "C:\NUL" the three characters "C:\" remain, and the root must keep its backslash.
  if (directory.size() > 3) directory.pop_back();  // "C:\DIR\" -> "C:\DIR"
  const HostPath host = ToHost(directory);
  if (host.error != kOk || !host.exists || !IsHostDirectory(host.host)) {
    device.error = host.error == kDriveNotReady ? kDriveNotReady : kPathNotFound;
  } else if (device.kind == DeviceKind::kRefused) {
    device.error = kDriveNotReady;
  }
  return device;
}

ErrorCode DeviceEntryError(const Device& device) { return device.error != kOk ? device.error : kAccessDenied; }

void SetConsoleHeld(bool held) { consoleHeld = held; }

void SetConsoleRelease(void (*release)()) { consoleRelease = release; }

bool ConsoleUsable() { return !consoleHeld || consoleRelease != nullptr; }

ErrorCode ClaimConsole() {
  if (consoleHeld && consoleRelease != nullptr) consoleRelease();
  // Tested again because the release callback may have cleared the flag through
  // SetConsoleHeld(false); if it did not, the claim fails.
  if (consoleHeld) return kAccessDenied;
  std::fflush(stdout);  // whatever the program printed comes first
  return kOk;
}

}  // namespace dos
