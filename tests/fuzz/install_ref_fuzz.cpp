// INSTALL.REF and the catalogue: whatever the reference file holds, the
// product chosen is the one its last "[KEY]" line names (blanks and control
// characters around it dropped, upper case), else the one chosen before, and
// that row's columns are the ones loaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "dos/path.h"
#include "dos/text_utils.h"
#include "installer/catalogue.h"
#include "installer/select_product.h"
#include "reference_lines.h"
#include "support/temp_drive.h"

namespace {

// Points at the function-local static made in LLVMFuzzerInitialize, so one temporary drive serves
// the whole process and files stay on it between inputs.
testing_support::TempDrive* drive;

// Splits at the first dot, so "A.B.C" has the extension "B.C" and fails the test for a second dot;
// a name without a dot has an empty extension.
bool Is83(const std::string& name) {
  const size_t dot = name.find('.');
  const std::string base = name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  return !base.empty() && base.size() <= 8 && ext.size() <= 3 && ext.find('.') == std::string::npos &&
         dos::UpperCase(name) == name && dos::IsValid83(name);
}

// The built-in rows: keys upper case and distinct, file lists of distinct
// 8.3 names the installer can copy, directories without a closing backslash.
void CheckCatalogue() {
  std::set<std::string> keys;
  for (uint8_t id = 0; id < installer::kProductCount; ++id) {
    const installer::ProductRow& row = installer::CatalogueRow(id);
    if (row.ReferenceKey.empty() != (id == installer::kGenericCollection)) std::abort();
    if (dos::UpperCase(row.ReferenceKey) != row.ReferenceKey) std::abort();
    // The empty key goes into the set too. Distinct keys mean that a line in ReferenceChoice
    // matches at most one row, so the order of the rows doesn't matter there.
    if (!keys.insert(row.ReferenceKey).second) std::abort();
    if (row.FileList.size() > 255) std::abort();
    std::set<std::string> names(row.FileList.begin(), row.FileList.end());
    if (names.size() != row.FileList.size()) std::abort();
    for (const std::string& name : row.FileList) {
      if (!Is83(name)) std::abort();
    }
    if (!row.DefaultDirectory.empty() && row.DefaultDirectory.back() == '\\') std::abort();
  }
}

// Works out the expected product without the installer's reader. Each matching line overwrites the
// one before it, and a line with an unknown key changes nothing.
int ReferenceChoice(const std::string& bytes, int before) {
  fuzz_reference::Lines lines(bytes);
  int chosen = before;
  while (!lines.AtEnd()) {
    std::string line = lines.Next();
    // The casts below matter where char is signed: bytes above 127 would be negative there and be
    // trimmed as blanks.
    size_t first = 0, last = line.size();
    while (first < last && static_cast<unsigned char>(line[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(line[last - 1]) <= 32) --last;
    line = dos::UpperCase(line.substr(first, last - first));
    // The size test keeps front() off an empty line and size() - 2 from wrapping. Blanks inside
    // the brackets stay part of the key.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
    const std::string key = line.substr(1, line.size() - 2);
    for (uint8_t id = 0; id < installer::kProductCount; ++id) {
      // The generic row has an empty key, so without this exclusion a line "[]" would choose it.
      if (id != installer::kGenericCollection && installer::CatalogueRow(id).ReferenceKey == key) chosen = id;
    }
  }
  return chosen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static testing_support::TempDrive tempDrive;
  drive = &tempDrive;
  CheckCatalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte chooses the product set before the call, so an empty input has nothing to
  // offer.
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  drive->Write("SRC/INSTALL.REF", bytes);
  installer::InstallState state;
  state.SourcePath = "C:\\SRC";
  state.ProductId = data[0] % installer::kProductCount;
  // A list that SelectProduct left alone or only added to would still hold this name and fail the
  // comparison with the row.
  state.FileList = {"STALE.TXT"};
  // Must come before SelectProduct, which may change state.ProductId.
  const int want = ReferenceChoice(bytes, state.ProductId);
  installer::SelectProduct(state);

  const installer::ProductRow& row = installer::CatalogueRow(state.ProductId);
  if (state.ProductId != want || state.ReferenceFilePath != "C:\\SRC\\INSTALL.REF") std::abort();
  if (state.FileList != row.FileList || state.DefaultDirectory != row.DefaultDirectory ||
      state.SettingsFileName != row.SettingsFileName ||
      state.NeedsSetStatement != row.NeedsSetStatement || state.RecommendReplace != row.RecommendReplace) {
    std::abort();
  }
  return 0;
}
