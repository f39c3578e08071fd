/*
 * Checks the program-wide command tables: a key bound in one table stays unknown to another, which
 * answers kCmdNone, while one call installs the same help procedure for several tables at once.
 */
#include "kit/commands.h"

#include <gtest/gtest.h>

namespace {

TEST(Commands, BindingsBelongToTheirTable) {
  kit::Commands(kit::TableKind::kDialog).Bind(kit::Key::kUp, kit::kCmdArrowUp);
  kit::Commands(kit::TableKind::kDialog).Bind(kit::Key::kDown, kit::kCmdArrowDown);
  EXPECT_EQ(kit::Commands(kit::TableKind::kDialog).Lookup(kit::Key::kUp), kit::kCmdArrowUp);
  EXPECT_EQ(kit::Commands(kit::TableKind::kDialog).Lookup(kit::Key::kDown), kit::kCmdArrowDown);
  EXPECT_EQ(kit::Commands(kit::TableKind::kDialog).Lookup(kit::Key::kTab), kit::kCmdNone);
  EXPECT_EQ(kit::Commands(kit::TableKind::kMenu).Lookup(kit::Key::kUp), kit::kCmdNone);
}

TEST(Commands, OneHelpProcedureServesEveryTable) {
  kit::CallHelp(kit::TableKind::kBrowser, 1);  // none installed yet: nothing happens
  std::vector<int> asked;
  kit::SetHelpProcEverywhere([&](int index) { asked.push_back(index); });
  kit::CallHelp(kit::TableKind::kMenu, 3);
  kit::CallHelp(kit::TableKind::kEditor, 9);
  kit::CallHelp(kit::TableKind::kPickList, 0);
  EXPECT_EQ(asked, (std::vector<int>{3, 9, 0}));
  // The procedure refers to the local vector asked and the tables outlive this test, so it must be
  // removed here.
  kit::SetHelpProcEverywhere(nullptr);
}

}  // namespace
