/*
 * Gives a test its own runtime by pointing the runtime's shared world, renderer, clock and folder
 * settings at things the harness holds, then stepping that world. Because the settings are shared,
 * two harnesses must not live at once: the later one takes them over, and the first to die sets
 * the pointers to null for both. The Run overloads differ only in where a step's input comes from,
 * and the log checks read the lines captured since construction.
 */
#include "harness/harness.h"

#include <algorithm>
#include <fstream>

#include "game/seams.h"
#include "runtime/core/kind_lookup.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/video/image_slots.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/reset.h"

namespace testing_support {

namespace {
// mkdtemp replaces the six X's inside tmpl itself, so tmpl then names the new folder.
std::filesystem::path MakeTempRoot() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return std::filesystem::temp_directory_path();
  return tmpl;
}
}  // namespace

Harness::Harness() : root_(MakeTempRoot()) {
  data_dir_ = (root_ / "data").string();
  save_dir_ = (root_ / "save").string();
  std::filesystem::create_directories(data_dir_);
  std::filesystem::create_directories(save_dir_);
  rt::SetDataDir(data_dir_);
  rt::SetSaveDir(save_dir_);
  rt::SetClock(&clock_);
  RegisterGameData();
  rt::Images().Reset();
  rt::SetRenderer(&renderer_);
  rt::SetWorld(&world_);
  rt::SetPlatform(rt::PlatformLinux);
  rt::SetDisplay({1920, 1080});
  rt::SetInput({});
  rt::Rng().Seed(12345);
  rt::ClearQuit();
  rt::SetUrlRecording(true);  // no test opens a browser
  rt::ClearOpenedUrls();
  rt::LogToStderr(false);
  rt::LogCaptureStart();
  rt::SetSystemLanguage("en");
  ResetGameStateForTests();
  // Leaves the hooks empty: a test that needs the game's wiring calls InstallSeams or sets single
  // hooks itself.
  ResetSeams();
  rt::ResetKindLookupLog();
}

Harness::~Harness() {
  // Instances end first, while the world, renderer and clock are still installed for code that
  // runs as they end.
  world_.EndAllInstances();
  rt::SetWorld(nullptr);
  rt::SetRenderer(nullptr);
  rt::SetClock(nullptr);
  rt::LogCaptureStop();
  rt::LogToStderr(true);
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void Harness::Run(int n) {
  for (int i = 0; i < n; ++i) world_.RunStep();
}

// No empty snapshot is put back after the last step, and Run(n) sets no input of its own.
void Harness::Run(int n, const rt::InputSnapshot& input) {
  for (int i = 0; i < n; ++i) {
    rt::SetInput(input);
    world_.RunStep();
  }
}

void Harness::Run(const std::vector<rt::InputSnapshot>& script) {
  for (const auto& s : script) {
    rt::SetInput(s);
    world_.RunStep();
  }
}

const std::vector<std::string>& Harness::Log() const { return rt::LogCaptured(); }

// Matches a whole captured line, not a part of one.
bool Harness::Logged(const std::string& line) const {
  const auto& l = rt::LogCaptured();
  return std::find(l.begin(), l.end(), line) != l.end();
}

void Harness::WriteDataFile(const std::string& name, const std::string& contents) {
  const auto path = std::filesystem::path(data_dir_) / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

void Harness::WriteSaveFile(const std::string& name, const std::string& contents) {
  const auto path = std::filesystem::path(save_dir_) / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
