#pragma once
// A test world: the recording renderer, no sound, the virtual clock, a fixed
// seed, scripted input and temporary data and save folders.

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/video/recording_renderer.h"

namespace testing_support {

class Harness {
 public:
  Harness();
  ~Harness();

  rt::World& world() { return world_; }
  rt::RecordingRenderer& renderer() { return renderer_; }
  rt::VirtualClock& clock() { return clock_; }
  const std::string& data_dir() const { return data_dir_; }
  const std::string& save_dir() const { return save_dir_; }

  // Runs n steps with the given input (the same snapshot each step).
  void Run(int n = 1);
  void Run(int n, const rt::InputSnapshot& input);
  // Steps once per scripted snapshot.
  void Run(const std::vector<rt::InputSnapshot>& script);

  const std::vector<std::string>& Log() const;
  bool Logged(const std::string& line) const;
  void WriteDataFile(const std::string& name, const std::string& contents);
  void WriteSaveFile(const std::string& name, const std::string& contents);

 private:
  std::filesystem::path root_;
  std::string data_dir_, save_dir_;
  rt::VirtualClock clock_;
  rt::RecordingRenderer renderer_;
  rt::World world_;
};

// A whole file as text; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace testing_support
