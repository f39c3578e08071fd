/*
 * Keeps the drive table: which host directory each letter stands for, the current drive, and one
 * current directory per drive. The table lives in the shared layer state and is filled from
 * DOS_DRIVES on first use, when the host working directory also picks the starting drive. Paths go
 * from host to DOS by finding the longest root that holds them and naming each component below it.
 * Changing drive or directory moves the host working directory first and writes the DOS record
 * only once that has worked, so the two stay in step.
 */
#include "dos/drives.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "dos/cp437.h"
#include "dos/errors.h"
#include "dos/layer_state.h"
#include "dos/names.h"
#include "dos/path.h"

namespace dos {

namespace {

DriveTable& State() { return Layer().drives; }

// Functions that read the table come through here, so none needs an explicit InitDrives first.
// Code that runs inside InitDrives may call this only after `ready` is set, or it would recurse
// without end.
DriveTable& ReadyState() {
  if (!State().ready) InitDrives();
  return State();
}

char UpperLetter(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The mapped root as the host names it, so that it compares with getcwd().
std::string CanonicalRoot(const std::string& root) {
  // When the root cannot be resolved it stays as written: the drive remains mapped, and
  // ChangeDrive answers kDriveNotReady when chdir to it fails.
  char resolved[PATH_MAX];
  return realpath(root.c_str(), resolved) != nullptr ? std::string(resolved) : root;
}

// Matches whole components: "/srv/c" holds "/srv/c" and "/srv/c/work" but not "/srv/cd". The root
// "/" needs its own case, because the character after it in "/srv" is 's', not a slash.
bool RootContains(const std::string& root, const std::string& hostPath) {
  if (root == "/") return !hostPath.empty() && hostPath[0] == '/';
  return hostPath.compare(0, root.size(), root) == 0 &&
         (hostPath.size() == root.size() || hostPath[root.size()] == '/');
}

// The drive whose root holds the host path; the longest root wins.
const Drive* DriveHolding(const std::string& hostPath) {
  const Drive* best = nullptr;
  for (const Drive& drive : ReadyState().drives) {
    // The strict comparison lets the earlier drive, so the lower letter, win when two letters map
    // the same root.
    if (RootContains(drive.hostRoot, hostPath) && (best == nullptr || drive.hostRoot.size() > best->hostRoot.size())) {
      best = &drive;
    }
  }
  return best;
}

// "C:\WORK\QUARTE~1" for a host path below the root of `drive`.
std::string DosPathOnDrive(const Drive& drive, const std::string& hostPath) {
  // `hostPath` must be at or below the drive's root, since the root is cut off by length alone.
  // `dir` follows the walk on the host side, because a short name can only be worked out within
  // the directory that holds the entry.
  std::string dos{drive.letter, ':'};
  std::string dir = drive.hostRoot;
  // With root "/srv/c", "/srv/c/work" leaves "/work", whose first part is "/" and is skipped; with
  // root "/" it leaves "srv/c/work" and nothing needs skipping.
  for (const std::filesystem::path& part : std::filesystem::path(hostPath.substr(drive.hostRoot.size()))) {
    const std::string component = part.string();
    if (component.empty() || component == "/") continue;
    std::string name = DosNameOf(dir, component);
    // A hidden (dot) directory has no listed DOS name; its upper case still resolves.
    if (name.empty()) name = UpperCase(Utf8TextToCp437(component));
    dos += "\\" + name;
    dir = JoinHost(dir, component);
  }
  return dos.size() == 2 ? dos + "\\" : dos;
}

std::string HostWorkingDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

}  // namespace

bool ParseDriveMap(const std::string& value, std::vector<Drive>* drives, std::string* error) {
  drives->clear();
  size_t start = 0;
  // The bound is inclusive so that an empty value still makes one pass; the loop ends because
  // `start` becomes size + 1 after the last entry.
  while (start <= value.size()) {
    size_t end = value.find(';', start);
    if (end == std::string::npos) end = value.size();
    const std::string entry = Trim(value.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    // The length test comes first, as it guards the three index reads; "C=/" is the shortest entry
    // accepted.
    if (entry.size() < 3 || !std::isalpha(static_cast<unsigned char>(entry[0])) || entry[1] != '=' ||
        entry[2] != '/') {
      *error = "entry \"" + entry + "\" is not of the form LETTER=/host/directory";
      return false;
    }
    Drive drive{UpperLetter(entry[0]), entry.substr(2)};
    while (drive.hostRoot.size() > 1 && drive.hostRoot.back() == '/') drive.hostRoot.pop_back();
    for (const Drive& other : *drives) {
      if (other.letter == drive.letter) {
        *error = std::string("drive ") + drive.letter + ": is mapped twice";
        return false;
      }
    }
    drives->push_back(drive);
  }
  // A value of nothing but separators and blanks, such as " ; ", gets the default map too.
  if (drives->empty()) drives->push_back({'C', "/"});
  // InitDrives relies on this order when it takes the front drive as the lowest letter.
  std::sort(drives->begin(), drives->end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
  return true;
}

void InitDrives() {
  DriveTable& state = State();
  // Starting from a new table drops the directories of drives that an earlier map had.
  state = DriveTable{};
  const char* value = std::getenv("DOS_DRIVES");
  std::string error;
  if (!ParseDriveMap(value != nullptr ? value : "", &state.drives, &error)) {
    std::fprintf(stderr, "%s: malformed DOS_DRIVES: %s\n", program_invocation_short_name, error.c_str());
    std::exit(1);
  }
  for (Drive& drive : state.drives) {
    drive.hostRoot = CanonicalRoot(drive.hostRoot);
    state.current[drive.letter] = std::string{drive.letter, ':', '\\'};
  }
  // Must come before FindDrive and DriveHolding, which both go through ReadyState and would
  // otherwise start InitDrives again.
  state.ready = true;
  state.currentDrive = FindDrive('C') != nullptr ? 'C' : state.drives.front().letter;
  const std::string working = HostWorkingDirectory();
  // With "C=/srv/c;D=/srv/c/data", a process started in /srv/c/data begins on D:. Outside every
  // root, the drive chosen above stands at its root and the host working directory is left where
  // it is.
  if (const Drive* drive = DriveHolding(working)) {
    state.currentDrive = drive->letter;
    state.current[drive->letter] = DosPathOnDrive(*drive, working);
  }
}

const std::vector<Drive>& MappedDrives() { return ReadyState().drives; }

// The pointer goes into the table's vector, so it holds only until InitDrives runs again.
const Drive* FindDrive(char letter) {
  const char up = UpperLetter(letter);
  for (const Drive& drive : ReadyState().drives) {
    if (drive.letter == up) return &drive;
  }
  return nullptr;
}

bool DrivesUnmapped() {
  const char* value = std::getenv("DOS_DRIVES");
  return value == nullptr || *value == '\0';
}

char CurrentDrive() { return ReadyState().currentDrive; }

std::string CurrentDirectory(char drive) {
  DriveTable& state = ReadyState();
  const char letter = drive == 0 ? state.currentDrive : UpperLetter(drive);
  auto it = state.current.find(letter);
  return it != state.current.end() ? it->second : std::string();
}

ErrorCode ChangeDrive(char letter) {
  const Drive* drive = FindDrive(letter);
  if (drive == nullptr) return kInvalidDrive;
  // Entering the root first proves the drive is there; on failure neither the table nor the host
  // working directory has changed. It is also where the process stays if the drive's own directory
  // cannot be entered below.
  if (chdir(drive->hostRoot.c_str()) != 0) return kDriveNotReady;
  DriveTable& state = ReadyState();
  state.currentDrive = drive->letter;
  const HostPath dir = ToHost(state.current[drive->letter]);
  if (dir.error != kOk || !dir.exists || chdir(dir.host.c_str()) != 0) {
    // Its directory has gone since: DOS would stand at the root.
    state.current[drive->letter] = std::string{drive->letter, ':', '\\'};
  }
  return kOk;
}

namespace {

// The drive and host directory that ChangeDirectory(dosPath) would enter.
ErrorCode FindDirectory(const std::string& dosPath, const Drive** drive, HostPath* dir) {
  if (dosPath.empty()) return kPathNotFound;
  const std::string full = FullPath(dosPath);
  *drive = FindDrive(full[0]);
  if (*drive == nullptr) return kInvalidDrive;
  *dir = ToHost(full);
  // Only a drive that is not ready keeps its own error; any other failure to resolve becomes
  // kPathNotFound.
  if (dir->error == kDriveNotReady) return kDriveNotReady;
  if (dir->error != kOk || !dir->exists) return kPathNotFound;
  // Uses the stat that came with the path when there is one, and asks the host only otherwise.
  if (dir->statted ? !S_ISDIR(dir->st.st_mode) : !IsHostDirectory(dir->host)) return kPathNotFound;
  return kOk;
}

}  // namespace

bool CanChangeDirectory(const std::string& dosPath) {
  const Drive* drive = nullptr;
  HostPath dir;
  return FindDirectory(dosPath, &drive, &dir) == kOk && access(dir.host.c_str(), X_OK) == 0;
}

ErrorCode ChangeDirectory(const std::string& dosPath) {
  const Drive* drive = nullptr;
  HostPath dir;
  if (ErrorCode error = FindDirectory(dosPath, &drive, &dir); error != kOk) return error;
  DriveTable& state = ReadyState();
  // Only the current drive's directory is the host working directory. For another drive just the
  // record changes, and ChangeDrive enters it later.
  if (drive->letter == state.currentDrive && chdir(dir.host.c_str()) != 0) {
    return errno == ENOENT ? kPathNotFound : ErrorFromErrno(errno);
  }
  // Built from the host path rather than the text given, so the record holds the names the
  // directory shows.
  state.current[drive->letter] = DosPathOnDrive(*drive, dir.host);
  return kOk;
}

std::string HostToDos(const std::string& hostPath) {
  std::string path = hostPath;
  if (path.empty() || path[0] != '/') path = JoinHost(HostWorkingDirectory(), path);
  // Works on the text alone: "/srv/c/work/../a/" becomes "/srv/c/a/", without following links. The
  // trailing slash it keeps is then removed.
  path = std::filesystem::path(path).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const Drive* drive = DriveHolding(path);
  return drive != nullptr ? DosPathOnDrive(*drive, path) : std::string();
}

}  // namespace dos
