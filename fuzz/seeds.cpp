// Makes the seed corpus of each fuzz target from the project's own files:
// the level sources and the levels compiled from them, saved files as the
// game writes them, the language files, crops of the painted images, a few
// sprites of the atlas index, small fonts cut from the packaged ones, cuts of
// the synthesised sounds, the first pages of music tracks, and leaderboard
// answers.
//
//   velmora_fuzz_seeds DATA_DIR ASSETS_DIR OUT_DIR
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "levelmap/cell_code.h"
#include "levelmap/level_source.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/video/image_slots.h"
#include "state/global_state.h"
#include "state/saves.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Set once in main before the makers run, as Put and the scratch directory in Saves both hang
// below it.
fs::path g_out;
// Counts calls of Put, so a name written twice counts twice; main exits with 1 if it stays zero.
int g_count = 0;

// Each target gets its own directory with one file a seed. A repeated name within a target
// replaces the earlier file.
void Put(const std::string& target, const std::string& name, const Bytes& bytes) {
  const fs::path dir = g_out / target;
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ++g_count;
}

// Goes through the byte version, so the text is written in binary mode with no newline
// translation.
void Put(const std::string& target, const std::string& name, const std::string& text) {
  Put(target, name, Bytes(text.begin(), text.end()));
}

// A file that can't be read comes back empty, just like a file of no bytes; callers test the size
// where it matters.
Bytes Read(const fs::path& p) {
  auto b = rt::ReadFileBytes(p.string());
  return b ? *b : Bytes();
}

// --- levels ----------------------------------------------------------------

// A compiled level as the level-file target's runs (see its header), cut at
// a size libFuzzer mutates quickly.
Bytes LevelRuns(const Bytes& file, bool main_set, int level) {
  // Tested only before a run starts, so the last run may pass it by up to 4 + 2 * 255 = 514 bytes,
  // less one.
  constexpr size_t kMaxSeed = 24 * 1024;
  Bytes out;
  // The low five bits hold the level less one and bit 5 the set: level 3 of the main set gives 2 |
  // 0x20 = 0x22.
  out.push_back(static_cast<uint8_t>(((level - 1) & 0x1F) | (main_set ? 0x20 : 0)));
  for (int layer = 0; layer < levelfile::kLayerCount; ++layer) {
    const size_t base = size_t(levelfile::LayerOffset(layer));
    size_t cell = 0;
    const size_t cells = size_t(levelfile::kRows) * levelfile::kCols;
    while (cell < cells && out.size() < kMaxSeed) {
      // Cells are 16-bit, low byte first. The indexing relies on the caller having checked the
      // size of the file.
      auto value = [&](size_t c) { return file[base + 2 * c] | file[base + 2 * c + 1] << 8; };
      // Empty cells write nothing; the start cell stored with each run accounts for the gap.
      if (value(cell) == 0) {
        ++cell;
        continue;
      }
      // The length has to fit one byte, so a longer stretch is split: 300 filled cells from cell 0
      // become 255 at cell 0 and 45 at cell 255.
      size_t n = 0;
      while (cell + n < cells && n < 255 && value(cell + n) != 0) ++n;
      out.push_back(static_cast<uint8_t>(layer));
      // The start cell goes low byte first: cell 300 is written as 44, 1.
      out.push_back(static_cast<uint8_t>(cell & 255));
      out.push_back(static_cast<uint8_t>(cell >> 8));
      out.push_back(static_cast<uint8_t>(n));
      for (size_t k = 0; k < n; ++k) {
        out.push_back(file[base + 2 * (cell + k)]);
        out.push_back(file[base + 2 * (cell + k) + 1]);
      }
      // The cell at the start is known to be filled, so n is at least 1 and the loop moves on.
      cell += n;
    }
  }
  return out;
}

