/*
 * Checks the product table, two rows value by value and the others against common rules, and the
 * choice of target directory for a file name. The loop over the product numbers counts as it goes,
 * so that the totals after it notice a row that was added, removed or changed in kind.
 */
#include "installer/catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "dos/path.h"

namespace installer {
namespace {

TEST(Catalogue, MergeProgramRow) {
  const ProductRow& row = CatalogueRow(kMergeProgram);
  EXPECT_EQ(row.ReferenceKey, "TAMLET");
  EXPECT_EQ(row.DisplayName, "Tamlet");
  EXPECT_EQ(row.TitleName, "Tamlet");
  EXPECT_EQ(row.DefaultDirectory, "C:\\TAMLET");
  const std::vector<std::string> files = {
      "FILE_ID.DIZ", "OUTPUT1.BBS", "PACKING.LST", "SAMPLE1.BBS", "SAMPLE1.TXT", "TAMLET.DOC",
      "TAMLET.EXE",  "TAMLET.HLP",  "TAMLET.INI",  "TAMLET.REV",  "VENDOR.DOC",  "WHATSNEW.DOC"};
  EXPECT_EQ(row.FileList, files);
  EXPECT_EQ(row.SettingsFileName, "TAMLET.INI");
  EXPECT_EQ(row.SetVariable, "TAMLET");
  EXPECT_FALSE(row.NeedsSetStatement);
  EXPECT_FALSE(row.RecommendReplace);
}

TEST(Catalogue, GenericCollectionRow) {
  const ProductRow& row = CatalogueRow(kGenericCollection);
  EXPECT_EQ(row.ReferenceKey, "");
  EXPECT_EQ(row.DefaultDirectory, "C:\\SHARE");
  EXPECT_TRUE(row.FileList.empty());
  EXPECT_EQ(row.SettingsFileName, "");
  EXPECT_FALSE(row.NeedsSetStatement);
}

TEST(Catalogue, OtherProductsFollowTheHouseRules) {
  int withFiles = 0, needingSet = 0, windowsRows = 0;
  std::set<std::string> keys;
  for (uint8_t id = 0; id < kProductCount; ++id) {
    // These two have tests of their own and do not fit the rules below; the generic row, for one,
    // has an empty key.
    if (id == kGenericCollection || id == kMergeProgram) continue;
    const ProductRow& row = CatalogueRow(id);
    SCOPED_TRACE(row.ReferenceKey);
    EXPECT_FALSE(row.ReferenceKey.empty());
    EXPECT_EQ(row.ReferenceKey, dos::UpperCase(row.ReferenceKey));
    EXPECT_TRUE(keys.insert(row.ReferenceKey).second) << "keys are unique";
    EXPECT_FALSE(row.DisplayName.empty());
    EXPECT_FALSE(row.TitleName.empty());
    EXPECT_FALSE(row.SettingsFileName.empty());
    EXPECT_FALSE(row.SetVariable.empty());
    EXPECT_FALSE(row.RecommendReplace);
    // Two products have a key, names and a settings file but no directory and no file list. They
    // leave the loop before the counters, so the eight rows counted are those with files.
    if (id == 3 || id == 11) {
      EXPECT_TRUE(row.DefaultDirectory.empty());
      EXPECT_TRUE(row.FileList.empty());
      continue;
    }
    ++withFiles;
    needingSet += row.NeedsSetStatement;
    EXPECT_GE(row.FileList.size(), 9u);
    EXPECT_LE(row.FileList.size(), 109u);
    EXPECT_EQ(row.DefaultDirectory.substr(0, 3), "C:\\");
    std::set<std::string> names;
    for (const std::string& f : row.FileList) {
      // Upper case matters beyond style, as PlacementOf compares names with their case.
      EXPECT_TRUE(dos::IsValid83(f) && f == dos::UpperCase(f)) << f;
      EXPECT_TRUE(names.insert(f).second) << f << " listed twice";
    }
    if (names.count(kWindowsProgramInfoFile)) {
      ++windowsRows;
      EXPECT_TRUE(names.count("BWCC.DLL"));
    }
  }
  EXPECT_EQ(withFiles, 8);
  EXPECT_EQ(needingSet, 7);
  EXPECT_EQ(windowsRows, 1) << "one row holds the Windows program-information file";
}

TEST(Catalogue, WindowsPlacementComparesWholeNamesExactly) {
  EXPECT_EQ(PlacementOf(kWindowsProgramInfoFile), Placement::kWindowsDirectory);
  // Eight characters and the dot fill positions 0 to 8, so the extension starts at 9.
  EXPECT_EQ(std::string(kWindowsProgramInfoFile).substr(9), "PIF");
  EXPECT_EQ(PlacementOf("BWCC.DLL"), Placement::kWindowsSystemDirectory);
  EXPECT_EQ(PlacementOf("bwcc.dll"), Placement::kDestination);
  // A comparison of name endings would wrongly accept this one.
  EXPECT_EQ(PlacementOf("XBWCC.DLL"), Placement::kDestination);
}

}  // namespace
}  // namespace installer
