#pragma once
// Hooks: how a lower folder calls up into a higher one. Each folder that
// needs them declares one struct of std::function members (StateHooks,
// LevelmapHooks, ...) in src/<folder>/hooks.h and reaches it as
// rt::Hooks<StateHooks>(). src/game/seams.cpp installs every hook in
// InstallSeams() and empties every struct in ResetSeams() (the test harness
// calls it). An empty hook does what its member's comment says (usually
// nothing).
namespace rt {

template <typename HookSet>
HookSet& Hooks() {
  static HookSet hooks;
  return hooks;
}

}  // namespace rt
