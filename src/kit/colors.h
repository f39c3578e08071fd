// Colour roles of windows and dialog controls, and a set of their attributes.
#pragma once
#include <array>
#include <cstdint>

namespace kit {

enum class Role : uint8_t {
  // window roles
  kText, kCtrl, kFrame, kTitle, kShadow, kHighlight, kPrompt, kSelPrompt, kProPrompt,
  kField, kSelField, kProField, kScrollBar, kSlider, kHotSpot, kBlock, kMarker,
  kDelimiter, kSelDelimiter, kProDelimiter, kSelItem, kProItem, kHighItem, kAltItem,
  kAltSelItem, kHelp1, kHelp2, kHelp3, kXref, kSelXref, kMouse,
  // dialog-control roles
  kHighPrompt, kButton, kDefButton, kButtonHot, kSelButton, kProButton, kButtonShadow,
  kGroup, kProGroup, kGroupHot, kSelGroup,
  kCount
};

constexpr int kRoleCount = static_cast<int>(Role::kCount);  // 42

// Whether the kit draws with the monochrome attributes: the active backend
// cannot show colours or was asked not to.
bool MonochromeScheme();

// Colour and monochrome attribute of every role; a role's attribute is the
// one of the scheme in use.
struct ColorSet {
  std::array<uint8_t, kRoleCount> color{};
  std::array<uint8_t, kRoleCount> mono{};
  uint8_t operator[](Role r) const {
    return (MonochromeScheme() ? mono : color)[static_cast<int>(r)];
  }
  void Set(Role r, uint8_t c, uint8_t m) {
    color[static_cast<int>(r)] = c;
    mono[static_cast<int>(r)] = m;
  }
};

}  // namespace kit
