/*
 * Holds the installer's fixed product data, and the rule that sends two Windows files elsewhere
 * than the destination directory. CatalogueRow finds a row by its position alone, so the order of
 * the rows is itself data. UpdateAutoexec takes the SET variable and the display name from such a
 * row. CatalogueCopyLoop asks PlacementOf, through PlaceWindowsFile, about each file that is not
 * an already installed settings file.
 */
#include "installer/catalogue.h"

#include <array>

namespace installer {

// Stands outside the unnamed namespace because the header declares it extern, which also gives
// this const pointer external linkage. It must match the entry in row 4 letter for letter, or
// PlacementOf would treat the .PIF as an ordinary file.
const char* const kWindowsProgramInfoFile = "PEBBLWIN.PIF";

namespace {

// Used by PlacementOf alone, and bound to the spelling in row 4 in the same way.
const char* const kWindowsSystemFile = "BWCC.DLL";

// Values follow the order of ProductRow's fields; the two closing flags are NeedsSetStatement and
// RecommendReplace. A row must keep its index, since kGenericCollection (5) and kMergeProgram (6)
// point at fixed places. A row too many does not compile, but one too few leaves an empty row at
// the end, so kProductCount has to change with the table. SetVariable is the bare name: LEDGMOSS
// in row 0 becomes the prefix "SET LEDGMOSS=" in UpdateAutoexec.
const std::array<ProductRow, kProductCount> kCatalogue = {{
    // 0
    {"LEDGERMOSS", "Ledgermoss", "Ledgermoss Home Accounts", "C:\\LEDGMOSS",
     {"FILE_ID.DIZ", "LEDGMOSS.EXE", "LEDGMOSS.OVL", "LEDGMOSS.HLP", "LEDGMOSS.CFG",
      "LEDGMOSS.DOC", "LEDGMOSS.REV", "ACCOUNTS.DAT", "CHART.DAT", "REPORTS.DAT", "PRINTERS.DAT",
      "SAMPLE.LDG", "ORDER.FRM", "VENDOR.DOC"},
     "LEDGMOSS.CFG", "LEDGMOSS", true, false},
    // 1
    {"INKVALE", "Inkvale", "Inkvale Text Editor", "C:\\INKVALE",
     {"FILE_ID.DIZ", "INKVALE.EXE", "INKVALE.HLP", "INKVALE.INI", "INKVALE.DOC", "KEYS.DOC",
      "MACROS.IKM", "ORDER.FRM", "VENDOR.DOC"},
     "INKVALE.INI", "INKVALE", true, false},
    // 2
    {"CARDWICK", "Cardwick", "Cardwick Card Index", "C:\\CARDWICK",
     {"FILE_ID.DIZ", "CARDWICK.EXE", "CARDWICK.HLP", "CARDWICK.INI", "CARDWICK.DOC",
      "CARDWICK.REV", "LABELS.DAT", "SAMPLE.CWD", "SAMPLE.CWX", "ORDER.FRM", "VENDOR.DOC"},
     "CARDWICK.INI", "CARDWICK", true, false},
    // 3: known by name only; no files of its own on this set
    {"TIDEMERE", "Tidemere", "Tidemere Tide Tables", "", {}, "TIDEMERE.CFG", "TIDEMERE", false,
     false},
    // 4: the Windows product; its .PIF and BWCC.DLL go to the Windows directories
    {"PEBBLEWIN", "Pebblewin", "Pebblewin for Windows", "C:\\PEBBLWIN",
     {"FILE_ID.DIZ", "PEBBLWIN.EXE", "PEBBLWIN.HLP", "PEBBLWIN.INI", "PEBBLWIN.PIF", "BWCC.DLL",
      "PEBBLWIN.DOC", "README.TXT", "ORDER.FRM", "VENDOR.DOC"},
     "PEBBLWIN.INI", "PEBBLWIN", false, false},
    // 5: the generic collection; chosen only when the reference file is missing
    {"", "", "", "C:\\SHARE", {}, "", "", false, false},
    // 6: the merge program
    {"TAMLET", "Tamlet", "Tamlet", "C:\\TAMLET",
     {"FILE_ID.DIZ", "OUTPUT1.BBS", "PACKING.LST", "SAMPLE1.BBS", "SAMPLE1.TXT", "TAMLET.DOC",
      "TAMLET.EXE", "TAMLET.HLP", "TAMLET.INI", "TAMLET.REV", "VENDOR.DOC", "WHATSNEW.DOC"},
     "TAMLET.INI", "TAMLET", false, false},
    // 7
    {"FERNPOST", "Fernpost", "Fernpost Offline Mail Reader", "C:\\FERNPOST",
     {"FILE_ID.DIZ", "FERNPOST.EXE", "FERNPOST.OVL", "FERNPOST.HLP", "FERNPOST.CFG",
      "FERNPOST.DOC", "FERNPOST.REV", "SETUP.EXE", "PACKERS.DAT", "COLOURS.DAT", "KEYMAP.DAT",
      "TAGLINES.TXT", "ADDRESS.DAT", "WELCOME.MSG", "QUICKREF.DOC", "ORDER.FRM", "VENDOR.DOC",
      "WHATSNEW.DOC"},
     "FERNPOST.CFG", "FERNPOST", true, false},
    // 8
    {"GLYPHERY", "Glyphery", "Glyphery Font Collection", "C:\\GLYPHERY",
     {"FILE_ID.DIZ", "GLYPHERY.EXE", "GLYPHERY.CFG", "GLYPHERY.DOC", "VENDOR.DOC",
      "GLY001.FNT", "GLY002.FNT", "GLY003.FNT", "GLY004.FNT", "GLY005.FNT", "GLY006.FNT", "GLY007.FNT",
      "GLY008.FNT", "GLY009.FNT", "GLY010.FNT", "GLY011.FNT", "GLY012.FNT", "GLY013.FNT", "GLY014.FNT",
      "GLY015.FNT", "GLY016.FNT", "GLY017.FNT", "GLY018.FNT", "GLY019.FNT", "GLY020.FNT", "GLY021.FNT",
      "GLY022.FNT", "GLY023.FNT", "GLY024.FNT", "GLY025.FNT", "GLY026.FNT", "GLY027.FNT", "GLY028.FNT",
      "GLY029.FNT", "GLY030.FNT", "GLY031.FNT", "GLY032.FNT", "GLY033.FNT", "GLY034.FNT", "GLY035.FNT",
      "GLY036.FNT", "GLY037.FNT", "GLY038.FNT", "GLY039.FNT", "GLY040.FNT", "GLY041.FNT", "GLY042.FNT",
      "GLY043.FNT", "GLY044.FNT", "GLY045.FNT", "GLY046.FNT", "GLY047.FNT", "GLY048.FNT", "GLY049.FNT",
      "GLY050.FNT", "GLY051.FNT", "GLY052.FNT", "GLY053.FNT", "GLY054.FNT", "GLY055.FNT", "GLY056.FNT",
      "GLY057.FNT", "GLY058.FNT", "GLY059.FNT", "GLY060.FNT", "GLY061.FNT", "GLY062.FNT", "GLY063.FNT",
      "GLY064.FNT", "GLY065.FNT", "GLY066.FNT", "GLY067.FNT", "GLY068.FNT", "GLY069.FNT", "GLY070.FNT",
      "GLY071.FNT", "GLY072.FNT", "GLY073.FNT", "GLY074.FNT", "GLY075.FNT", "GLY076.FNT", "GLY077.FNT",
      "GLY078.FNT", "GLY079.FNT", "GLY080.FNT", "GLY081.FNT", "GLY082.FNT", "GLY083.FNT", "GLY084.FNT",
      "GLY085.FNT", "GLY086.FNT", "GLY087.FNT", "GLY088.FNT", "GLY089.FNT", "GLY090.FNT", "GLY091.FNT",
      "GLY092.FNT", "GLY093.FNT", "GLY094.FNT", "GLY095.FNT", "GLY096.FNT", "GLY097.FNT", "GLY098.FNT",
      "GLY099.FNT", "GLY100.FNT", "GLY101.FNT", "GLY102.FNT", "GLY103.FNT", "GLY104.FNT",
     },
     "GLYPHERY.CFG", "GLYPHERY", true, false},
    // 9
    {"ORBITASK", "Orbitask", "Orbitask Appointment Planner", "C:\\ORBITASK",
     {"FILE_ID.DIZ", "ORBITASK.EXE", "ORBITASK.HLP", "ORBITASK.INI", "ORBITASK.DOC",
      "ORBITASK.REV", "HOLIDAYS.DAT", "ALARMS.DAT", "PRINTERS.DAT", "SAMPLE.ORB", "ORDER.FRM",
      "VENDOR.DOC", "WHATSNEW.DOC"},
     "ORBITASK.INI", "ORBITASK", true, false},
    // 10
    {"WRENWORD", "Wrenword", "Wrenword Crossword Maker", "C:\\WRENWORD",
     {"FILE_ID.DIZ", "WRENWORD.EXE", "WRENWORD.HLP", "WRENWORD.CFG", "WRENWORD.DOC",
      "WORDS.DIC", "WORDS.IDX", "SAMPLE1.WRN", "SAMPLE2.WRN", "ORDER.FRM", "VENDOR.DOC"},
     "WRENWORD.CFG", "WRENWORD", true, false},
    // 11: known by name only; no files of its own on this set
    {"KETTLEBOX", "Kettlebox", "Kettlebox Recipe Box", "", {}, "KETTLEBX.INI", "KETTLEBX",
     false, false},
}};

}  // namespace

// at() checks the range, so an id of 12 or more throws std::out_of_range. The rows hold strings
// built at start-up, so a static initialiser in another source file must not rely on them.
const ProductRow& CatalogueRow(uint8_t productId) { return kCatalogue.at(productId); }

// Compares the bare name exactly, case included: "BWCC.DLL" gives the system directory, while
// "bwcc.dll" or a name with a path gives the destination. The product plays no part, so either
// name would be placed the same way in another row's list.
Placement PlacementOf(const std::string& fileName) {
  if (fileName == kWindowsProgramInfoFile) return Placement::kWindowsDirectory;
  if (fileName == kWindowsSystemFile) return Placement::kWindowsSystemDirectory;
  return Placement::kDestination;
}

}  // namespace installer
