#pragma once
// The numbers of the record that pick a row of a table (the level, the skin,
// the kit, the language) are reals that saves, menus and tests may set to
// anything. Every table read goes through one checked index, so a bad number
// reads a safe row instead of indexing outside the table.
//
//     const TableRow lev = LevelIndex(g.LevelNames);
//     if (!lev.in_table) rt::LogWarning(...);   // where a bad number is worth a line
//     g.LevelTimer = g.LevelStartTimer[lev.row];
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "runtime/real.h"
#include "state/global_state.h"

struct TableRow {
  // The number made whole (a fraction reads its whole part) and held to the
  // table: below it reads the first row, beyond it the last; NaN reads row 0.
  size_t row = 0;
  // The number's whole part is a row of the table.
  bool in_table = false;
  // The row, or the table's safe row for a number outside it.
  size_t Or(size_t safe) const { return in_table ? row : safe; }
};

// Any number read as a row of a table of `rows` entries (rows > 0).
inline TableRow TableIndex(double v, size_t rows) {
  const int64_t whole = rt::Whole(v);
  const int64_t last = static_cast<int64_t>(rows) - 1;
  TableRow r;
  r.row = static_cast<size_t>(whole < 0 ? 0 : whole > last ? last : whole);
  r.in_table = !std::isnan(v) && whole >= 0 && whole <= last;
  return r;
}

// LevelToLoad as a row of a table indexed by level number.
template <typename Table>
TableRow LevelIndex(const Table& table) {
  return TableIndex(G().LevelToLoad, std::size(table));
}
inline TableRow SkinIndex() { return TableIndex(G().PlayerSkin, kSkinCount); }
inline TableRow KitIndex() { return TableIndex(G().StripNumber, kKitCount); }
// A language is a code: a fraction names none of them.
inline TableRow LanguageIndex() {
  const double v = G().GameLanguage;
  TableRow r = TableIndex(v, kLanguageCount);
  r.in_table = r.in_table && v == std::floor(v);
  return r;
}
