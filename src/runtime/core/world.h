#pragma once
// The world: every live instance, the rooms, and one step of the frame loop.
//
// One step runs four phases:
//  1. Step: every active instance that existed when the phase began, in
//     creation order.
//  2. Collision: for each active instance in creation order, for each
//     declared partner kind in order, for each active partner whose box
//     overlaps now (tested live), the handler runs.
//  3. Draw: visible active instances, larger depth first, ties in creation
//     order; then PostDraw in the same order.
//  4. End: destroyed instances are removed, then a requested room change
//     happens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/instance.h"
#include "runtime/core/room.h"
#include "runtime/video/renderer.h"

namespace rt {

// The instances one deactivation froze; reactivating it wakes exactly those.
struct FrozenSet {
  std::vector<InstanceId> ids;
};

enum class AsyncKind { Dialog, Store, Social };

struct CollisionStats {
  int64_t box_tests = 0;  // live overlap tests of the last collision phase
  int64_t handlers = 0;   // handlers run in the last collision phase
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- creation and destruction -------------------------------------------
  template <typename T>
  T* Create(double x, double y) {
    T* p = new T();
    Adopt(p, x, y);
    RunCreate(p);
    return p;
  }
  // Creates a kind known by name; null for an unknown name, which is logged
  // the first time it is asked for.
  Instance* CreateByName(std::string_view kind, double x, double y);
  Instance* CreateKind(KindId kind, double x, double y);
  void Destroy(Instance* inst);

  // --- queries (active instances only) ---------------------------------------
  bool Exists(KindId kind) const;
  int Count(KindId kind) const;
  Instance* First(KindId kind) const;
  Instance* Nth(KindId kind, int n) const;  // 0-based, creation order
  // The instance of the kind whose origin is nearest to the point; null if none.
  Instance* Nearest(KindId kind, double x, double y) const;
  // Calls f on each active instance of the kind, in creation order. Instances
  // created during the walk are not visited.
  void ForEach(KindId kind, const std::function<void(Instance&)>& f) const;
  // Every active instance in creation order.
  void ForAll(const std::function<void(Instance&)>& f) const;
  Instance* Find(InstanceId id) const;
  bool Exists(InstanceId id) const { return Find(id) != nullptr; }
  int InstanceCount() const;

  template <typename T>
  bool Exists() const {
    return Exists(KindOf<T>());
  }
  template <typename T>
  int Count() const {
    return Count(KindOf<T>());
  }
  template <typename T>
  T* First() const {
    return static_cast<T*>(First(KindOf<T>()));
  }
  template <typename T>
  T* Nth(int n) const {
    return static_cast<T*>(Nth(KindOf<T>(), n));
  }
  template <typename T>
  T* Nearest(double x, double y) const {
    return static_cast<T*>(Nearest(KindOf<T>(), x, y));
  }
  template <typename T, typename F>
  void ForEach(F&& f) const {
    ForEach(KindOf<T>(), [&](Instance& i) { f(static_cast<T&>(i)); });
  }

  // --- deactivation -----------------------------------------------------------
  // Freezes every active instance but those listed. Frozen instances do not
  // step, draw or collide and are invisible to queries.
  FrozenSet DeactivateAllExcept(const std::vector<const Instance*>& keep);
  FrozenSet DeactivateKind(KindId kind);
  void Reactivate(const FrozenSet& set);

  // --- rooms ---------------------------------------------------------------
  void AddRoom(RoomDef room);
  const RoomDef* FindRoom(std::string_view name) const;
  // Every room of the table, by name.
  std::vector<std::string> RoomNames() const;
  // Asks for a room change: served at the end of the step, or right after the
  // room start that asks for it.
  void GotoRoom(std::string_view name);
  // Starts a room now (the first room of a run), then serves any change the
  // start asked for.
  void StartRoom(std::string_view name);
  const RoomDef* CurrentRoom() const { return room_; }
  const std::string& CurrentRoomName() const;
  bool RoomChangePending() const { return pending_room_.has_value(); }
  // Drops a requested change that has not been served yet (the launcher and
  // tests keep the boot object in its room this way).
  void CancelRoomChange() { pending_room_.reset(); }
  bool InRoomStart() const { return room_starting_; }
  // Ends every instance of the current room (also done by the destructor).
  void EndAllInstances();

  View& View0() { return view0_; }
  const View& View0() const { return view0_; }

  // --- the frame -------------------------------------------------------------
  void RunStep();
  int64_t StepCount() const { return step_count_; }
  // Called at the start of every step, before the Step phase (input polling).
  void AddStepHook(std::function<void()> hook) { step_hooks_.push_back(std::move(hook)); }
  // Called right after the Draw phase, before the end of the step: the
  // real-time loop shows the frame here, so a room start that takes long (the
  // level load's wait) leaves the frame drawn before it on the display.
  void SetFrameDrawnHook(std::function<void()> hook) { frame_drawn_ = std::move(hook); }
  // Service answers: delivered to every active instance at the start of the
  // next step.
  void PostAsync(AsyncKind kind, AsyncEvent event);
  const CollisionStats& LastCollisionStats() const { return stats_; }

  // The live instance whose event is running, if any (the "self" of scripts).
  Instance* Self() const { return self_; }

 private:
  struct Entry {
    Instance* inst;
    int64_t order;  // creation order, equal to the id
  };
  void Adopt(Instance* inst, double x, double y);
  void RunCreate(Instance* inst);
  void RunStepPhase();
  void RunCollisionPhase();
  // The instance's box for this step's collisions; recomputed only when a
  // field it is made from changed, and then put into its kind's grid.
  const Bounds& CollisionBox(Instance& inst);
  // The live overlap test of two instances' boxes.
  bool BoxesOverlap(Instance& a, Instance& b);
  // The active partners of the kind, other than `a` and not yet handled in
  // this pass, whose boxes' rectangles overlap `abox`, in creation order.
  void GatherPartners(const Instance& a, const Bounds& abox, KindId partner, InstanceId before,
                      uint64_t pass, std::vector<Instance*>& out);
  void RunDrawPhase();
  void RemoveDestroyed();
  void ServeRoomChange();
  void StartRoomNow(const RoomDef& room);
  std::vector<Instance*>& KindList(KindId kind);
  const std::vector<Instance*>* KindListIf(KindId kind) const;

  std::vector<Instance*> all_;                   // creation order; owned
  std::vector<std::vector<Instance*>> by_kind_;  // creation order per kind
  std::unordered_map<InstanceId, Instance*> by_id_;
  InstanceId next_id_ = 100000;
  bool any_destroyed_ = false;

  std::map<std::string, RoomDef, std::less<>> rooms_;
  const RoomDef* room_ = nullptr;
  std::optional<std::string> pending_room_;
  bool room_starting_ = false;
  View view0_;

  std::vector<std::function<void()>> step_hooks_;
  std::function<void()> frame_drawn_;
  std::vector<std::pair<AsyncKind, AsyncEvent>> async_;
  int64_t step_count_ = 0;
  CollisionStats stats_;
  Instance* self_ = nullptr;
  struct CollisionScratch;  // broad-phase grids and buffers, reused from step to step
  std::unique_ptr<CollisionScratch> scratch_;
  uint64_t collision_pass_ = 0, collision_query_ = 0;
  std::vector<Instance*> draw_order_, post_draw_order_;

  friend class Instance;
};

// The world the game's scripts act on.
World& W();
void SetWorld(World* world);  // not owned
bool HasWorld();

}  // namespace rt
