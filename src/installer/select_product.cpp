#include "installer/select_product.h"

#include "dos/errors.h"
#include "dos/file_exists.h"
#include "dos/located_file.h"
#include "dos/path.h"
#include "dos/path_utils.h"
#include "dos/text_utils.h"
#include "dos/textfile.h"
#include "installer/catalogue.h"

namespace installer {

namespace {

// The row named by a "[KEY]" line, or -1.
int RowOfLine(const std::string& line) {
  std::string key = dos::UpperCase(dos::TrimBlanks(line));
  if (key.size() < 2 || key.front() != '[' || key.back() != ']') return -1;
  key = key.substr(1, key.size() - 2);
  for (uint8_t id = 0; id < kProductCount; ++id) {
    const std::string& rowKey = CatalogueRow(id).ReferenceKey;
    if (!rowKey.empty() && rowKey == key) return id;
  }
  return -1;
}

void ReadReferenceFile(InstallState& state, const dos::LocatedFile& file) {
  // A FIFO would wait for a writer for ever, a device node may never end:
  // neither can be read as the reference file.
  if (file.IsSpecialNode()) dos::RuntimeError(dos::kAccessDenied, state.ReferenceFilePath);
  dos::TextReader reader;
  if (dos::ErrorCode err = reader.Open(file)) dos::RuntimeError(err, state.ReferenceFilePath);
  std::string line;
  while (!reader.Eof()) {
    if (dos::ErrorCode err = reader.ReadLine(&line)) dos::RuntimeError(err, state.ReferenceFilePath);
    if (int row = RowOfLine(line); row >= 0) state.ProductId = static_cast<uint8_t>(row);
  }
  // A failed read ends the file too: it must not pass for its end.
  if (dos::ErrorCode err = reader.Error()) dos::RuntimeError(err, state.ReferenceFilePath);
  (void)reader.Close();  // a file only read loses nothing at its close
}

// The previous file list is replaced, not extended.
void LoadProductRow(InstallState& state) {
  const ProductRow& row = CatalogueRow(state.ProductId);
  state.DefaultDirectory = row.DefaultDirectory;
  state.FileList = row.FileList;
  state.SettingsFileName = row.SettingsFileName;
  state.NeedsSetStatement = row.NeedsSetStatement;
  state.RecommendReplace = row.RecommendReplace;
}

}  // namespace

void SelectProduct(InstallState& state) {
  state.ReferenceFilePath = dos::AddBackslash(state.SourcePath) + "INSTALL.REF";
  const dos::LocatedFile file = dos::Locate(state.ReferenceFilePath);
  if (dos::FileExists(file)) {
    ReadReferenceFile(state, file);
  } else {
    state.ProductId = kGenericCollection;
  }
  LoadProductRow(state);
}

}  // namespace installer
