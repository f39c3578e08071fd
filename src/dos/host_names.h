// Inside the layer: host directory listings under their DOS names.
#pragma once
#include <string>
#include <vector>

namespace dos {

struct HostEntry {
  std::string host;  // host name (UTF-8)
  std::string dos;   // the 8.3 name or alias it appears under
};

// The entries of a host directory, dot names left out, sorted by host name
// (the order in which aliases are handed out). Empty when it cannot be read.
std::vector<HostEntry> ListDirectory(const std::string& hostDir);

// The components below the drive of a FullPath() result ("C:\A\B" -> A, B).
std::vector<std::string> PathComponents(const std::string& fullPath);

// A byte DOS allows in a name (not blank, control, '.' or one of "*+,/:;<=>?[\]|).
bool IsDosNameChar(unsigned char c);

// True for an existing host directory (links followed).
bool IsHostDirectory(const std::string& hostPath);

// UTF-8 -> CP437 that answers false when a character has no CP437 form.
bool Utf8ToCp437Exact(const std::string& s, std::string* out);

// "dir" + "/" + "name", without doubling the slash of "/".
std::string JoinHost(const std::string& dir, const std::string& name);
std::string HostParent(const std::string& hostPath);

}  // namespace dos