// The source is written as a seed even when its compiled level is absent or of the wrong size;
// only the second seed depends on that.
void Levels(const fs::path& data, const fs::path& assets) {
  for (const auto& e : fs::directory_iterator(assets / "levels")) {
    if (e.path().extension() != ".lvl") continue;
    const Bytes src = Read(e.path());
    Put("level_source", e.path().filename().string(), src);
    const std::string stem = e.path().stem().string();  // football_NN or main_NN
    const bool main_set = stem.rfind("main_", 0) == 0;
    // Reads the digits after the first underscore, so main_07 gives 7. With no underscore, npos +
    // 1 wraps to 0 and the stem is read from its start.
    const int level = std::atoi(stem.c_str() + stem.find('_') + 1);
    const Bytes file =
        Read(data / LevelOutputName(main_set ? LevelSet::Main : LevelSet::Football, level));
    // LevelRuns indexes every layer without checks of its own, so only a file of the full size may
    // reach it.
    if (file.size() == size_t(levelfile::kFileBytes))
      Put("level_file", stem, LevelRuns(file, main_set, level));
  }
}

// --- saves, language, services ---------------------------------------------

void Saves() {
  // The game's own writer makes these files, so the seeds have its exact layout. The save
  // directory and the global state are changed for the rest of the process.
  const fs::path dir = g_out / "save-scratch";
  fs::create_directories(dir);
  rt::SetSaveDir(dir.string());
  GlobalState& g = G();
  g.OXALUNE_DLC = 1;
  // Values differ from slot to slot, so the files hold both set and unset flags: slot 3 gets 3750,
  // 1 and true, slot 4 gets 5000, 0 and false.
  for (int n = 0; n <= 50; ++n) {
    g.LevelHighScores[size_t(n)] = n * 1250;
    g.MolluskList[size_t(n)] = n % 2;
    g.OxaList[size_t(n)] = n % 3 == 0;
  }
  for (int n = 0; n <= 20; ++n) g.OxaHighScores[size_t(n)] = n * 777.5;
  WriteINIFile();
  for (const char* f : {"GameData.ini", "Mollusks.ini", "Balls.ini", "Options.ini", "OxaData2.ini"})
    Put("ini", f, Read(dir / f));
  // The scratch directory lies inside the output, where it would otherwise remain beside the
  // target directories.
  fs::remove_all(dir);
}

// Looks at the top level of the data directory only, not below it.
void Language(const fs::path& data) {
  for (const auto& e : fs::directory_iterator(data))
    if (e.path().extension() == ".txt")
      Put("language", e.path().filename().string(), Read(e.path()));
}

void Services() {
  // The first entry has its score and rank as numbers, the second as strings, so the seeds show
  // both forms.
  nlohmann::json list = {{"entries",
                          {{{"name", "Player"}, {"score", 15400}, {"rank", 1}},
                           {{"name", "Dino"}, {"score", "9100"}, {"rank", "2"}}}}};
  const std::string entries = list.dump();
  Put("service_json", "entries", entries);
  // Here the entries are a string holding JSON, not a nested object, so a reader has to parse
  // twice.
  Put("service_json", "answer", nlohmann::json({{"id", 1}, {"entries", entries}}).dump());
  Put("service_json", "answer_local", nlohmann::json({{"id", 2}, {"entries", entries}}).dump());
}

// --- images and the atlas ------------------------------------------------------

