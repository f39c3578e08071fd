// DOS path names: upper-case rule, full-path expansion, 8.3 validity.
#pragma once
#include <string>
#include <vector>

namespace dos {

// The upper-case rule: a-z, and codes 128-165 through the built-in country map.
unsigned char UpCase(unsigned char c);
std::string UpperCase(const std::string& s);

// Expands a DOS path ('\' or '/' separators) to "D:\DIR\NAME": drive and
// current directory added, "." and ".." resolved (never above the root),
// separators made '\'. Letter case is kept; trailing dots of a name go
// ("JOB1." is JOB1). A bare drive "D:" gives that drive's current directory.
// A NUL ends the path, as in DOS.
std::string FullPath(const std::string& dosPath);

// 8.3 validity of one name component (upper or lower case letters allowed).
bool IsValid83(const std::string& component);

// The components below the drive of a FullPath() result ("C:\A\B" -> A, B).
std::vector<std::string> PathComponents(const std::string& fullPath);

// A byte DOS allows in a name (not blank, control, '.' or one of "*+,/:;<=>?[\]|).
bool IsDosNameChar(unsigned char c);

}  // namespace dos
