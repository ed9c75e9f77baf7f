#pragma once
// Rooms: a size, a view 0, placed instances and a creation script.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/instance.h"
#include "runtime/video/renderer.h"

namespace rt {

struct Placement {
  std::string kind;  // kind name, created through the registry
  double x = 0, y = 0;
  // Optional instance code, run after the instance's Create.
  std::function<void(Instance&)> init;
};

struct RoomDef {
  std::string name;
  int width = 1280, height = 720;
  View view;  // view 0 as the room starts
  std::vector<Placement> placed;
  std::function<void()> creation;          // the room's creation script
  std::function<void()> ending = nullptr;  // runs when the room is left, before its instances end
};

}  // namespace rt
