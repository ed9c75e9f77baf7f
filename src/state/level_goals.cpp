/*
 * Holds the goal kind and star thresholds of the levels and rates scores against them. The Store
 * functions copy the constant tables into whichever GlobalState they are given, while
 * SetupLevelTypes and SetLevelPars apply them to the live record. For a rating, GetStarCount takes
 * the best score of the current set and StarsForScore compares it with the row from ParRow.
 * OXALUNE_DLC picks the set in both places, so score and thresholds belong together.
 */
#include "state/level_goals.h"

#include "runtime/log.h"
#include "state/checked_index.h"

namespace {

// Goal kind of main-set levels 1-50, area by area.
constexpr int kMainLevelTypes[50] = {
    8, 5, 0, 8, 0, 1, 0, 7, 0, 4,  // area 1
    5, 0, 4, 1, 8, 0, 7, 1, 4, 0,  // area 2
    0, 1, 5, 0, 8, 4, 0, 1, 8, 4,  // area 3
    0, 7, 4, 8, 1, 4, 0, 1, 4, 5,  // area 4
    0, 4, 8, 1, 0, 7, 4, 1, 0, 4,  // area 5
};

struct Pars {
  double one, two, three;
};

// Main-set thresholds for levels 1-50. Level 38's three-star score is below
// its two-star score; the table keeps it.
constexpr Pars kRoomPars[50] = {
    {26000, 34000, 42000}, {10000, 16000, 18000},  {20000, 40000, 45000}, {10000, 24000, 34000},
    {22000, 46000, 52000}, {10000, 13000, 25000},  {10000, 44000, 54000}, {10000, 27000, 32000},
    {10000, 42000, 51000}, {10000, 41000, 43000},  {7000, 11000, 21000},  {10000, 32000, 40000},
    {10000, 35000, 39000}, {8000, 14500, 16000},   {10000, 30000, 42000}, {10000, 38000, 50000},
    {10000, 25000, 26000}, {10000, 16000, 37000},  {10000, 34000, 38000}, {10000, 42000, 52000},
    {10000, 43000, 49000}, {7000, 13000, 14500},   {10000, 35000, 42000}, {10000, 40000, 53000},
    {10000, 38000, 48000}, {10000, 28000, 32000},  {10000, 54000, 70000}, {10000, 27000, 40000},
    {10000, 36000, 42000}, {10000, 50000, 55000},  {10000, 40000, 48000}, {10000, 40000, 47000},
    {10000, 40000, 43000}, {10000, 45000, 48000},  {10000, 30000, 34000}, {10000, 35000, 43000},
    {10000, 56000, 62000}, {33000, 42000, 30000},  {10000, 35000, 54000}, {10000, 57000, 67000},
    {10000, 75000, 83000}, {10000, 45000, 53000},  {10000, 45000, 60000}, {10000, 25000, 34000},
    {10000, 75000, 98000}, {10000, 50000, 54000},  {10000, 35000, 47000}, {10000, 15000, 30000},
    {10000, 49000, 55000}, {10000, 20000, 150000},
};

// Football-set thresholds for rows 0-21 (row 0 repeats row 1).
constexpr Pars kOxaPars[22] = {
    {10000, 32000, 37000}, {10000, 32000, 37000}, {10000, 34000, 38000}, {10000, 42000, 48000},
    {10000, 30000, 35000}, {10000, 35000, 37000}, {10000, 40000, 44000}, {10000, 45000, 49000},
    {10000, 45000, 50000}, {10000, 34000, 39000}, {10000, 35000, 45000}, {10000, 30000, 40000},
    {10000, 52000, 56000}, {10000, 44000, 47000}, {10000, 45000, 53000}, {10000, 32000, 37000},
    {10000, 40000, 47000}, {10000, 29000, 33000}, {10000, 33000, 37000}, {10000, 42000, 45000},
    {10000, 40000, 45000}, {10000, 35000, 45000},
};

// Column 0 is a filler that makes the star count equal the column index: row[2] is the two-star
// threshold.
void StoreRow(std::array<double, 4>& row, const Pars& p) { row = {0, p.one, p.two, p.three}; }

}  // namespace

void StoreMainLevelTypes(GlobalState& g) {
  // The fill gives row 0 and any row past 50 a defined kind. The loop then shifts by one, so level
  // 1 takes table entry 0, which is 8.
  g.LevelTypes.fill(GemsLevel);
  for (int n = 1; n <= 50; ++n) g.LevelTypes[n] = kMainLevelTypes[n - 1];
}

void StoreDefaultParRows(GlobalState& g) {
  // Gives all 100 rows of both grids plain thresholds. The two stores for real levels overwrite
  // part of them, so they have to run after this one.
  for (int n = 0; n < 100; ++n) {
    g.RoomPars[n] = {0, 10000, 20000, 30000};
    g.OxaPars[n] = {0, 10000, 20000, 30000};
  }
}

void StoreMainParRows(GlobalState& g) {
  for (int n = 1; n <= 50; ++n) StoreRow(g.RoomPars[n], kRoomPars[n - 1]);
}

void StoreOxaParRows(GlobalState& g) {
  // Rows map straight across here, unlike the main table, where level n is entry n - 1. Rows from
  // 22 on keep what they held.
  for (int n = 0; n <= 21; ++n) StoreRow(g.OxaPars[n], kOxaPars[n]);
}

void SetupLevelTypes() {
  GlobalState& g = G();
  // Exactly 0 and exactly 1 are tested; any other value leaves LevelTypes as it was.
  if (g.OXALUNE_DLC == 0) StoreMainLevelTypes(g);
  if (g.OXALUNE_DLC == 1) g.LevelTypes.fill(ExitLevel);
}

void SetLevelPars() {
  GlobalState& g = G();
  // Both grids are filled whichever set is in force, so a later change of set needs no new call.
  StoreMainParRows(g);
  rt::Log("->ROOM PARS SETUP<-");
  StoreOxaParRows(g);
}

const std::array<double, 4>& ParRow(double level) {
  const GlobalState& g = G();
  // Falling back to row 0 means there is a row to refer to for any level. The reference points
  // into the live record, so later stores show through it.
  const size_t n = TableIndex(level, g.RoomPars.size()).Or(0);
  return g.OXALUNE_DLC == 1 ? g.OxaPars[n] : g.RoomPars[n];
}

int StarsForScore(double score, double level) {
  // ParRow would answer an unknown level with row 0, so without this test such a level could earn
  // stars against thresholds that are not its own.
  if (!TableIndex(level, G().RoomPars.size()).in_table) return 0;
  const auto& row = ParRow(level);
  // A score equal to a threshold earns its star: in main-set level 1, 33999 gives one star and
  // 34000 gives two.
  if (score < row[1]) return 0;
  if (score < row[2]) return 1;
  if (score < row[3]) return 2;
  return 3;
}

int GetStarCount(double level) {
  const GlobalState& g = G();
  // Levels 1 to 50: the level tables past the test level 0.
  const TableRow n = TableIndex(level, g.LevelNames.size());
  if (!n.in_table || n.row < 1) return 0;
  const double best = g.OXALUNE_DLC == 1 ? g.OxaHighScores[n.row] : g.LevelHighScores[n.row];
  return StarsForScore(best, static_cast<double>(n.row));
}

int CurrentLevelType() {
  const GlobalState& g = G();
  const TableRow level = LevelIndex(g.LevelTypes);
  return level.in_table ? static_cast<int>(g.LevelTypes[level.row]) : -1;
}
