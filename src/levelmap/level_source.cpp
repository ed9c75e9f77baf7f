/*
 * Turns the text form of a level into the bytes of a level file, or into a list of errors placed
 * by line and column. The source is read once from top to bottom: legend entries become stored
 * cell values, and layer rows then look up their characters and write those values into per-layer
 * grids, next to the source place that gave them. A legend therefore has to stand above the layers
 * that use it, and the origin above the first layer. After parsing, edge materials are resolved
 * into tiles, start and exit cells are counted, and a football level is tested for a playable ball
 * and hero route. Bytes are produced only when no error was recorded.
 */
#include "levelmap/level_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>

#include "levelmap/attr_codes.h"
#include "levelmap/cell_code.h"
#include "levelmap/level_checks.h"
#include "levelmap/level_names.h"
#include "levelmap/placement_tables.h"

namespace {

using namespace levelfile;

// Once this many errors are held, further ones are dropped, the parse loop stops and validation is
// skipped, so a badly broken source ends quickly with a readable list.
constexpr size_t kMaxErrors = 100;

// What one legend character places, key by key (-1: nothing for that key).
struct LegendEntry {
  // Needs one -1 per layer: a slot left out of the list would become 0, which Place takes as a
  // given value, not as nothing, and which would clash with a filled cell.
  std::array<int, kLayerCount> value{-1, -1, -1, -1, -1};  // stored cell values
  int link = 0;   // joins cells for the hero's reach check; not stored in the file
  int edge = -1;  // an edge-aware material's first tile; the cell's tile follows its neighbours
  int line = 0, col = 0;
};

constexpr int kMostLinks = 999;

// Where a cell's value for a key came from, to name both places on a clash.
struct CellOrigin {
  int line = 0, col = 0;
};

// The text is a view into the source line, so a token is usable only while the source text lives.
struct Token {
  std::string_view text;
  int col = 0;  // 1-based
};

// Splits at spaces and tabs. A double slash starts a comment only where a token would begin:
// "attr=start // x" gives one token, while "a//b" stays a single token with its slashes.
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

// Accepts a string only if the whole of it is a decimal integer: "12x", "+5", an empty string and
// a number too large for int give no value. Negative numbers do parse, so callers check the range
// themselves.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// A kind name to the lowest code of the table whose first kind it is.
template <size_t N>
std::optional<int> CodeOfKind(const PlacementRow (&table)[N], std::string_view kind) {
  // The first matching row wins, so the order of the table decides which code a name means when
  // several rows share a kind. The null test comes first because a string view must not be
  // compared with a null pointer.
  for (const auto& row : table)
    if (row.spawns[0].kind && kind == row.spawns[0].kind) return row.first;
  return std::nullopt;
}

// Holds the state of one compile. Run moves the result out at the end, so an instance serves for
// one run only.
class Compiler {
 public:
  explicit Compiler(const CompileOptions& options) : options_(options) {}

  CompiledLevel Run(std::string_view text) {
    SplitLines(text);
    ParseAll();
    // With fewer errors than the limit, validation still runs, so syntax mistakes and map mistakes
    // can be reported together.
    if (ErrorsFull()) return Finish();
    Validate();
    return Finish();
  }

 private:
  void Error(int line, int col, std::string message) {
    if (out_.errors.size() < kMaxErrors) out_.errors.push_back({line, col, std::move(message)});
  }
  bool ErrorsFull() const { return out_.errors.size() >= kMaxErrors; }

  // Keeps blank lines, because line numbers and map rows are both counted from this list. Even an
  // empty text gives one line, and a carriage return before the line break is cut so that it is
  // not read as a map character.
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
        // The block parsers return the index of their 'end' line and the loop's increment steps
        // past it. If 'end' is missing they return the line count, which finishes the loop.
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
    // Recorded before the comparison with the target, so a set that differs from the file name is
    // not also reported as missing. SourceOf falls back to this line as well.
    set_line_ = ln;
    if (options_.check_target && out_.set != options_.set)
      Error(ln, t[1].col, "the source says a different set than its file name");
  }

