/*
 * Builds the constant palettes at compile time from one table of roles. Colors picks a surface's
 * column and files each value under its role, Palette adds the frame pairs, and Message starts
 * from the grey set and hides one role. Colour bytes hold the background in the high four bits and
 * the foreground in the low four. Monochrome values come from the table for the kit's roles, but
 * from Mono for the frame pairs.
 */
#include "dialogs/palettes.h"

namespace dialogs {
namespace {

using kit::Role;

// Colour of every kit role in the library's three surfaces. The listed roles
// are the house colours; the others follow them (grey or blue surfaces,
// green buttons). Without colours every surface is plain: what has the focus
// or is selected is reverse, hot letters are bold and underlined, fields
// and cross-references underlined, titles and the default button bold.
struct RoleRow {
  Role role;
  // Three colours, one for each surface, share a single monochrome value, so without colours the
  // surfaces look alike in these roles.
  uint8_t grey, blue, black, mono;
};

// kHotMono joins the underline code 0x01 with the intensity bit 0x08.
constexpr uint8_t kPlain = 0x07, kBold = 0x0F, kReverse = 0x70, kUnderline = 0x01,
                  kHotMono = 0x09;

// Row order does not matter, as Colors indexes by role, but each role needs exactly one row: a
// later duplicate would overwrite the earlier.
constexpr RoleRow kRoles[] = {
    {.role = Role::kText, .grey = 0x70, .blue = 0x1E, .black = 0x07, .mono = kPlain},
    {.role = Role::kCtrl, .grey = 0x70, .blue = 0x1E, .black = 0x07, .mono = kPlain},
    {.role = Role::kFrame, .grey = 0x7F, .blue = 0x19, .black = 0x07, .mono = kPlain},
    {.role = Role::kTitle, .grey = 0x7F, .blue = 0x1F, .black = 0x0F, .mono = kBold},
    {.role = Role::kShadow, .grey = 0x08, .blue = 0x08, .black = 0x08, .mono = kPlain},
    {.role = Role::kHighlight, .grey = 0x7F, .blue = 0x1F, .black = 0x0F, .mono = kBold},
    {.role = Role::kPrompt, .grey = 0x70, .blue = 0x17, .black = 0x07, .mono = kPlain},
    {.role = Role::kSelPrompt, .grey = 0x7F, .blue = 0x1F, .black = 0x0F, .mono = kBold},
    {.role = Role::kProPrompt, .grey = 0x78, .blue = 0x18, .black = 0x08, .mono = kPlain},
    {.role = Role::kField, .grey = 0x1E, .blue = 0x1E, .black = 0x70, .mono = kUnderline},
    {.role = Role::kSelField, .grey = 0x1F, .blue = 0x0E, .black = 0x7F, .mono = kReverse},
    {.role = Role::kProField, .grey = 0x78, .blue = 0x17, .black = 0x08, .mono = kPlain},
    {.role = Role::kScrollBar, .grey = 0x70, .blue = 0x17, .black = 0x07, .mono = kPlain},
    {.role = Role::kSlider, .grey = 0x7F, .blue = 0x1F, .black = 0x0F, .mono = kReverse},
    {.role = Role::kHotSpot, .grey = 0x7A, .blue = 0x1A, .black = 0x0A, .mono = kBold},
    {.role = Role::kBlock, .grey = 0x1F, .blue = 0x71, .black = 0x70, .mono = kReverse},
    {.role = Role::kMarker, .grey = 0x7F, .blue = 0x1F, .black = 0x0F, .mono = kBold},
    {.role = Role::kDelimiter, .grey = 0x7F, .blue = 0x1F, .black = 0x0F, .mono = kBold},
    {.role = Role::kSelDelimiter, .grey = 0x7F, .blue = 0x0F, .black = 0x0F, .mono = kReverse},
    {.role = Role::kProDelimiter, .grey = 0x78, .blue = 0x18, .black = 0x08, .mono = kPlain},
    {.role = Role::kSelItem, .grey = 0x2F, .blue = 0x0E, .black = 0x70, .mono = kReverse},
    {.role = Role::kProItem, .grey = 0x78, .blue = 0x18, .black = 0x08, .mono = kPlain},
    {.role = Role::kHighItem, .grey = 0x7E, .blue = 0x1F, .black = 0x0F, .mono = kHotMono},
    {.role = Role::kAltItem, .grey = 0x71, .blue = 0x1B, .black = 0x07, .mono = kPlain},
    {.role = Role::kAltSelItem, .grey = 0x2E, .blue = 0x0B, .black = 0x70, .mono = kReverse},
    {.role = Role::kHelp1, .grey = 0x7F, .blue = 0x1F, .black = 0x0F, .mono = kBold},
    {.role = Role::kHelp2, .grey = 0x74, .blue = 0x1B, .black = 0x0E, .mono = kBold},
    {.role = Role::kHelp3, .grey = 0x71, .blue = 0x1A, .black = 0x0B, .mono = kHotMono},
    {.role = Role::kXref, .grey = 0x7E, .blue = 0x1E, .black = 0x0E, .mono = kUnderline},
    {.role = Role::kSelXref, .grey = 0x9F, .blue = 0x5F, .black = 0x70, .mono = kReverse},
    {.role = Role::kMouse, .grey = 0x4F, .blue = 0x4F, .black = 0x70, .mono = kReverse},
    {.role = Role::kHighPrompt, .grey = 0x7E, .blue = 0x1E, .black = 0x0F, .mono = kHotMono},
    {.role = Role::kButton, .grey = 0x20, .blue = 0x20, .black = 0x20, .mono = kPlain},
    {.role = Role::kDefButton, .grey = 0x20, .blue = 0x20, .black = 0x20, .mono = kBold},
    {.role = Role::kButtonHot, .grey = 0x2E, .blue = 0x2E, .black = 0x2E, .mono = kHotMono},
    {.role = Role::kSelButton, .grey = 0x2F, .blue = 0x2F, .black = 0x2F, .mono = kReverse},
    {.role = Role::kProButton, .grey = 0x28, .blue = 0x28, .black = 0x28, .mono = kPlain},
    {.role = Role::kButtonShadow, .grey = 0x70, .blue = 0x10, .black = 0x07, .mono = kPlain},
    {.role = Role::kGroup, .grey = 0x30, .blue = 0x17, .black = 0x07, .mono = kPlain},
    {.role = Role::kProGroup, .grey = 0x38, .blue = 0x18, .black = 0x08, .mono = kPlain},
    {.role = Role::kGroupHot, .grey = 0x3E, .blue = 0x1E, .black = 0x0F, .mono = kHotMono},
    {.role = Role::kSelGroup, .grey = 0x3F, .blue = 0x17, .black = 0x0F, .mono = kReverse},
};
// Catches a role added to the kit without a row here, which would stay at attribute 0. It counts
// rows only and does not compare the roles in them.
static_assert(sizeof(kRoles) / sizeof(kRoles[0]) == kit::kRoleCount);

enum class Surface { kGrey, kBlue, kBlack };

constexpr uint8_t Mono(uint8_t color) {
  const uint8_t bg = (color >> 4) & 0x0F, fg = color & 0x0F;
  // Backgrounds 0, 1, 4 and 7 count as plain surfaces, where only a foreground above 8 turns
  // bright. So 0x1E becomes 0x0F, 0x08 becomes the normal 0x07 because 8 itself is not above the
  // limit, and 0x2F, on background 2, becomes reverse 0x70.
  if (bg == 0 || bg == 1 || bg == 4 || bg == 7) return fg > 8 ? 0x0F : 0x07;
  return 0x70;
}

constexpr ColorPair Pair(uint8_t color) { return {color, Mono(color)}; }

constexpr kit::ColorSet Colors(Surface s) {
  kit::ColorSet set{};
  for (const RoleRow& r : kRoles) {
    const uint8_t c = s == Surface::kGrey ? r.grey : s == Surface::kBlue ? r.blue : r.black;
    set.color[static_cast<int>(r.role)] = c;
    set.mono[static_cast<int>(r.role)] = r.mono;
  }
  return set;
}

constexpr DialogPalette Palette(Surface s, uint8_t closeBox, uint8_t dark, uint8_t light) {
  const kit::ColorSet colors = Colors(s);
  // The spare pair repeats the frame colour, but its monochrome half is computed: for grey, 0x7F
  // gives 0x0F although the table lists kPlain for that role. The values must follow the member
  // order of DialogPalette.
  return {colors, Pair(colors.color[static_cast<int>(Role::kFrame)]), Pair(closeBox), Pair(dark), Pair(light)};
}

constexpr kit::ColorSet Message() {
  kit::ColorSet set = Colors(Surface::kGrey);
  // Foreground and background are both 7, so text in this role vanishes into the grey surface.
  set.color[static_cast<int>(Role::kProItem)] = 0x77;
  set.mono[static_cast<int>(Role::kProItem)] = 0x00;  // hidden too
  return set;
}

}  // namespace

uint8_t MonoAttr(uint8_t color) { return Mono(color); }

// constinit has these ready before dynamic initialisation begins, so other globals may read them
// while starting up. The last two arguments are dark, then light; here they give 0x07 and 0x0F in
// monochrome, so the edges still differ.
constinit const DialogPalette GreyPalette = Palette(Surface::kGrey, 0x7A, 0x70, 0x7F);
constinit const DialogPalette SunkenGreyPalette = Palette(Surface::kGrey, 0x7A, 0x7F, 0x70);
constinit const DialogPalette BluePalette = Palette(Surface::kBlue, 0x1A, 0x10, 0x19);
// Both edges come out as 0x07 in monochrome, since neither foreground is above 8.
constinit const DialogPalette BackdropPalette = Palette(Surface::kBlack, 0x0A, 0x08, 0x07);
constinit const kit::ColorSet MessageColours = Message();

}  // namespace dialogs