void WritePng(const std::string& name, int w, int h, int comp, const Bytes& px) {
  Bytes png;
  // stb hands over the PNG in pieces through a plain C callback, so the lambda captures nothing
  // and the buffer travels as the context pointer.
  auto sink = [](void* to, void* data, int size) {
    auto* out = static_cast<Bytes*>(to);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  // The row stride is w * comp, so the pixels must be packed without padding.
  if (stbi_write_png_to_func(sink, &png, w, h, comp, px.data(), w * comp)) Put("png", name, png);
}

void Images(const fs::path& data) {
  const char* files[] = {"images/panel.png", "images/tally_pattern.png", "anim_tiles.png",
                         "world1_tiles.png"};
  int n = 0;
  for (const char* f : files) {
    int w = 0, h = 0;
    Bytes rgba;
    // A skipped image doesn't advance n, so crop numbers follow the images that loaded, not their
    // places in the list.
    if (!rt::LoadPng((data / f).string(), w, h, rgba)) continue;
    // A 16 x 16 crop from the middle in one, two, three and four channels.
    const int cw = std::min(16, w), ch = std::min(16, h), x0 = (w - cw) / 2, y0 = (h - ch) / 2;
    for (int comp : {1, 2, 3, 4}) {
      Bytes px;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
          // The loaded pixels are four bytes each. In a 64 x 64 image the crop starts at (24, 24),
          // which is byte (24 * 64 + 24) * 4 = 6240.
          const uint8_t* p = &rgba[(size_t(y0 + y) * size_t(w) + size_t(x0 + x)) * 4];
          // Green stands in for grey here and in the two-channel crop, which adds alpha.
          if (comp == 1) px.push_back(p[1]);
          if (comp == 2) px.insert(px.end(), {p[1], p[3]});
          if (comp == 3) px.insert(px.end(), {p[0], p[1], p[2]});
          if (comp == 4) px.insert(px.end(), p, p + 4);
        }
      WritePng("crop" + std::to_string(n) + "_" + std::to_string(comp) + ".png", cw, ch, comp, px);
    }
    ++n;
  }
}

void AtlasIndex(const fs::path& data) {
  const Bytes b = Read(data / "sprites/atlas.json");
  // Parsing runs with exceptions off, so a missing or broken index yields a discarded value and no
  // seed rather than ending the program.
  auto j = nlohmann::json::parse(b.begin(), b.end(), nullptr, false);
  if (j.is_discarded() || !j.contains("sprites")) return;
  // The whole index is large; a few sprites keep its shape.
  nlohmann::json few = j;
  // Only the sprite list is emptied; the other top-level keys of the index stay as they were.
  few["sprites"] = nlohmann::json::object();
  int kept = 0;
  for (const auto& [name, frames] : j["sprites"].items()) {
    few["sprites"][name] = frames;
    if (++kept == 6) break;
  }
  Put("atlas", "atlas_few.json", few.dump(1));
}

// --- fonts -----------------------------------------------------------------------

uint16_t Be16(const Bytes& b, size_t at) { return uint16_t(b[at] << 8 | b[at + 1]); }
// TrueType numbers are big-endian. The top bytes are widened before the shift so that a high bit
// can't overflow an int.
uint32_t Be32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
// Keeps the low 16 bits only, which the callers below rely on for values taken modulo 65536.
void Add16(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v >> 8), uint8_t(v)}); }
void Add32(Bytes& b, uint32_t v) {
  b.insert(b.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}
void Set16(Bytes& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v >> 8);
  b[at + 1] = uint8_t(v);
}