  void ParseLevel(int ln, const std::vector<Token>& t) {
    const auto v = t.size() == 2 ? ParseInt(t[1].text) : std::nullopt;
    // The limit follows the set known when this line is read, so the order of the two directives
    // matters: after 'set football' level 21 is refused, after 'set main' it is accepted.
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
    // SourceOf maps cells back to source lines with a single origin and the first layer's
    // position; moving the origin between layers would break that mapping.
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
      // Keeps the index inside the 128 slots of legend_, so this test has to come before the
      // lookup below. The cast to unsigned stops bytes above 127 from turning into negative
      // indexes.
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
        // A lone dash adds nothing, so the entry ". -" defines a character that may be drawn in a
        // layer and places nothing there.
        if (t[k].text == "-") continue;
        ParseLegendValue(ln, t[k], e);
      }
      // Both keys fill the block layer: 'tile' names the tile outright, 'edge' leaves it to
      // PlaceEdges.
      if (e.edge >= 0 && e.value[BlockLayer] >= 0)
        Error(ln, t[0].col, "a legend entry takes 'tile' or 'edge', not both");
      legend_[ch] = e;
    }
    Error(static_cast<int>(lines_.size()), 1, "legend without 'end'");
    return lines_.size();
  }

  // Checks one key=value token and stores it in the entry in the form the level file uses, so
  // Place can copy values without knowing their keys. Numbers are accepted for every key; attr,
  // pickup and object also take names.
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
    // A repeated key is reported, and the later value replaces the earlier one.
    auto set = [&](int layer, int stored) {
      if (e.value[static_cast<size_t>(layer)] >= 0)
        Error(ln, tok.col, "key '" + std::string(key) + "' given twice");
      e.value[static_cast<size_t>(layer)] = stored;
    };
    if (key == "tile") {
      // Stored one higher because 0 marks an empty cell: tile 0 becomes 1, and tile 65534 becomes
      // 65535, the largest value the two bytes of a cell can hold.
      if (!num || *num < 0 || *num > 65534) return Error(ln, vcol, "tile index must be 0 to 65534");
      set(BlockLayer, *num + 1);
    } else if (key == "anim") {
      if (!num || *num < 0 || *num > 255) return Error(ln, vcol, "anim type must be 0 to 255");
      set(AnimLayer, *num + 1);
    } else if (key == "attr") {
      // Stays -1 when no name matches, which the range test below then rejects as unknown.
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
    } else if (key == "edge") {
      // Leaves room for the 15 further tiles of the material: 65519 + 15 + 1 gives 65535, the
      // largest value that can be stored.
      if (!num || *num < 0 || *num > 65534 - 15)
        return Error(ln, vcol, "edge takes the first tile of a material, 0 to 65519");
      if (e.edge >= 0) Error(ln, tok.col, "key 'edge' given twice");
      e.edge = *num;
    } else if (key == "link") {
      // Starts at 1 because 0 in links_ means the cell has no link.
      if (!num || *num < 1 || *num > kMostLinks)
        return Error(ln, vcol, "link must be 1 to " + std::to_string(kMostLinks));
      if (e.link != 0) Error(ln, tok.col, "key 'link' given twice");
      e.link = *num;
    } else if (key == "object") {
      const auto code = num ? num : CodeOfKind(kObjectTable, val);
      if (!code || !FindObjectRow(*code))
        return Error(ln, vcol, "unknown object '" + std::string(val) + "'");
      set(ObjectLayer, EncodeCellCode(*code));
    } else {
      Error(
          ln, tok.col,
          "unknown key '" + std::string(key) + "' (tile, edge, attr, pickup, object, anim, link)");
    }
  }

  // Returns the index of the layer's 'end' line.
  size_t ParseLayer(size_t i, int header_line) {
    // Only the first layer sets this, since source places for cells without a value are worked out
    // from its rows.
    if (!layers_seen_) first_row_line_ = header_line + 1;
    layers_seen_ = true;
    int row = origin_row_;
    for (; i < lines_.size(); ++i) {
      const int ln = static_cast<int>(i) + 1;
      const std::string_view line = lines_[i];
      const auto t = Tokens(line);
      // Only an 'end' in the first column closes the layer; an indented one is read as map
      // characters. Any other line, blank ones included, takes up one map row.
      if (t.size() == 1 && t[0].text == "end" && t[0].col == 1) return i;
      if (row >= kRows) {
        Error(ln, 1, "layer runs past the bottom of the map (row 127)");
        // Reading goes on past the bottom row so that the layer's 'end' is still found and the
        // directives after it are parsed normally.
        ++row;
        continue;
      }
      // Works on the raw line, not on tokens, because a character's position is its column: with
      // origin column 10, the third character lands in column 12. A tab counts as one column, and
      // slashes are not a comment here.
      for (size_t k = 0; k < line.size() && !ErrorsFull(); ++k) {
        const unsigned char ch = static_cast<unsigned char>(line[k]);
        // A blank leaves the cell as it is, so a later layer can add to a map drawn by an earlier
        // one.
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

  // Merges one character into the cell. Layers may overlap as long as they agree: giving a cell
  // the same value twice is accepted, a different one is an error. On a clash the grids keep the
  // first value, while edges_ and links_ take the newer one.
  void Place(int ln, int scol, int row, int col, const LegendEntry& e) {
    const size_t cell = static_cast<size_t>(kCols * row + col);
    if (e.edge >= 0) {
      if (edges_[cell] >= 0 && edges_[cell] != e.edge)
        Error(ln, scol, "cell already has edge " + std::to_string(edges_[cell]));
      edges_[cell] = e.edge;
      edge_from_[cell] = {ln, scol};
    }
    if (e.link != 0) {
      if (links_[cell] != 0 && links_[cell] != e.link)
        Error(ln, scol, "cell already has link " + std::to_string(links_[cell]));
      links_[cell] = e.link;
    }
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
      // The source place is written only with the first value, so a clash message points to where
      // the cell was first filled.
      if (have == 0) {
        have = v;
        from = {ln, scol};
      }
    }
  }

  // Turns a stored value back into its code. It fits the attr, pickup and object layers, which are
  // stored through EncodeCellCode; tiles and anim types are stored as value plus one. Zero is
  // answered first because it means an empty cell.
  int Code(int layer, int row, int col) const {
    const int v = grid_[static_cast<size_t>(layer)][static_cast<size_t>(kCols * row + col)];
    return v == 0 ? 0 : CellCodeTransform(v);
  }
  const CellOrigin& From(int layer, int row, int col) const {
    return origin_[static_cast<size_t>(layer)][static_cast<size_t>(kCols * row + col)];
  }

  // An edge-aware material's cell takes the tile of its material whose edges
  // are drawn on the sides without the same material: base + 1 (up) + 2
  // (right) + 4 (down) + 8 (left) for each side that has it. Beyond the map
  // counts as the same material.
  void PlaceEdges() {
    // Compares materials in edges_, not tiles in the grid, so tiles already written by this pass
    // cannot change the result for their neighbours.
    auto same = [&](int r, int c, int base) {
      if (r < 0 || r >= kRows || c < 0 || c >= kCols) return true;
      return edges_[static_cast<size_t>(kCols * r + c)] == base;
    };
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        const size_t i = static_cast<size_t>(kCols * r + c);
        const int base = edges_[i];
        if (base < 0) continue;
        if (grid_[BlockLayer][i] != 0) {
          Error(edge_from_[i].line, edge_from_[i].col,
                "cell already has a tile from line " + std::to_string(origin_[BlockLayer][i].line) +
                    " column " + std::to_string(origin_[BlockLayer][i].col));
          continue;
        }
        // With base 40 and the same material only above and to the left, the mask is 1 + 8 = 9,
        // which picks tile 49, stored as 50.
        const int mask = (same(r - 1, c, base) ? 1 : 0) | (same(r, c + 1, base) ? 2 : 0) |
                         (same(r + 1, c, base) ? 4 : 0) | (same(r, c - 1, base) ? 8 : 0);
        grid_[BlockLayer][i] = base + mask + 1;
        origin_[BlockLayer][i] = edge_from_[i];
      }
  }

  // Edge tiles are placed first because the filled area used by the ball check counts them. The
  // counts of start, exit and animated cells apply to both sets, the play checks to football
  // alone.
  void Validate() {
    PlaceEdges();
    // Exactly one start cell; at most one exit cell.
    int starts = 0, exits = 0, anims = 0;
    levelcheck::Cell start, exit;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        const int a = Code(AttrLayer, r, c);
        // The counter rises only on start cells. The first one falls through to the branch that
        // remembers it, and later ones are reported against it.
        if (a == AttrPlayerStart && ++starts > 1) {
          Error(From(AttrLayer, r, c).line, From(AttrLayer, r, c).col,
                "a second start cell (the first is on line " +
                    std::to_string(From(AttrLayer, start.row, start.col).line) +
                    "); a level has exactly one");
        } else if (a == AttrPlayerStart) {
          start = {r, c};
        }
        if (a == AttrExit && ++exits > 1) {
          Error(From(AttrLayer, r, c).line, From(AttrLayer, r, c).col,
                "a second exit cell (the first is on line " +
                    std::to_string(From(AttrLayer, exit.row, exit.col).line) +
                    "); the exit opens at one place");
        } else if (a == AttrExit) {
          exit = {r, c};
        }
        // Testing for equality reports the excess once, at the first animated cell over the limit,
        // not at the ones after it.
        if (grid_[AnimLayer][static_cast<size_t>(kCols * r + c)] != 0 &&
            ++anims == kMaxAnimCells + 1)
          Error(From(AnimLayer, r, c).line, From(AnimLayer, r, c).col,
                "more than 4096 animated cells");
      }
    }
    const int layer_line = layers_seen_ ? first_row_line_ - 1 : 1;
    if (starts == 0) Error(layer_line, 1, "no start cell: give one cell attr=start");
    // The route checks begin from one start cell, so they are skipped when there is none or more
    // than one.
    if (out_.set != LevelSet::Football || starts != 1) return;
    if (exits == 0) {
      Error(layer_line, 1, "a football level needs an exit cell: give one cell attr=exit");
      return;
    }
    CheckFootballPlay(start, exit);
  }

  // The rows and columns any layer gave a value.
  levelcheck::Area FilledArea() const {
    // Begins inverted, so the first filled cell sets all four bounds. Links alone do not count as
    // filled.
    levelcheck::Area a{kRows, kCols, -1, -1};
    for (int layer = 0; layer < kLayerCount; ++layer)
      for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
          if (grid_[static_cast<size_t>(layer)][static_cast<size_t>(kCols * r + c)] == 0) continue;
          a.row0 = std::min(a.row0, r), a.col0 = std::min(a.col0, c);
          a.row1 = std::max(a.row1, r), a.col1 = std::max(a.col1, c);
        }
    return a;
  }

  // The source place of a map cell (the first layer's line and column), for
  // cells no layer gave a value.
  CellOrigin SourceOf(levelcheck::Cell at) const {
    const int line = first_row_line_ + at.row - origin_row_;
    if (at.row < origin_row_ || at.col < origin_col_ || line < 1) return {set_line_, 1};
    return {line, at.col - origin_col_ + 1};
  }
  std::string Where(levelcheck::Cell at) const {
    const CellOrigin o = SourceOf(at);
    return "map row " + std::to_string(at.row) + " column " + std::to_string(at.col) + " (line " +
           std::to_string(o.line) + " column " + std::to_string(o.col) + ")";
  }

  // The cells as the loaded level holds them once its goal mouths have made
  // their back columns solid.
  levelcheck::PlayCells PlayCellsOf(std::vector<levelcheck::Cell>& mouths,
                                    levelcheck::Cell& first_goal) const {
    levelcheck::PlayCells cells;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        const size_t i = levelcheck::PlayCells::Index(r, c);
        int a = Code(AttrLayer, r, c);
        // Start and exit only mark a place, so the ball and hero checks see these cells as empty.
        if (a == AttrPlayerStart || a == AttrExit) a = AttrEmpty;
        if (a == AttrSolidSeeThru) a = AttrSolid;
        cells.attr[i] = static_cast<uint8_t>(a);
        const int anim = grid_[AnimLayer][i];
        cells.water[i] = anim != 0 && AnimTypeWater(AnimTypeOf(anim));
        cells.link[i] = links_[i];
      }
    // A second pass, because the solid back columns must overwrite attributes that the first pass
    // has already copied.
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        const int o = Code(ObjectLayer, r, c);
        if (o != 127 && o != 128) continue;
        if (!first_goal.valid()) first_goal = {r, c};
        const bool left_facing = o == 127;  // the mouth opens to the left, its back to the right
        // For code 127 in column 100 the mouth is column 100 and the back 101; for code 128 the
        // mouth is column 99 and the back 98. Near the sides of the map these can fall outside,
        // hence the tests below.
        const int back = left_facing ? c + 1 : c - 2, mouth = left_facing ? c : c - 1;
        // The mouth covers the three rows below the object's own cell; rows beyond the bottom of
        // the map are left out.
        for (int k = 1; k <= 3; ++k) {
          if (r + k >= kRows) continue;
          if (back >= 0 && back < kCols)
            cells.attr[levelcheck::PlayCells::Index(r + k, back)] = AttrSolid;
          if (mouth >= 0) mouths.push_back({r + k, mouth});
        }
      }
    return cells;
  }

  // The ball appears 50 px right of and 50 px above the start cell's corner
  // and must be able to travel into a goal mouth without leaving the level;
  // the hero must be able to get from the start to the exit.
  void CheckFootballPlay(levelcheck::Cell start, levelcheck::Cell exit) {
    std::vector<levelcheck::Cell> mouths;
    levelcheck::Cell goal;
    const levelcheck::PlayCells cells = PlayCellsOf(mouths, goal);
    const CellOrigin& at_start = From(AttrLayer, start.row, start.col);
    if (!goal.valid()) {
      Error(set_line_, 1,
            "a football level needs a goal mouth (object=GoalEnemy, code 127 or 128)");
      return;
    }
    // With 32-pixel cells, a start at row 10, column 5 gives x 210 and y 270, which is row 8,
    // column 6. Starts in the top two rows give a negative y and are held at row 0; the last
    // column is held the same way.
    const int bx = start.col * kCellSize + 50, by = start.row * kCellSize - 50;
    const levelcheck::Cell ball{by < 0 ? 0 : by / kCellSize, std::min(bx / kCellSize, kCols - 1)};
    const int a = cells.attr[levelcheck::PlayCells::Index(ball.row, ball.col)];
    if (a == AttrSolid || a == AttrPlatform || a == AttrPlayerSolid) {
      Error(at_start.line, at_start.col,
            "the ball starts inside a solid cell (one cell right of and two above the start)");
      return;
    }
    const levelcheck::BallRoute route =
        levelcheck::CheckBallRoute(cells, ball, mouths, FilledArea());
    // An open level and an unreachable goal are separate faults, so both can be reported from the
    // one route search.
    if (route.escape.valid()) {
      const CellOrigin o = SourceOf(route.escape);
      Error(o.line, o.col,
            "the play area is open: the ball can get out of the level at " + Where(route.escape) +
                " and on to the map's edge; close the level in with solid cells");
    }
    if (!route.reaches_goal) {
      const CellOrigin& at = From(ObjectLayer, goal.row, goal.col);
      Error(at.line, at.col, "the ball cannot reach any goal mouth from its start");
    }
    const levelcheck::HeroReach reach = levelcheck::CheckHeroReach(cells, start, exit);
    if (!reach.reaches_exit) {
      const CellOrigin& at = From(AttrLayer, exit.row, exit.col);
      Error(at.line, at.col,
            "the hero cannot reach the exit from the start; the nearest it gets is " +
                (reach.nearest.valid() ? Where(reach.nearest) : std::string("its start")) +
                " (mark a lift or spring ride with link=N at both ends)");
      // Pickups are not checked when the exit is out of reach, because the broken route is the
      // thing to mend first.
      return;
    }
    // A pickup out of the hero's reach keeps its set from being taken whole.
    std::vector<levelcheck::Cell> pickups;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
        if (Code(PickupLayer, r, c) != 0) pickups.push_back({r, c});
    for (const levelcheck::Cell& p : levelcheck::UnreachedCells(cells, start, pickups)) {
      const CellOrigin& at = From(PickupLayer, p.row, p.col);
      // Goes to the warnings, which do not stop the bytes from being written.
      out_.warnings.push_back({at.line, at.col,
                               "the hero cannot reach this pickup (map row " +
                                   std::to_string(p.row) + " column " + std::to_string(p.col) +
                                   "); its set can never be taken whole"});
    }
  }

  // With any error recorded, the result carries the messages and no bytes are built.
  CompiledLevel Finish() {
    if (!out_.errors.empty()) return std::move(out_);
    out_.bytes.assign(static_cast<size_t>(kFileBytes), 0);
    for (int layer = 0; layer < kLayerCount; ++layer)
      for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
          const int v = grid_[static_cast<size_t>(layer)][static_cast<size_t>(kCols * r + c)];
          const size_t at = static_cast<size_t>(CellOffset(layer, r, c));
          // The low byte comes first: a stored value of 300 is written as 44, then 1.
          out_.bytes[at] = static_cast<uint8_t>(v & 255);
          out_.bytes[at + 1] = static_cast<uint8_t>((v >> 8) & 255);
        }
    return std::move(out_);
  }

  CompileOptions options_;
  CompiledLevel out_;
  // Views into the text given to Run, which must outlive the parse.
  std::vector<std::string_view> lines_;
  std::array<std::optional<LegendEntry>, 128> legend_{};
  // One vector per layer, row by row, indexed kCols * row + col; 0 is an empty cell.
  std::array<std::vector<int>, kLayerCount> grid_ = MakeGrids<int>();
  // Meaningful only where grid_ holds a value at the same index.
  std::array<std::vector<CellOrigin>, kLayerCount> origin_ = MakeGrids<CellOrigin>();
  std::vector<int> links_ = std::vector<int>(static_cast<size_t>(kRows * kCols), 0);
  // Uses -1 for no material, because 0 is a valid first tile.
  std::vector<int> edges_ = std::vector<int>(static_cast<size_t>(kRows * kCols), -1);
  std::vector<CellOrigin> edge_from_ = std::vector<CellOrigin>(static_cast<size_t>(kRows * kCols));
  int set_line_ = 0, level_line_ = 0;
  int first_row_line_ = 1;  // the line of the first layer's first row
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

namespace {
// Gives the file:line:column form, for example "a.txt:12:5: error: ..." with the message at the
// end.
std::string FormatLevelLine(std::string_view file, const LevelError& e, const char* kind) {
  return std::string(file) + ":" + std::to_string(e.line) + ":" + std::to_string(e.col) + ": " +
         kind + ": " + e.message;
}
}  // namespace

std::string FormatLevelError(std::string_view file, const LevelError& e) {
  return FormatLevelLine(file, e, "error");
}

std::string FormatLevelWarning(std::string_view file, const LevelError& e) {
  return FormatLevelLine(file, e, "warning");
}

// Takes the name from the functions in level_names.h, so writer and loader agree. Football level
// 12 gives "RORAD/munged_OxaWorld2_02.dat" and main level 23 gives "M3_03.d".
std::string LevelOutputName(LevelSet set, int level) {
  std::string name =
      set == LevelSet::Football ? levelnames::OxaName(level) : levelnames::MainSetFileName(level);
  // The table's backslashes become forward slashes, which work as path separators on Windows and
  // elsewhere.
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  return name;
}
