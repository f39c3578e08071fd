#include "dialogs/palettes.h"

namespace dialogs {
namespace {

using kit::Role;

// Colour of every kit role in the library's three surfaces. The listed roles
// are the house colours; the others follow them (grey or blue surfaces,
// green buttons).
struct RoleRow {
  Role role;
  uint8_t grey, blue, black;
};

constexpr RoleRow kRoles[] = {
    {Role::kText, 0x70, 0x1E, 0x07},         {Role::kCtrl, 0x70, 0x1E, 0x07},
    {Role::kFrame, 0x7F, 0x19, 0x07},        {Role::kTitle, 0x7F, 0x1F, 0x0F},
    {Role::kShadow, 0x08, 0x08, 0x08},       {Role::kHighlight, 0x7F, 0x1F, 0x0F},
    {Role::kPrompt, 0x70, 0x17, 0x07},       {Role::kSelPrompt, 0x7F, 0x1F, 0x0F},
    {Role::kProPrompt, 0x78, 0x18, 0x08},    {Role::kField, 0x1E, 0x1E, 0x70},
    {Role::kSelField, 0x1F, 0x0E, 0x7F},     {Role::kProField, 0x78, 0x17, 0x08},
    {Role::kScrollBar, 0x70, 0x17, 0x07},    {Role::kSlider, 0x7F, 0x1F, 0x0F},
    {Role::kHotSpot, 0x7A, 0x1A, 0x0A},      {Role::kBlock, 0x1F, 0x71, 0x70},
    {Role::kMarker, 0x7F, 0x1F, 0x0F},       {Role::kDelimiter, 0x7F, 0x1F, 0x0F},
    {Role::kSelDelimiter, 0x7F, 0x0F, 0x0F}, {Role::kProDelimiter, 0x78, 0x18, 0x08},
    {Role::kSelItem, 0x2F, 0x0E, 0x70},      {Role::kProItem, 0x78, 0x18, 0x08},
    {Role::kHighItem, 0x7E, 0x1F, 0x0F},     {Role::kAltItem, 0x71, 0x1B, 0x07},
    {Role::kAltSelItem, 0x2E, 0x0B, 0x70},   {Role::kHelp1, 0x7F, 0x1F, 0x0F},
    {Role::kHelp2, 0x74, 0x1B, 0x0E},        {Role::kHelp3, 0x71, 0x1A, 0x0B},
    {Role::kXref, 0x7E, 0x1E, 0x0E},         {Role::kSelXref, 0x9F, 0x5F, 0x70},
    {Role::kMouse, 0x4F, 0x4F, 0x70},        {Role::kHighPrompt, 0x7E, 0x1E, 0x0F},
    {Role::kButton, 0x20, 0x20, 0x20},       {Role::kDefButton, 0x20, 0x20, 0x20},
    {Role::kButtonHot, 0x2E, 0x2E, 0x2E},    {Role::kSelButton, 0x2F, 0x2F, 0x2F},
    {Role::kProButton, 0x28, 0x28, 0x28},    {Role::kButtonShadow, 0x70, 0x10, 0x07},
    {Role::kGroup, 0x30, 0x17, 0x07},        {Role::kProGroup, 0x38, 0x18, 0x08},
    {Role::kGroupHot, 0x3E, 0x1E, 0x0F},     {Role::kSelGroup, 0x3F, 0x17, 0x0F},
};
static_assert(sizeof(kRoles) / sizeof(kRoles[0]) == kit::kRoleCount);

enum class Surface { kGrey, kBlue, kBlack };

constexpr uint8_t Mono(uint8_t color) {
  const uint8_t bg = (color >> 4) & 0x0F, fg = color & 0x0F;
  if (bg == 0 || bg == 1 || bg == 4 || bg == 7) return fg > 8 ? 0x0F : 0x07;
  return 0x70;
}

constexpr ColorPair Pair(uint8_t color) { return {color, Mono(color)}; }

constexpr kit::ColorSet Colors(Surface s) {
  kit::ColorSet set{};
  for (const RoleRow& r : kRoles) {
    const uint8_t c = s == Surface::kGrey ? r.grey : s == Surface::kBlue ? r.blue : r.black;
    set.color[static_cast<int>(r.role)] = c;
    set.mono[static_cast<int>(r.role)] = Mono(c);
  }
  return set;
}

constexpr DialogPalette Palette(Surface s, uint8_t closeBox, uint8_t dark, uint8_t light) {
  const kit::ColorSet colors = Colors(s);
  return {colors, Pair(colors.color[static_cast<int>(Role::kFrame)]), Pair(closeBox), Pair(dark), Pair(light)};
}

constexpr kit::ColorSet Message() {
  kit::ColorSet set = Colors(Surface::kGrey);
  set.color[static_cast<int>(Role::kProItem)] = 0x77;
  set.mono[static_cast<int>(Role::kProItem)] = Mono(0x77);
  return set;
}

}  // namespace

uint8_t MonoAttr(uint8_t color) { return Mono(color); }

constinit const DialogPalette GreyPalette = Palette(Surface::kGrey, 0x7A, 0x70, 0x7F);
constinit const DialogPalette SunkenGreyPalette = Palette(Surface::kGrey, 0x7A, 0x7F, 0x70);
constinit const DialogPalette BluePalette = Palette(Surface::kBlue, 0x1A, 0x10, 0x19);
constinit const DialogPalette BackdropPalette = Palette(Surface::kBlack, 0x0A, 0x08, 0x07);
constinit const kit::ColorSet MessageColours = Message();

}  // namespace dialogs