// A small TrueType font holding the glyphs of a few characters of a packaged
// font (composite glyphs with their parts), with a basic and a full-range
// character map. The packaged fonts are trusted here; they are the game's.
Bytes SubsetFont(const Bytes& font, const std::vector<uint32_t>& chars) {
  // The directory follows a 12-byte header in records of 16 bytes: tag, checksum, offset, length.
  // Offsets count from the start of the font.
  std::map<std::string, std::pair<size_t, size_t>> tables;
  for (size_t i = 0, n = Be16(font, 4); i < n; ++i) {
    const size_t rec = 12 + 16 * i;
    tables[std::string(font.begin() + long(rec), font.begin() + long(rec) + 4)] = {
        Be32(font, rec + 8), Be32(font, rec + 12)};
  }
  const size_t head = tables["head"].first, head_len = tables["head"].second;
  const size_t loca = tables["loca"].first, glyf = tables["glyf"].first;
  const size_t hmtx = tables["hmtx"].first, cmap = tables["cmap"].first;
  const size_t hhea = tables["hhea"].first, hhea_len = tables["hhea"].second;
  const size_t maxp = tables["maxp"].first, maxp_len = tables["maxp"].second;
  // With the short form, loca stores half of each offset in 16 bits, hence the doubling in record.
  const bool long_loca = Be16(font, head + 50) == 1;
  const int hmetrics = Be16(font, hhea + 34);
  // A glyph runs from its own loca entry to the next one. Equal entries mean a glyph with no
  // outline, such as a space, and give an empty result.
  auto record = [&](int g) {
    const size_t a =
        long_loca ? Be32(font, loca + 4 * size_t(g)) : Be16(font, loca + 2 * size_t(g)) * 2u;
    const size_t b = long_loca ? Be32(font, loca + 4 * size_t(g) + 4)
                               : Be16(font, loca + 2 * size_t(g) + 2) * 2u;
    return Bytes(font.begin() + long(glyf + a), font.begin() + long(glyf + b));
  };
  // The format-4 map of the source font, searched plainly.
  auto glyph_of = [&](uint32_t c) -> int {
    for (size_t i = 0, n = Be16(font, cmap + 2); i < n; ++i) {
      const size_t sub = cmap + Be32(font, cmap + 4 + 8 * i + 4);
      if (Be16(font, sub) != 4) continue;
      // The field holds twice the segment count. The arrays of ends, starts, deltas and range
      // offsets follow, with two spare bytes after the ends.
      const size_t segs = Be16(font, sub + 6) / 2;
      for (size_t s = 0; s < segs; ++s) {
        const uint32_t end = Be16(font, sub + 14 + 2 * s);
        const uint32_t start = Be16(font, sub + 16 + 2 * segs + 2 * s);
        if (c < start || c > end) continue;
        const uint16_t delta = Be16(font, sub + 16 + 4 * segs + 2 * s);
        const size_t ro_at = sub + 16 + 6 * segs + 2 * s;
        const uint16_t ro = Be16(font, ro_at);
        // Without a range offset the glyph is the character plus delta, modulo 65536.
        if (ro == 0) return (c + delta) & 0xFFFF;
        // The range offset counts from the place where it is itself stored, not from the start of
        // the table.
        const uint16_t g = Be16(font, ro_at + ro + 2 * (c - start));
        // A stored zero means no glyph, so delta must not be added to it.
        return g ? (g + delta) & 0xFFFF : 0;
      }
    }
    return 0;
  };
  // The glyphs kept: .notdef, each character's, and the parts of composites.
  std::vector<int> keep = {0};
  for (uint32_t c : chars)
    if (std::find(keep.begin(), keep.end(), glyph_of(c)) == keep.end()) keep.push_back(glyph_of(c));
  // Goes by index because keep grows inside the loop; this way the parts of parts are reached too.
  for (size_t i = 0; i < keep.size(); ++i) {
    const Bytes r = record(keep[i]);
    // A glyph starts with a 10-byte header, and a negative contour count marks a composite.
    if (r.size() < 10 || int16_t(Be16(r, 0)) >= 0) continue;
    size_t p = 10;
    // Bit 0x20 says another part follows; starting with it set lets the first part in.
    for (uint16_t flags = 0x20; flags & 0x20;) {
      flags = Be16(r, p);
      const int part = Be16(r, p + 2);
      if (std::find(keep.begin(), keep.end(), part) == keep.end()) keep.push_back(part);
      // Skips flags and glyph number (4 bytes), the arguments (4 or 2) and an optional transform
      // (2, 4 or 8). Flags 0x29 give 4 + 4 + 2 = 10.
      p += 4 + ((flags & 1) ? 4 : 2) +
           ((flags & 8)      ? 2
            : (flags & 0x40) ? 4
            : (flags & 0x80) ? 8
                             : 0);
    }
  }
  // The new number of a glyph is its place in keep, so .notdef stays 0. With keep {0, 36, 74},
  // glyph 74 becomes 2.
  std::map<int, int> renumber;
  for (size_t i = 0; i < keep.size(); ++i) renumber.emplace(keep[i], int(i));

  Bytes new_glyf, new_loca, new_hmtx;
  for (int g : keep) {
    // Taken before the glyph is added, so it is the start; the entry added after the loop closes
    // the last glyph.
    Add32(new_loca, uint32_t(new_glyf.size()));
    Bytes r = record(g);
    if (r.size() >= 10 && int16_t(Be16(r, 0)) < 0) {
      size_t p = 10;
      for (uint16_t flags = 0x20; flags & 0x20;) {
        flags = Be16(r, p);
        // Parts still carry their old numbers. The walk above put each of them in keep, so each
        // has a new one.
        Set16(r, p + 2, uint32_t(renumber[Be16(r, p + 2)]));
        p += 4 + ((flags & 1) ? 4 : 2) +
             ((flags & 8)      ? 2
              : (flags & 0x40) ? 4
              : (flags & 0x80) ? 8
                               : 0);
      }
    }
    new_glyf.insert(new_glyf.end(), r.begin(), r.end());
    while (new_glyf.size() % 4) new_glyf.push_back(0);
    // Glyphs from hmetrics on share the last stored advance: with 100 metrics, glyph 150 uses
    // entry 99.
    const size_t m = size_t(std::min(g, hmetrics - 1));
    Add16(new_hmtx, Be16(font, hmtx + 4 * m));
    Add16(new_hmtx, g < hmetrics ? Be16(font, hmtx + 4 * m + 2) : 0);
  }
  Add32(new_loca, uint32_t(new_glyf.size()));

  // Character maps: format 4 with one segment a character, and format 12.
  std::vector<std::pair<uint32_t, int>> pairs;
  for (uint32_t c : chars) pairs.push_back({c, renumber[glyph_of(c)]});
  // Both map formats need their characters in rising order, and a character given twice must make
  // one segment only.
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  Bytes f4;
  // One more for the closing 0xFFFF segment that format 4 requires.
  const size_t segs = pairs.size() + 1;
  Add16(f4, 4);
  // 16 fixed bytes and four 16-bit arrays: five characters make six segments and 64 bytes.
  Add16(f4, uint32_t(16 + 8 * segs));
  Add16(f4, 0);
  Add16(f4, uint32_t(2 * segs));
  Add16(f4, 0), Add16(f4, 0), Add16(f4, 0);
  // The callers' characters are all below 0xFFFF, so they fit the 16-bit ends and starts.
  for (auto [c, g] : pairs) Add16(f4, c);
  Add16(f4, 0xFFFF);
  Add16(f4, 0);
  for (auto [c, g] : pairs) Add16(f4, c);
  Add16(f4, 0xFFFF);
  // Delta wraps: 'A' (65) as glyph 1 stores 65472, and 65 + 65472 = 65537 comes back to 1.
  for (auto [c, g] : pairs) Add16(f4, uint32_t(g - int(c)) & 0xFFFF);
  // 0xFFFF plus 1 wraps to 0, the missing glyph.
  Add16(f4, 1);
  for (size_t i = 0; i < segs; ++i) Add16(f4, 0);
  Bytes f12;
  Add16(f12, 12), Add16(f12, 0);
  Add32(f12, uint32_t(16 + 12 * pairs.size()));
  Add32(f12, 0);
  Add32(f12, uint32_t(pairs.size()));
  // Each group is a single character, so its start and end are equal.
  for (auto [c, g] : pairs) Add32(f12, c), Add32(f12, c), Add32(f12, uint32_t(g));
  Bytes new_cmap;
  Add16(new_cmap, 0), Add16(new_cmap, 2);
  // The first map begins after the 4-byte header and two 8-byte records, at 20; the second follows
  // directly behind it.
  Add16(new_cmap, 3), Add16(new_cmap, 1), Add32(new_cmap, 20);
  Add16(new_cmap, 3), Add16(new_cmap, 10), Add32(new_cmap, uint32_t(20 + f4.size()));
  new_cmap.insert(new_cmap.end(), f4.begin(), f4.end());
  new_cmap.insert(new_cmap.end(), f12.begin(), f12.end());

  Bytes new_head(font.begin() + long(head), font.begin() + long(head + head_len));
  // new_loca has 32-bit offsets whatever the source font used, so the format field has to say so.
  Set16(new_head, 50, 1);
  Bytes new_hhea(font.begin() + long(hhea), font.begin() + long(hhea + hhea_len));
  // new_hmtx has a full entry for each kept glyph, so the metric count equals the glyph count.
  Set16(new_hhea, 34, uint32_t(keep.size()));
  Bytes new_maxp(font.begin() + long(maxp),
                 font.begin() + long(maxp + std::min<size_t>(maxp_len, 32)));
  Set16(new_maxp, 4, uint32_t(keep.size()));

  // In tag order, as the table directory is meant to be sorted.
  const std::vector<std::pair<std::string, Bytes*>> out_tables = {
      {"cmap", &new_cmap}, {"glyf", &new_glyf}, {"head", &new_head}, {"hhea", &new_hhea},
      {"hmtx", &new_hmtx}, {"loca", &new_loca}, {"maxp", &new_maxp}};
  Bytes out;
  Add32(out, 0x00010000);
  Add16(out, uint32_t(out_tables.size()));
  // The search fields for seven tables: the largest power of two is 4, so 4 * 16 = 64, log2 of 4 =
  // 2, and 7 * 16 - 64 = 48.
  Add16(out, 64), Add16(out, 2), Add16(out, 48);
  size_t offset = 12 + 16 * out_tables.size();
  for (const auto& [tag, t] : out_tables) {
    out.insert(out.end(), tag.begin(), tag.end());
    Add32(out, 0);  // checksums are not read by the game
    Add32(out, uint32_t(offset));
    Add32(out, uint32_t(t->size()));
    // The record keeps the true length while the offset rounds up to four: 45 bytes take 48. The
    // writing loop below must pad the same way.
    offset += (t->size() + 3) / 4 * 4;
  }
  for (const auto& [tag, t] : out_tables) {
    out.insert(out.end(), t->begin(), t->end());
    while (out.size() % 4) out.push_back(0);
  }
  return out;
}

