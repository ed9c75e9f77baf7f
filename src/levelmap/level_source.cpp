#include "levelmap/level_source.h"

#include <array>
#include <charconv>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>

#include "levelmap/attr_codes.h"
#include "levelmap/cell_code.h"
#include "levelmap/level_names.h"
#include "levelmap/placement_tables.h"

namespace {

using namespace levelfile;

constexpr size_t kMaxErrors = 100;

// What one legend character places, key by key (-1: nothing for that key).
struct LegendEntry {
  std::array<int, kLayerCount> value{-1, -1, -1, -1, -1};  // stored cell values
  int line = 0, col = 0;
};

// Where a cell's value for a key came from, to name both places on a clash.
struct CellOrigin {
  int line = 0, col = 0;
};

struct Token {
  std::string_view text;
  int col = 0;  // 1-based
};

std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line.compare(i, 2, "//") == 0) break;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    out.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return out;
}

std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// A kind name to the lowest code of the table whose first kind it is.
template <size_t N>
std::optional<int> CodeOfKind(const PlacementRow (&table)[N], std::string_view kind) {
  for (const auto& row : table)
    if (row.spawns[0].kind && kind == row.spawns[0].kind) return row.first;
  return std::nullopt;
}

class Compiler {
 public:
  explicit Compiler(const CompileOptions& options) : options_(options) {}

  CompiledLevel Run(std::string_view text) {
    SplitLines(text);
    ParseAll();
    if (ErrorsFull()) return Finish();
    Validate();
    return Finish();
  }

 private:
  void Error(int line, int col, std::string message) {
    if (out_.errors.size() < kMaxErrors) out_.errors.push_back({line, col, std::move(message)});
  }
  bool ErrorsFull() const { return out_.errors.size() >= kMaxErrors; }

