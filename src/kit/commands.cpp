/*
 * Keeps one command table per kind of component and answers key and help requests from it.
 */
#include "kit/commands.h"

#include <array>

namespace kit {
namespace {

// Counts the kinds from the last one, so kEditor must stay last in TableKind.
constexpr int kTableCount = static_cast<int>(TableKind::kEditor) + 1;

std::array<CommandTable, kTableCount>& Tables() {
  // Built on first use, so other static initialisers may already bind keys.
  static std::array<CommandTable, kTableCount> tables;
  return tables;
}

}  // namespace

int CommandTable::Lookup(Key key) const {
  auto it = bindings_.find(key);
  return it == bindings_.end() ? kCmdNone : it->second;
}

CommandTable& Commands(TableKind kind) { return Tables()[static_cast<int>(kind)]; }

void SetHelpProcEverywhere(const HelpProc& p) {
  for (CommandTable& t : Tables()) t.SetHelpProc(p);
}

void CallHelp(TableKind kind, int helpIndex) {
  const HelpProc& help = Commands(kind).Help();
  // An empty std::function would throw when called.
  if (help) help(helpIndex);
}

}  // namespace kit
