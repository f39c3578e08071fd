// The built-in product catalogue: one row per product of the maker, indexed
// by ProductId.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace installer {

struct ProductRow {
  std::string ReferenceKey;  // as written between brackets in INSTALL.REF; "" = never named
  std::string DisplayName;   // inside sentences
  std::string TitleName;     // after "Installing: " on the banner
  std::string DefaultDirectory;  // no trailing backslash
  std::vector<std::string> FileList;  // 8.3 names in copy order
  std::string SettingsFileName;
  std::string SetVariable;
  bool NeedsSetStatement = false;
  bool RecommendReplace = false;
};

constexpr uint8_t kProductCount = 12;
constexpr uint8_t kGenericCollection = 5;  // no reference file: every file of the source
constexpr uint8_t kMergeProgram = 6;

const ProductRow& CatalogueRow(uint8_t productId);

// Where a file of a FileList belongs besides the destination directory.
enum class Placement { kDestination, kWindowsDirectory, kWindowsSystemDirectory };
extern const char* const kWindowsProgramInfoFile;  // the Windows product's .PIF
Placement PlacementOf(const std::string& fileName);

}  // namespace installer