  void SplitLines(std::string_view text) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      if (end == text.size()) break;
      start = end + 1;
    }
  }

  void ParseAll() {
    for (size_t i = 0; i < lines_.size() && !ErrorsFull(); ++i) {
      const int ln = static_cast<int>(i) + 1;
      const auto t = Tokens(lines_[i]);
      if (t.empty()) continue;
      const std::string_view word = t[0].text;
      if (word == "set") {
        ParseSet(ln, t);
      } else if (word == "level") {
        ParseLevel(ln, t);
      } else if (word == "origin") {
        ParseOrigin(ln, t);
      } else if (word == "legend") {
        if (t.size() != 1) Error(ln, t[1].col, "unexpected text after 'legend'");
        i = ParseLegend(i + 1);
      } else if (word == "layer") {
        if (t.size() != 2) Error(ln, t[0].col, "a layer needs one name: layer NAME");
        i = ParseLayer(i + 1, ln);
      } else {
        Error(ln, t[0].col, "unknown directive '" + std::string(word) + "'");
      }
    }
    if (!set_line_) Error(1, 1, "missing 'set football' or 'set main'");
    if (!level_line_) Error(1, 1, "missing 'level N'");
  }

  void ParseSet(int ln, const std::vector<Token>& t) {
    if (t.size() != 2 || (t[1].text != "football" && t[1].text != "main")) {
      Error(ln, t[0].col, "expected 'set football' or 'set main'");
      return;
    }
    out_.set = t[1].text == "football" ? LevelSet::Football : LevelSet::Main;
    set_line_ = ln;
    if (options_.check_target && out_.set != options_.set)
      Error(ln, t[1].col, "the source says a different set than its file name");
  }

  void ParseLevel(int ln, const std::vector<Token>& t) {
    const auto v = t.size() == 2 ? ParseInt(t[1].text) : std::nullopt;
    const int most = out_.set == LevelSet::Football ? 20 : 50;
    if (!v || *v < 1 || *v > most) {
      Error(ln, t.size() > 1 ? t[1].col : t[0].col,
            "expected 'level N' with N from 1 to " + std::to_string(most));
      return;
    }
    out_.level = *v;
    level_line_ = ln;
    if (options_.check_target && out_.level != options_.level)
      Error(ln, t[1].col, "the source says a different level than its file name");
  }

  void ParseOrigin(int ln, const std::vector<Token>& t) {
    const auto r = t.size() == 3 ? ParseInt(t[1].text) : std::nullopt;
    const auto c = t.size() == 3 ? ParseInt(t[2].text) : std::nullopt;
    if (!r || !c || *r < 0 || *r >= kRows || *c < 0 || *c >= kCols) {
      Error(ln, t[0].col, "expected 'origin ROW COL' inside the 128 x 512 map");
      return;
    }
    if (layers_seen_) Error(ln, t[0].col, "'origin' must come before the first layer");
    origin_row_ = *r;
    origin_col_ = *c;
  }

  // Returns the index of the legend's 'end' line.
  size_t ParseLegend(size_t i) {
    for (; i < lines_.size(); ++i) {
      const int ln = static_cast<int>(i) + 1;
      const auto t = Tokens(lines_[i]);
      if (t.empty()) continue;
      if (t[0].text == "end" && t.size() == 1) return i;
      if (t[0].text.size() != 1) {
        Error(ln, t[0].col, "a legend entry starts with one character");
        continue;
      }
      const unsigned char ch = static_cast<unsigned char>(t[0].text[0]);
      if (ch <= ' ' || ch >= 127) {
        Error(ln, t[0].col, "legend characters are printable ASCII");
        continue;
      }
      if (legend_[ch]) {
        Error(ln, t[0].col,
              std::string("legend character '") + char(ch) + "' already defined on line " +
                  std::to_string(legend_[ch]->line));
        continue;
      }
      LegendEntry e;
      e.line = ln;
      e.col = t[0].col;
      for (size_t k = 1; k < t.size(); ++k) {
        if (t[k].text == "-") continue;
        ParseLegendValue(ln, t[k], e);
      }
      legend_[ch] = e;
    }
    Error(static_cast<int>(lines_.size()), 1, "legend without 'end'");
    return lines_.size();
  }

  void ParseLegendValue(int ln, const Token& tok, LegendEntry& e) {
    const size_t eq = tok.text.find('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == tok.text.size()) {
      Error(ln, tok.col, "expected key=value, not '" + std::string(tok.text) + "'");
      return;
    }
    const std::string_view key = tok.text.substr(0, eq);
    const std::string_view val = tok.text.substr(eq + 1);
    const int vcol = tok.col + static_cast<int>(eq) + 1;
    const auto num = ParseInt(val);
    auto set = [&](int layer, int stored) {
      if (e.value[static_cast<size_t>(layer)] >= 0)
        Error(ln, tok.col, "key '" + std::string(key) + "' given twice");
      e.value[static_cast<size_t>(layer)] = stored;
    };
    if (key == "tile") {
      if (!num || *num < 0 || *num > 65534) return Error(ln, vcol, "tile index must be 0 to 65534");
      set(BlockLayer, *num + 1);
    } else if (key == "anim") {
      if (!num || *num < 0 || *num > 255) return Error(ln, vcol, "anim type must be 0 to 255");
      set(AnimLayer, *num + 1);
    } else if (key == "attr") {
      int code = -1;
      if (num) {
        code = *num;
      } else {
        for (const auto& a : kAttrNames)
          if (a.name == val) code = a.code;
      }
      if (code == 0) return;  // empty: places nothing
      if (code < 1 || code > 256 || !AttrCodeKnown(code))
        return Error(ln, vcol, "unknown attribute '" + std::string(val) + "'");
      set(AttrLayer, EncodeCellCode(code));
    } else if (key == "pickup") {
      const auto code = num ? num : CodeOfKind(kPickupTable, val);
      if (!code || !FindPickupRow(*code))
        return Error(ln, vcol, "unknown pickup '" + std::string(val) + "'");
      if (!PickupCodePlaceable(*code))
        return Error(ln, vcol,
                     "pickup code " + std::to_string(*code) +
                         " can never be placed: its stored form reads as an empty cell");
      set(PickupLayer, EncodeCellCode(*code));
    } else if (key == "object") {
      const auto code = num ? num : CodeOfKind(kObjectTable, val);
      if (!code || !FindObjectRow(*code))
        return Error(ln, vcol, "unknown object '" + std::string(val) + "'");
      set(ObjectLayer, EncodeCellCode(*code));
    } else {
      Error(ln, tok.col,
            "unknown key '" + std::string(key) + "' (tile, attr, pickup, object, anim)");
    }
  }

  // Returns the index of the layer's 'end' line.
  size_t ParseLayer(size_t i, int header_line) {
    layers_seen_ = true;
    int row = origin_row_;
    for (; i < lines_.size(); ++i) {
      const int ln = static_cast<int>(i) + 1;
      const std::string_view line = lines_[i];
      const auto t = Tokens(line);
      if (t.size() == 1 && t[0].text == "end" && t[0].col == 1) return i;
      if (row >= kRows) {
        Error(ln, 1, "layer runs past the bottom of the map (row 127)");
        ++row;
        continue;
      }
      for (size_t k = 0; k < line.size() && !ErrorsFull(); ++k) {
        const unsigned char ch = static_cast<unsigned char>(line[k]);
        if (ch == ' ' || ch == '\t') continue;
        const int col = origin_col_ + static_cast<int>(k);
        const int scol = static_cast<int>(k) + 1;
        if (col >= kCols) {
          Error(ln, scol, "layer runs past the right edge of the map (column 511)");
          break;
        }
        // Legend characters are printable ASCII; any other byte cannot be one.
        if (ch >= legend_.size() || !legend_[ch]) {
          Error(ln, scol, std::string("character '") + char(ch) + "' is not in the legend");
          continue;
        }
        Place(ln, scol, row, col, *legend_[ch]);
      }
      ++row;
    }
    Error(header_line, 1, "layer without 'end'");
    return lines_.size();
  }

  void Place(int ln, int scol, int row, int col, const LegendEntry& e) {
    const size_t cell = static_cast<size_t>(kCols * row + col);
    for (int layer = 0; layer < kLayerCount; ++layer) {
      const int v = e.value[static_cast<size_t>(layer)];
      if (v < 0) continue;
      int& have = grid_[static_cast<size_t>(layer)][cell];
      CellOrigin& from = origin_[static_cast<size_t>(layer)][cell];
      if (have != 0 && have != v) {
        static constexpr const char* kKeys[] = {"tile", "attr", "pickup", "object", "anim"};
        Error(ln, scol,
              std::string("cell already has a different ") + kKeys[layer] + " from line " +
                  std::to_string(from.line) + " column " + std::to_string(from.col));
        continue;
      }
      if (have == 0) {
        have = v;
        from = {ln, scol};
      }
    }
  }

  int Code(int layer, int row, int col) const {
    const int v = grid_[static_cast<size_t>(layer)][static_cast<size_t>(kCols * row + col)];
    return v == 0 ? 0 : CellCodeTransform(v);
  }
  const CellOrigin& From(int layer, int row, int col) const {
    return origin_[static_cast<size_t>(layer)][static_cast<size_t>(kCols * row + col)];
  }

  void Validate() {
    // Exactly one start cell.
    int starts = 0, start_row = 0, start_col = 0;
    int anims = 0;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        if (Code(AttrLayer, r, c) == AttrPlayerStart) {
          if (++starts > 1) {
            Error(From(AttrLayer, r, c).line, From(AttrLayer, r, c).col,
                  "a second start cell (the first is on line " +
                      std::to_string(From(AttrLayer, start_row, start_col).line) +
                      "); a level has exactly one");
          } else {
            start_row = r;
            start_col = c;
          }
        }
        if (grid_[AnimLayer][static_cast<size_t>(kCols * r + c)] != 0 &&
            ++anims == kMaxAnimCells + 1)
          Error(From(AnimLayer, r, c).line, From(AnimLayer, r, c).col,
                "more than 4096 animated cells");
      }
    }
    if (starts == 0) Error(first_layer_line(), 1, "no start cell: give one cell attr=start");
    if (out_.set == LevelSet::Football && starts == 1) CheckGoalReachable(start_row, start_col);
  }

  int first_layer_line() const {
    for (size_t i = 0; i < lines_.size(); ++i) {
      const auto t = Tokens(lines_[i]);
      if (!t.empty() && t[0].text == "layer") return static_cast<int>(i) + 1;
    }
    return 1;
  }

  // The ball starts 50 px right of and 50 px above the start cell's corner and
  // must be able to travel through open cells into a goal mouth.
  void CheckGoalReachable(int start_row, int start_col) {
    struct Goal {
      int row, col, dir;
    };
    std::vector<Goal> goals;
    std::vector<uint8_t> blocked(static_cast<size_t>(kRows * kCols), 0);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        const int a = Code(AttrLayer, r, c);
        // What the ball's collision query reports as solid once the level is loaded.
        if (a == AttrSolid || a == AttrPlatform || a == AttrPlayerSolid || a == AttrCheckpoint ||
            a == AttrSolidSeeThru)
          blocked[static_cast<size_t>(kCols * r + c)] = 1;
        const int o = Code(ObjectLayer, r, c);
        if (o == 127 || o == 128) goals.push_back({r, c, o == 127 ? 1 : -1});
      }
    if (goals.empty()) {
      Error(set_line_, 1,
            "a football level needs a goal mouth (object=GoalEnemy, code 127 or 128)");
      return;
    }
    // A goal turns its back column solid on its third step.
    auto block = [&](int r, int c) {
      if (r >= 0 && r < kRows && c >= 0 && c < kCols)
        blocked[static_cast<size_t>(kCols * r + c)] = 1;
    };
    for (const Goal& g : goals)
      for (int k = 1; k <= 3; ++k) block(g.row + k, g.dir == 1 ? g.col + 1 : g.col - 2);

    int br = (start_row * kCellSize - 50) / kCellSize;
    if (start_row * kCellSize - 50 < 0) br = 0;
    int bc = (start_col * kCellSize + 50) / kCellSize;
    if (bc >= kCols) bc = kCols - 1;
    const auto idx = [](int r, int c) { return static_cast<size_t>(kCols * r + c); };
    if (blocked[idx(br, bc)]) {
      Error(From(AttrLayer, start_row, start_col).line, From(AttrLayer, start_row, start_col).col,
            "the ball starts inside a solid cell (one cell right of and two above the start)");
      return;
    }
    std::vector<uint8_t> seen(blocked.size(), 0);
    std::deque<std::pair<int, int>> queue{{br, bc}};
    seen[idx(br, bc)] = 1;
    while (!queue.empty()) {
      const auto [r, c] = queue.front();
      queue.pop_front();
      constexpr int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
      for (int d = 0; d < 4; ++d) {
        const int nr = r + dr[d], nc = c + dc[d];
        if (nr < 0 || nr >= kRows || nc < 0 || nc >= kCols) continue;
        if (seen[idx(nr, nc)] || blocked[idx(nr, nc)]) continue;
        seen[idx(nr, nc)] = 1;
        queue.push_back({nr, nc});
      }
    }
    for (const Goal& g : goals) {
      const int mouth_col = g.dir == 1 ? g.col : g.col - 1;
      for (int k = 1; k <= 3; ++k) {
        const int r = g.row + k;
        if (r < kRows && mouth_col >= 0 && seen[idx(r, mouth_col)]) return;
      }
    }
    const CellOrigin& at = From(ObjectLayer, goals[0].row, goals[0].col);
    Error(at.line, at.col, "the ball cannot reach any goal mouth from its start");
  }

  CompiledLevel Finish() {
    if (!out_.errors.empty()) return std::move(out_);
    out_.bytes.assign(static_cast<size_t>(kFileBytes), 0);
    for (int layer = 0; layer < kLayerCount; ++layer)
      for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
          const int v = grid_[static_cast<size_t>(layer)][static_cast<size_t>(kCols * r + c)];
          const size_t at = static_cast<size_t>(CellOffset(layer, r, c));
          out_.bytes[at] = static_cast<uint8_t>(v & 255);
          out_.bytes[at + 1] = static_cast<uint8_t>((v >> 8) & 255);
        }
    return std::move(out_);
  }

  CompileOptions options_;
  CompiledLevel out_;
  std::vector<std::string_view> lines_;
  std::array<std::optional<LegendEntry>, 128> legend_{};
  std::array<std::vector<int>, kLayerCount> grid_ = MakeGrids<int>();
  std::array<std::vector<CellOrigin>, kLayerCount> origin_ = MakeGrids<CellOrigin>();
  int set_line_ = 0, level_line_ = 0;
  int origin_row_ = 0, origin_col_ = 0;
  bool layers_seen_ = false;

  template <typename T>
  static std::array<std::vector<T>, kLayerCount> MakeGrids() {
    std::array<std::vector<T>, kLayerCount> g;
    for (auto& v : g) v.assign(static_cast<size_t>(kRows * kCols), T{});
    return g;
  }
};

}  // namespace

CompiledLevel CompileLevelSource(std::string_view text, const CompileOptions& options) {
  Compiler c(options);
  return c.Run(text);
}

std::string FormatLevelError(std::string_view file, const LevelError& e) {
  return std::string(file) + ":" + std::to_string(e.line) + ":" + std::to_string(e.col) +
         ": error: " + e.message;
}

std::string LevelOutputName(LevelSet set, int level) {
  std::string name =
      set == LevelSet::Football ? levelnames::OxaName(level) : levelnames::MainSetFileName(level);
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  return name;
}
