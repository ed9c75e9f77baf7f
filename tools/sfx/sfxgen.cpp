// Generates the sound-id header (sound_ids.h: Sfx::Coin and the rest) and the
// game's sound table from the sound manifest, so effects are played by name.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/gen_text.h"
#include "sound_manifest.h"

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora_sfxgen sounds.txt out_dir\n");
    return 2;
  }
  std::vector<sfx::SoundRow> rows;
  if (!sfx::ReadSounds(argv[1], rows)) return 1;
  const std::string out = argv[2];

  std::ostringstream h;
  h << "#pragma once\n// Generated from assets/sounds.txt by velmora_sfxgen. Do not edit.\n\n"
       "// Sound effect ids: PlaySFX(Sfx::Coin).\nnamespace Sfx {\n";
  for (const auto& r : rows) h << "inline constexpr int " << r.name << " = " << r.id << ";\n";
  h << "// Ids from here on have no sound.\ninline constexpr int kCount = " << rows.size()
    << ";\n}  // namespace Sfx\n";
  if (!gentext::WriteIfChanged(out + "/sound_ids.h", h.str(), "velmora_sfxgen")) return 1;

  const std::map<std::string, std::string> pitch = {
      {"one", "One"}, {"low", "Low"}, {"wide", "Wide"}, {"fireball", "Fireball"}};
  const std::map<std::string, std::string> pick = {
      {"one", "One"}, {"cycle", "Cycle"}, {"random", "Random"}};
  std::ostringstream c;
  c << "// Generated from assets/sounds.txt by velmora_sfxgen. Do not edit.\n"
       "#include \"sound_ids.h\"\n#include \"state/sound_table.h\"\n\nnamespace {\n\n";
  for (const auto& r : rows) {
    c << "constexpr const char* kSounds" << r.id << "[] = {";
    for (size_t i = 0; i < r.sounds.size(); ++i) c << (i ? ", " : "") << Quoted(r.sounds[i].file);
    c << "};\n";
  }
  c << "\nconstexpr SfxRow kRows[] = {\n";
  for (const auto& r : rows)
    c << "    {kSounds" << r.id << ", "
      << (r.female.file.empty() ? "nullptr" : Quoted(r.female.file))
      << ", SfxPick::" << pick.at(r.pick) << ", " << r.priority << ", "
      << (r.loop ? "true" : "false") << ", " << r.gain << ", SfxPitch::" << pitch.at(r.pitch)
      << ", " << r.spacing << "},  // " << r.name << "\n";
  c << "};\nstatic_assert(std::size(kRows) == Sfx::kCount);\n\n}  // namespace\n\n"
       "std::span<const SfxRow> SfxTable() { return kRows; }\n";
  if (!gentext::WriteIfChanged(out + "/game_sounds.cpp", c.str(), "velmora_sfxgen")) return 1;
  return 0;
}
