#include "levelmap/level_loader.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "levelmap/attr_codes.h"
#include "levelmap/cell_code.h"
#include "levelmap/hooks.h"
#include "levelmap/level_fields.h"
#include "levelmap/level_names.h"
#include "levelmap/seam_kinds.h"
#include "levelmap/tile_buffers.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/real.h"
#include "state/audio.h"
#include "state/checked_index.h"
#include "state/global_state.h"
#include "state/language.h"

using rt::Log;
using rt::NumStr;

namespace {

std::unique_ptr<rt::ByteBuffer> g_buffer;

const std::string kBanner = ">>>>>>>>>>>>>>>> <<<<<<<<<<<<<<";
const std::string kHashes(41, '#');
const std::string kHashBlank = "###" + std::string(35, ' ') + "###";

// Reads the load's buffer one byte at a time, as Magic_Read does, without a
// call per byte: the loop below makes 655,360 of them.
class CellReader {
 public:
  CellReader() {
    if (g_buffer) {
      data_ = g_buffer->Bytes().data();
      size_ = g_buffer->Size();
      pos_ = g_buffer->Tell();
    }
  }
  ~CellReader() {
    if (g_buffer) g_buffer->Seek(pos_);
  }
  int Byte() { return pos_ < size_ ? data_[pos_++] : (++pos_, 0); }
  int Cell() {
    const int lo = Byte();
    return lo + 256 * Byte();
  }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0, pos_ = 0;
};

double& TotalOf(LevelTotal t) {
  static double none = 0;
  auto& g = G();
  switch (t) {
    case LevelTotal::RedGems:
      return g.TotalRedGems;
    case LevelTotal::BlueGems:
      return g.TotalBlueGems;
    case LevelTotal::GreenGems:
      return g.TotalGreenGems;
    case LevelTotal::Chests:
      return g.TotalChests;
    case LevelTotal::Food:
      return g.TotalFood;
    case LevelTotal::Coins:
      return g.TotalCoins;
    case LevelTotal::Bombs:
      return g.TotalBombs;
    case LevelTotal::PlasmaBalls:
      return g.TotalPlasmaBalls;
    case LevelTotal::Targets:
      return g.TotalTargets;
    case LevelTotal::None:
      break;
  }
  return none;
}

// Fills {x}, {y}, {y-32}, {code} and {n} of a table log text.
std::string FormatLog(std::string_view text, double x, double y, int code, int n) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const size_t end = text.find('}', i);
      if (end != std::string_view::npos) {
        const std::string_view key = text.substr(i + 1, end - i - 1);
        if (key == "x")
          out += NumStr(x);
        else if (key == "y")
          out += NumStr(y);
        else if (key == "y-32")
          out += NumStr(y - 32);
        else if (key == "code")
          out += NumStr(code);
        else if (key == "n")
          out += NumStr(n);
        i = end + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Most table lines are plain text: they go out without a copy.
void LogRowLine(std::string_view text, double x, double y, int code, int n) {
  if (text.find('{') == std::string_view::npos) {
    Log(text);
  } else {
    Log(FormatLog(text, x, y, code, n));
  }
}

void SetNumber(rt::Instance& inst, std::string_view field, double v) {
  const FieldRef f = FindLevelField(inst, field);
  if (f.num) {
    *f.num = v;
  } else {
    rt::LogWarning("LEVEL LOAD - kind " + inst.KindName() + " has no field " + std::string(field));
  }
}

double GetNumber(rt::Instance& inst, std::string_view field) {
  const FieldRef f = FindLevelField(inst, field);
  return f.num ? *f.num : 0;
}

void LeftFacing(rt::Instance& inst) {
  SetNumber(inst, "Direction", 1);
  SetNumber(inst, "WalkSpeed", -1);
  SetNumber(inst, "TargetSpeed", -1);
  inst.image_xscale = -inst.image_xscale;
  SetNumber(inst, "StartDirection", GetNumber(inst, "Direction"));
  SetNumber(inst, "StartWalkSpeed", GetNumber(inst, "WalkSpeed"));
  SetNumber(inst, "StartTargetSpeed", GetNumber(inst, "TargetSpeed"));
  SetNumber(inst, "Start_XScale", inst.image_xscale);
}

void Marker(double x, double y, const std::string& text) {
  rt::Instance* q = rt::ByName(kUnknownCodeKind).Create(x, y);
  if (!q) return;
  const FieldRef f = FindLevelField(*q, "strn");
  if (f.str) *f.str = text;
}

void ApplyRow(const PlacementRow& row, int code, int r, int c) {
  const double x = 32.0 * c, y = 32.0 * r;
  const int n = code - row.log_base;
  for (const char* line : row.log_first)
    if (line) LogRowLine(line, x, y, code, n);
  for (const PlacedSpawn& s : row.spawns) {
    if (!s.kind) continue;
    const char* kind = s.kind;
    if (row.bombs_level_kind &&
        static_cast<int>(G().LevelTypes[LevelIndex(G().LevelNames).row]) == BombsLevel)
      kind = row.bombs_level_kind;
    rt::Instance* inst = rt::ByName(kind).Create(x + s.dx, y + s.dy);
    if (!inst) continue;
    for (const PlacedFieldInit& f : row.fields)
      if (f.name) SetNumber(*inst, f.name, f.base + f.per_code * (code - row.first));
    if (row.left_facing) LeftFacing(*inst);
  }
  if (row.total != LevelTotal::None) TotalOf(row.total) += 1;
  if (row.radar_love) G().RadarLove = 1;
  if (row.log_after) LogRowLine(row.log_after, x, y, code, n);
}

}  // namespace

void PlacePickupCode(int code, int row, int col) {
  if (const PlacementRow* r = FindPickupRow(code)) return ApplyRow(*r, code, row, col);
  Log("UNCATERED TYPE - Pickup found of type -" + NumStr(code));
  Marker(32.0 * col, 32.0 * row, "PICKUP - " + NumStr(code));
}

void PlaceObjectCode(int code, int row, int col) {
  if (const PlacementRow* r = FindObjectRow(code)) return ApplyRow(*r, code, row, col);
  Log(">>>>>>>>>> <<<<<<<<<<<");
  Log("UNCATERED TYPE - MONSTER NOT KNOWN -" + NumStr(code));
  Log(">>>>>>>>>> <<<<<<<<<<<");
  Marker(32.0 * col, 32.0 * row, "OBJ - " + NumStr(code));
}

void Get_MapConcatName() {
  // A level outside the main set reads level 1's name.
  const auto level = static_cast<int>(LevelIndex(G().LevelNames).Or(1));
  const levelnames::MainNameParts p = levelnames::MainSetNameParts(level);
  G().LevNameMaj = p.maj;
  G().LevNameMin = p.min;
}

void Magic_Allocate(int size) {
  Log("Magic_Allocate - " + NumStr(size));
  g_buffer = std::make_unique<rt::ByteBuffer>(static_cast<size_t>(std::max(size, 0)));
  G().FileVar = 1;
}

void Magic_Open(const std::string& name) {
  if (!g_buffer) return;
  const auto path = rt::DataPath(name);
  const int64_t got = path ? g_buffer->Load(*path) : -1;
  g_buffer->Seek(0);
  // The format has no header to check; a missing or short file still loads,
  // its absent cells empty, and says so once.
  if (got < 0) {
    rt::LogWarning("MAGIC - level file not found - " + name + " - the level loads empty");
  } else if (got < levelfile::kFileBytes) {
    rt::LogWarning("MAGIC - level file short - " + name + " - " + NumStr(double(got)) + " of " +
                   NumStr(levelfile::kFileBytes) + " bytes - the missing cells are empty");
  } else if (got > levelfile::kFileBytes) {
    rt::LogWarning("MAGIC - level file longer than " + NumStr(levelfile::kFileBytes) + " bytes - " +
                   name + " - the rest is ignored");
  }
}

int Magic_Read() { return g_buffer ? g_buffer->ReadU8() : 0; }

void Magic_Close() {
  g_buffer.reset();
  G().FileVar = 0;
}

namespace {

// The cells of the attribute layer that are not stored in the grid.
struct LoadFinds {
  bool exit_found = false, mollusk_wanted = false;
  double exit_x = 0, exit_y = 0;
};

// Logs the level being loaded; the name and time tables hold levels 0 to 50
// and any other number reads the nearest of them, with a warning.
void LogLevelBanner(const TableRow& lev) {
  const auto& g = G();
  for (int i = 0; i < 3; ++i) Log(kBanner);
  Log(" Level to load - " + NumStr(g.LevelToLoad));
  if (!lev.in_table)
    rt::LogWarning("LEVEL TO LOAD out of range - " + NumStr(g.LevelToLoad) +
                   " - tables read level " + NumStr(double(lev.row)));
  Log(g.LevelNames[lev.row]);
  for (int i = 0; i < 3; ++i) Log(kBanner);
}

// The football set's own files hold its levels 1 to 20; every other level
// reads the main set's file.
std::string LevelFileName(const TableRow& lev) {
  auto& g = G();
  if (rt::Eq(g.OXALUNE_DLC, 1) && lev.in_table && lev.row >= 1 && lev.row <= 20)
    return g.OxaNames[lev.row];
  Get_MapConcatName();
  return "M" + g.LevNameMaj + g.LevNameMin + ".d";
}

void OpenLevelFile(const std::string& name) {
  Magic_Allocate(levelfile::kBufferBytes);
  Log("--->>> MAGIC --->>" + name);
  Magic_Open(name);
}

// The tile layer; every light key starts unlit.
void ReadStaticTiles(CellReader& in) {
  auto& g = G();
  Log("Loading Blocks from MUNGE FILE");
  for (int r = 0; r < levelfile::kRows; ++r)
    for (int c = 0; c < levelfile::kCols; ++c) {
      g.BlockArray[static_cast<size_t>(r)][static_cast<size_t>(c)] = in.Cell();
      g.ColourArray[static_cast<size_t>(r)][static_cast<size_t>(c)] = kNoLightKey;
    }
  Log("Blocks Loaded from MUNGE FILE");
}

// The attribute layer: the start, exit and giant-mollusk cells are recorded
// (the start and exit cells store 0), every other code is stored.
LoadFinds ReadAttributes(CellReader& in) {
  auto& g = G();
  LoadFinds found;
  for (int r = 0; r < levelfile::kRows; ++r)
    for (int c = 0; c < levelfile::kCols; ++c) {
      const int v = in.Cell();
      int stored = 0;
      if (v != 0) {
        const int code = CellCodeTransform(v);
        if (code == AttrPlayerStart) {
          Log(" PLAYER START FOUND IN MAP ");
          g.Player_start_x = g.PlayerRestartX = 32.0 * c;
          g.Player_start_y = g.PlayerRestartY = 32.0 * r;
          g.Player_start_found = 1;
        } else if (code == AttrExit) {
          Log("EXIT ATTRIBUTE for level found");
          found.exit_found = true;
          found.exit_x = 32.0 * c;
          found.exit_y = 32.0 * r;
        } else if (code == AttrGiantMollusk) {
          Log("GIANT GOLDEN MOLLUSK FOUND");
          g.MExitPosX = 32.0 * c;
          g.MExitPosY = 32.0 * r;
          found.mollusk_wanted = true;
          stored = code;
        } else {
          stored = code;
        }
      }
      g.AttrArray[static_cast<size_t>(r)][static_cast<size_t>(c)] = stored;
    }
  return found;
}

// The exit opens at its cell, or at the start cell in a level without one.
void PlaceExit(const LoadFinds& found) {
  auto& g = G();
  if (found.exit_found) {
    Log("SETTING EXIT");
    g.ExitPosX = found.exit_x;
    g.ExitPosY = found.exit_y;
  } else {
    Log("EXIT - No exit in level data - using player start instead");
    g.ExitPosX = g.Player_start_x;
    g.ExitPosY = g.Player_start_y;
  }
  Log(" CONVERTED ATTRIBUTES ");
  Log("Attributes Loaded from MUNGE FILE");
  Log(" PLACING BLOCKS INTO WORLD ");
}

// The number of tile cells, with the time the count took since `since`.
int CountTiles(int64_t since) {
  int tiles = 0;
  for (const auto& row : G().BlockArray)
    for (int v : row) tiles += v != 0;
  const int64_t us = rt::GetClock().Micros() - since;
  for (int i = 0; i < 3; ++i) Log(kHashes);
  Log("### ATTR Processing time - " + NumStr(double(us)) + " - " + NumStr(us / 1e6));
  for (int i = 0; i < 3; ++i) Log(kHashes);
  Log(" BLOCK PLACING COMPLETE");
  return tiles;
}

// The pickup layer (a cell is empty when its low byte is 0), then the object
// layer, each placed in file order.
void PlacePickupsAndObjects(CellReader& in) {
  Log("Loading Pickups - FROM MUNGEFILE");
  for (int r = 0; r < levelfile::kRows; ++r)
    for (int c = 0; c < levelfile::kCols; ++c) {
      const int v = in.Cell();
      if ((v & 255) != 0) PlacePickupCode(CellCodeTransform(v), r, c);
    }
  for (int r = 0; r < levelfile::kRows; ++r)
    for (int c = 0; c < levelfile::kCols; ++c) {
      const int v = in.Cell();
      if (v != 0) PlaceObjectCode(CellCodeTransform(v), r, c);
    }
}

// The anim layer: each animated cell lights the four corners of its cell
// with its type's key and joins the anim list (up to its size).
void ReadAnimatedCells(CellReader& in) {
  auto& g = G();
  Log("ANIMS incoming from MUNGE FILE");
  const int64_t anim_start = rt::GetClock().Micros();
  g.AnimBuffCount = 0;
  int listed = 0;
  auto key_corner = [&](int r, int c, int key) {
    g.ColourArray[static_cast<size_t>(r & 127)][static_cast<size_t>(c & 511)] = key;
  };
  for (int r = 0; r < levelfile::kRows; ++r)
    for (int c = 0; c < levelfile::kCols; ++c) {
      const int v = in.Cell();
      if (v == 0) {
        g.AnimArray[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
        continue;
      }
      const int key = BlockCols[static_cast<size_t>(AnimTypeOf(v))];
      if (key >= 0) {
        key_corner(r, c, key);
        key_corner(r, c + 1, key);
        key_corner(r + 1, c, key);
        key_corner(r + 1, c + 1, key);
      }
      g.AnimArray[static_cast<size_t>(r)][static_cast<size_t>(c)] = v;
      if (listed < levelfile::kMaxAnimCells) {
        g.AnimBuffX[static_cast<size_t>(listed)] = c;
        g.AnimBuffY[static_cast<size_t>(listed)] = r;
        g.AnimBuffType[static_cast<size_t>(listed)] = v;
        ++listed;
      }
    }
  g.AnimBuffCount = listed;
  const int64_t us = rt::GetClock().Micros() - anim_start;
  Log(kHashes);
  Log(kHashBlank);
  Log(kHashBlank);
  Log("### ANIM PRE_PROCESSING TIME - " + NumStr(double(us)) + " - " + NumStr(us / 1e6));
  Log(kHashBlank);
  Log("### Total Anim buff count - " + NumStr(g.AnimBuffCount));
  Log(kHashBlank);
  Log(kHashes);
}

// The tile buffers are baked while see-through solids still hold their own
// code; a hook set (tests) stands in for the bake.
void BakeTileBuffers() {
  if (const auto& bake = rt::Hooks<LevelmapHooks>().MungeBuilder)
    bake();
  else
    MungeBuilder();
}

// After the bake, see-through solids collide as plain solids.
void SolidifySeeThroughCells() {
  Log("Re_attr map");
  for (auto& row : G().AttrArray)
    for (int& a : row)
      if (a == AttrSolidSeeThru) a = AttrSolid;
  Log("Re_attr map - complete.");
}

void LogTotals(int tiles) {
  const auto& g = G();
  Log("Level Totals of items");
  Log("Red Gems - " + NumStr(g.TotalRedGems));
  Log("Green Gems - " + NumStr(g.TotalGreenGems));
  Log("Blue Gems - " + NumStr(g.TotalBlueGems));
  Log("Chests - " + NumStr(g.TotalChests));
  Log("Bombs - " + NumStr(g.TotalBombs));
  Log("Coins - " + NumStr(g.TotalCoins));
  Log("Tiles - " + NumStr(tiles));
}

// "Get ready" over the line that names the level's goal.
void SetStartMessage(const TableRow& lev) {
  auto& g = G();
  g.MessageTimer = 300;
  g.MessageString = GetTranslation(Txt::GetReady);
  g.MessageString2 = " ";
  switch (static_cast<int>(g.LevelTypes[lev.row])) {
    case GemsLevel:
      g.MessageString2 = GetTranslation(Txt::GoalGems);
      break;
    case BombsLevel:
      g.MessageString2 = GetTranslation(Txt::GoalBombs);
      break;
    case PlasmaLevel:
      g.MessageString2 = GetTranslation(Txt::GoalPlasma);
      break;
    case ChestsLevel:
      g.MessageString2 = GetTranslation(Txt::GoalChests);
      break;
    case CoinsLevel:
      g.MessageString2 = GetTranslation(Txt::GoalCoins);
      break;
    default:
      break;
  }
}

// Made once the level stands: the giant mollusk, the vortex sound, the ball.
void CreateLastKinds(const LoadFinds& found) {
  const auto& g = G();
  if (found.mollusk_wanted)
    rt::ByName(levelmap_seams::GIANTENDGAMEMOLLUSK).Create(g.MExitPosX, g.MExitPosY + 32);
  PlaySFX(Sfx::VortexOpen);
  if (rt::Eq(g.OXALUNE_DLC, 1))
    rt::ByName(levelmap_seams::Obj_Football).Create(g.Player_start_x + 50, g.Player_start_y - 50);
}

}  // namespace

void LoadMungedData() {
  auto& g = G();
  const TableRow lev = LevelIndex(g.LevelNames);
  LogLevelBanner(lev);
  const std::string name = LevelFileName(lev);
  g.LevelTimer = g.LevelStartTimer[lev.row];

  OpenLevelFile(name);
  CellReader in;
  ReadStaticTiles(in);
  const LoadFinds found = ReadAttributes(in);
  PlaceExit(found);

  // The load lasts at least two seconds from here.
  auto& clock = rt::GetClock();
  const int64_t load_start = clock.Micros();
  const int tiles = CountTiles(load_start);
  PlacePickupsAndObjects(in);
  ReadAnimatedCells(in);
  BakeTileBuffers();
  Magic_Close();
  SolidifySeeThroughCells();

  g.LevelIsComplete = 0;
  LogTotals(tiles);
  SetStartMessage(lev);
  // Every positional channel to -1, stopping any loop a level left without a
  // full stop (a restart from the pause menu).
  ResetPositionalLoops();

  // A busy wait; free on the virtual clock.
  Log("LOAD PAUSING ENTERED -> " + NumStr((clock.Micros() - load_start) / 1e6));
  clock.WaitUntil(load_start + 2'000'000);
  CreateLastKinds(found);
}