void Fonts(const fs::path& data) {
  const Bytes mono = Read(data / "fonts/DejaVuSansMono.ttf");
  if (!mono.empty()) {
    // Two Latin letters, the question mark, an accented e and a Cyrillic letter.
    Put("font", "latin.ttf", SubsetFont(mono, {'A', 'g', '?', 0xE9, 0x416}));
  }
  const Bytes hangul = Read(data / "fonts/NanumGothic.ttf");
  if (!hangul.empty()) Put("font", "hangul.ttf", SubsetFont(hangul, {0xD55C, 'B'}));
}

// --- sounds ----------------------------------------------------------------------

// The first frames of a synthesised sound as a small WAV of its own format,
// and the same as 8-bit stereo.
void Sounds(const fs::path& data) {
  int n = 0;
  for (const char* f : {"sound/SFX_Ball.wav", "sound/SFX_8BitCoin.wav"}) {
    const Bytes b = Read(data / f);
    // 44 bytes is the size of a plain PCM header, so the fixed reads below stay inside the file.
    if (b.size() < 44) continue;
    // The generated files are plain: fmt at 12, data after it.
    const size_t fmt_len = b[16] | b[17] << 8;
    // Where the data chunk begins: a 16-byte fmt puts it at 36, and its samples 8 bytes later at
    // 44.
    const size_t data_at = 20 + fmt_len;
    if (data_at + 8 > b.size()) continue;
    const uint16_t channels = uint16_t(b[22] | b[23] << 8);
    const uint32_t rate = b[24] | b[25] << 8 | b[26] << 16 | uint32_t(b[27]) << 24;
    std::vector<int16_t> samples;
    for (size_t i = data_at + 8; i + 1 < b.size() && samples.size() < 256; i += 2)
      samples.push_back(int16_t(b[i] | b[i + 1] << 8));
    auto wav = [&](uint16_t ch, uint16_t bits, const Bytes& pcm) {
      Bytes w = {'R', 'I', 'F', 'F'};
      auto le16 = [&](uint32_t v) { w.insert(w.end(), {uint8_t(v), uint8_t(v >> 8)}); };
      auto le32 = [&](uint32_t v) { le16(v & 0xFFFF), le16(v >> 16); };
      // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
      le32(uint32_t(36 + pcm.size()));
      w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
      le32(16), le16(1), le16(ch), le32(rate), le32(rate * ch * bits / 8), le16(ch * bits / 8);
      le16(bits);
      w.insert(w.end(), {'d', 'a', 't', 'a'});
      le32(uint32_t(pcm.size()));
      w.insert(w.end(), pcm.begin(), pcm.end());
      return w;
    };
    Bytes pcm16, pcm8;
    for (int16_t s : samples) {
      pcm16.insert(pcm16.end(), {uint8_t(s), uint8_t(uint16_t(s) >> 8)});
      // 8-bit WAV samples are unsigned with silence at 128: -32768 becomes 0 and 32767 becomes
      // 255.
      const uint8_t u = uint8_t((s >> 8) + 128);
      // Written twice, for left and right, so each source sample becomes one stereo frame.
      pcm8.insert(pcm8.end(), {u, u});
    }
    Put("wav", "cut" + std::to_string(n) + "_16.wav", wav(channels, 16, pcm16));
    Put("wav", "cut" + std::to_string(n) + "_8st.wav", wav(2, 8, pcm8));
    ++n;
  }
}

