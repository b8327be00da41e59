// Built-in text tables: file names, messages and menu texts (Windows-1252).
#pragma once

#include <array>
#include <string>

namespace app {

struct ProgramState;

constexpr int kFileNameCount = 12;
constexpr int kMessageCount = 70;
constexpr int kMenuCount = 37;

// Well-known MenuTable positions; the menu event reports these indexes.
namespace menu {
constexpr int Start = 1, Ansicht = 2, Kopieren = 4, Speichern = 5, Ende = 7;
constexpr int TaoTeKing = 10, TaoOrakel = 11, NamesOrakel = 13, DatumsOrakel = 14, KombiOrakel = 15;
constexpr int FirstTranslation = 18;  // 18..21
constexpr int FirstMethod = 24;       // 24..27
constexpr int FrageEingeben = 29, Info = 32, Einstellungen = 33, Ueber = 35;
} // namespace menu

// Fills FileNameTable (with the program folder in front of every named
// entry, "-" entries empty), MessageTable and MenuTable.
void FillTables(ProgramState& s);

} // namespace app
