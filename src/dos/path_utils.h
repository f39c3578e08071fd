// DOS path name routines: backslashes, 8.3 names, extensions.
#pragma once
#include <string>
#include <string_view>

namespace dos {

// Appends a backslash unless the text already ends with one ("" gives "\").
std::string AddBackslash(std::string_view text);
// Drops one trailing backslash ("C:\" gives "C:").
std::string RemoveBackslash(std::string_view text);
// Expands to a full path with a-z upper-cased and the name cut to 8.3
// ("job1" in C:\WORK gives "C:\WORK\JOB1."). A name with a second dot is
// kept whole, for the DOS layer to refuse; a colon after a name ("lpt1:")
// is dropped.
void ShortenTo83(std::string* path);
// Directory part with a backslash, then the file name without its extension
// (what follows its last dot).
std::string StripExtension(std::string_view path);

}  // namespace dos
