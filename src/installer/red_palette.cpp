/*
 * Builds the red palette from a table of roles, each with one attribute for colour and one for
 * monochrome, and publishes it as a constant set up during static initialisation.
 */
#include "installer/red_palette.h"

namespace installer {

namespace {

using kit::Role;

dialogs::DialogPalette MakeRedPalette() {
  dialogs::DialogPalette p;
  // Without colours: focus and selection reverse, hot letters bold and
  // underlined, fields underlined.
  struct Entry { Role role; uint8_t color, mono; };
  // In a colour attribute the high digit is the background and the low one the text: 0x4E is
  // yellow on red. Fields are set off in blue (0x1E), selected items and buttons in green (0x2F).
  const Entry entries[] = {
      {Role::kText, 0x4E, 0x07},       {Role::kCtrl, 0x4F, 0x0F},
      {Role::kFrame, 0x4C, 0x07},      {Role::kTitle, 0x4F, 0x0F},
      {Role::kShadow, 0x08, 0x07},     {Role::kHighlight, 0x4F, 0x0F},
      {Role::kPrompt, 0x4E, 0x07},     {Role::kSelPrompt, 0x4F, 0x0F},
      {Role::kProPrompt, 0x47, 0x07},  {Role::kField, 0x1E, 0x01},
      {Role::kSelField, 0x1F, 0x70},   {Role::kProField, 0x47, 0x07},
      {Role::kScrollBar, 0x4C, 0x07},  {Role::kSlider, 0x4F, 0x0F},
      {Role::kHotSpot, 0x4A, 0x0F},    {Role::kBlock, 0x1F, 0x70},
      {Role::kMarker, 0x4F, 0x0F},     {Role::kDelimiter, 0x4C, 0x07},
      {Role::kSelDelimiter, 0x4F, 0x0F}, {Role::kProDelimiter, 0x47, 0x07},
      {Role::kSelItem, 0x2F, 0x70},    {Role::kProItem, 0x47, 0x07},
      {Role::kHighItem, 0x4F, 0x09},   {Role::kAltItem, 0x4E, 0x07},
      {Role::kAltSelItem, 0x2E, 0x70}, {Role::kHelp1, 0x4F, 0x0F},
      {Role::kHelp2, 0x4E, 0x0F},      {Role::kHelp3, 0x4A, 0x0F},
      {Role::kXref, 0x4E, 0x0F},       {Role::kSelXref, 0x2F, 0x70},
      {Role::kMouse, 0x4F, 0x70},      {Role::kHighPrompt, 0x4F, 0x09},
      {Role::kButton, 0x20, 0x07},     {Role::kDefButton, 0x2F, 0x0F},
      {Role::kButtonHot, 0x2E, 0x09},  {Role::kSelButton, 0x2F, 0x70},
      {Role::kProButton, 0x27, 0x07},  {Role::kButtonShadow, 0x40, 0x07},
      {Role::kGroup, 0x4E, 0x07},      {Role::kProGroup, 0x47, 0x07},
      {Role::kGroupHot, 0x4F, 0x09},   {Role::kSelGroup, 0x4F, 0x70},
  };
  // A role without a row here keeps whatever a default-built palette holds for it.
  for (const Entry& e : entries) p.colors.Set(e.role, e.color, e.mono);
  p.spare = {0x4F, 0x0F};
  p.closeBox = {0x4A, 0x0F};
  // The same dark and light red that the start screen passes to Draw3DBox.
  p.darkEdge = {0x40, 0x07};
  p.lightEdge = {0x4C, 0x0F};
  return p;
}

}  // namespace

// The extern declaration in the header gives this const external linkage. Static initialisers in
// other source files may run before it is filled, so they must not read it.
const dialogs::DialogPalette RedPalette = MakeRedPalette();

}  // namespace installer