// The first pages of two music tracks, about 24 KiB each, the last page
// marked as the end of the stream (its checksum made again), so each seed is
// a short whole track.
uint32_t OggCrc(const uint8_t* p, size_t n) {
  // Ogg's checksum starts at zero, takes the high bit first and isn't inverted at the end, so
  // zlib's crc32 gives other values.
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= uint32_t(p[i]) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

void Music(const fs::path& data) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(data / "sound")) {
    // n counts tracks written, not files seen. The directory order is unspecified, so which two
    // are taken may differ between systems.
    if (e.path().extension() != ".ogg" || n == 2) continue;
    const Bytes b = Read(e.path());
    size_t at = 0, last = 0;
    while (at + 27 <= b.size() &&
           std::equal(b.begin() + long(at), b.begin() + long(at) + 4, "OggS")) {
      // The last of the 27 fixed header bytes is the number of segment lengths that follow.
      const size_t segments = b[at + 26];
      size_t end = at + 27 + segments;
      // A page is its header, the length table and the sum of the lengths: segments of 255 and 10
      // give 27 + 2 + 265 = 294 bytes.
      for (size_t k = 0; k < segments && at + 27 + k < b.size(); ++k) end += b[at + 27 + k];
      // A page running past the end of the file is left out, so the cut ends on a whole page.
      if (end > b.size()) break;
      last = at;
      at = end;
      // Tested after a page is taken, so the cut may go over the limit by part of a page.
      if (at >= 24 * 1024) break;
    }
    if (at == 0) continue;
    Bytes cut(b.begin(), b.begin() + long(at));
    cut[last + 5] |= 4;  // the end of the stream
    // The checksum is computed with its own field zeroed, so this must come before OggCrc. Earlier
    // pages are unchanged and keep theirs.
    std::fill(cut.begin() + long(last) + 22, cut.begin() + long(last) + 26, 0);
    const uint32_t crc = OggCrc(cut.data() + last, at - last);
    for (int k = 0; k < 4; ++k) cut[last + 22 + size_t(k)] = uint8_t(crc >> (8 * k));
    Put("ogg", e.path().filename().string(), cut);
    ++n;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: velmora_fuzz_seeds DATA_DIR ASSETS_DIR OUT_DIR\n");
    return 2;
  }
  rt::LogToStderr(false);
  const fs::path data = argv[1], assets = argv[2];
  g_out = argv[3];
  // Clears the whole output directory first, so seeds of an earlier run don't linger; OUT_DIR must
  // hold nothing worth keeping.
  fs::remove_all(g_out);
  fs::create_directories(g_out);
  Levels(data, assets);
  Saves();
  Language(data);
  Services();
  Images(data);
  AtlasIndex(data);
  Fonts(data);
  Sounds(data);
  Music(data);
  std::printf("fuzz seeds: %d files in %s\n", g_count, g_out.string().c_str());
  return g_count > 0 ? 0 : 1;
}
