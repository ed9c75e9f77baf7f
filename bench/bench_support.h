#pragma once
// What the benchmarks share: the build's data folder, a hidden GL window,
// the levels the build ships, entering one of them, cases run once per
// shipped level, and the process's peak memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/world.h"
#include "runtime/video/gl_renderer.h"

namespace benchsupport {

// The data folder next to the benchmark program (the build's data).
std::string BuildDataDir();
// Points the data folder there.
void UseBuildData();
// A hidden window on the offscreen driver unless another is set; null when
// no OpenGL context can be made. Installs the game's data tables.
std::unique_ptr<rt::GlRenderer> OpenHiddenGl();
// For a case on the build's data with the GL backend installed: the hidden
// window, or null with the case skipped.
std::unique_ptr<rt::GlRenderer> StartGlCase(benchmark::State& state);

struct LevelRef {
  bool football = true;
  int level = 1;
  std::string Label() const;
};

// Every football (1-20) and main-set (1-50) level whose file is in the data
// folder, football first.
std::vector<LevelRef> ShippedLevels();
// Installs the game's rooms into the world (once per world), gives the
// global state its start-up defaults and enters the level.
void EnterLevel(rt::World& world, const LevelRef& level);

// A case that runs once per shipped level (football only when asked), named
// "<name>/<set>_<level>"; the benchmark program adds them at start.
using LevelCase = void (*)(benchmark::State&, const LevelRef&);
bool AddLevelCase(const char* name, LevelCase run, benchmark::TimeUnit unit, bool football_only);
void RegisterLevelCases();

// The process's peak resident memory so far, in MiB.
double PeakRssMiB();

}  // namespace benchsupport
