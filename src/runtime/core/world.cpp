#include "runtime/core/world.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "runtime/clock.h"
#include "runtime/log.h"

namespace rt {
namespace {

World*& WorldSlot() {
  static World* w = nullptr;
  return w;
}

// Broad phase for one partner kind: a uniform grid of the partners' bounding
// rectangles as they stood when the grid was built. Partners that a handler
// moved afterwards are kept in `moved` and always tested.
class KindGrid {
 public:
  static constexpr double kCell = 128;
  static constexpr int kMaxSpan = 16;  // boxes wider than this many cells are always tested

  void Build(const std::vector<Instance*>& list, InstanceId before) {
    for (Instance* inst : list) {
      if (!inst->Active() || inst->id >= before) continue;
      const Box b = inst->GetBox();
      if (b.empty) {
        idle_.push_back(inst);  // may gain a size in a handler: checked as moved
        continue;
      }
      int x0, y0, x1, y1;
      Cells(b, x0, y0, x1, y1);
      if (x1 - x0 >= kMaxSpan || y1 - y0 >= kMaxSpan) {
        big_.push_back(inst);
        continue;
      }
      for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) cells_[Key(cx, cy)].push_back(inst);
    }
  }

  void Query(const Box& b, std::vector<Instance*>& out) const {
    out.insert(out.end(), big_.begin(), big_.end());
    out.insert(out.end(), moved_.begin(), moved_.end());
    int x0, y0, x1, y1;
    Cells(b, x0, y0, x1, y1);
    if (x1 - x0 >= kMaxSpan || y1 - y0 >= kMaxSpan) {
      for (const auto& [key, list] : cells_) out.insert(out.end(), list.begin(), list.end());
      return;
    }
    for (int cy = y0; cy <= y1; ++cy) {
      for (int cx = x0; cx <= x1; ++cx) {
        auto it = cells_.find(Key(cx, cy));
        if (it != cells_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
      }
    }
  }

  void MarkMoved(Instance* inst) {
    if (moved_set_.insert(inst).second) moved_.push_back(inst);
  }
  const std::vector<Instance*>& Idle() const { return idle_; }

 private:
  static int64_t Key(int cx, int cy) {
    return (static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cy);
  }
  static int CellOf(double v) {
    const double c = std::floor(v / kCell);
    return static_cast<int>(std::clamp(c, -1e9, 1e9));
  }
  static void Cells(const Box& b, int& x0, int& y0, int& x1, int& y1) {
    x0 = CellOf(b.minx);
    y0 = CellOf(b.miny);
    x1 = CellOf(b.maxx);
    y1 = CellOf(b.maxy);
  }

  std::unordered_map<int64_t, std::vector<Instance*>> cells_;
  std::vector<Instance*> big_, idle_, moved_;
  std::unordered_set<Instance*> moved_set_;
};

// Partner lists at most this long are walked directly.
constexpr size_t kDirectPartnerLimit = 12;

bool SameBounds(const Box& a, const Box& b) {
  return a.empty == b.empty && a.minx == b.minx && a.miny == b.miny && a.maxx == b.maxx &&
         a.maxy == b.maxy;
}

}  // namespace

World& W() { return *WorldSlot(); }
void SetWorld(World* world) { WorldSlot() = world; }
bool HasWorld() { return WorldSlot() != nullptr; }

World::World() = default;

World::~World() {
  if (WorldSlot() == this) {
    EndAllInstances();
    WorldSlot() = nullptr;
  } else {
    World* previous = WorldSlot();
    WorldSlot() = this;  // destructors of instances may ask for their world
    EndAllInstances();
    WorldSlot() = previous;
  }
}

// --- creation ----------------------------------------------------------------

void World::Adopt(Instance* inst, double x, double y) {
  if (inst->kind_ == kNoKind) Log("world: an instance without a kind was created");
  inst->world_ = this;
  inst->id = next_id_++;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  all_.push_back(inst);
  by_id_[inst->id] = inst;
  if (inst->kind_ != kNoKind) KindList(inst->kind_).push_back(inst);
}

Instance* World::CreateKind(KindId kind, double x, double y) {
  if (kind == kNoKind || static_cast<size_t>(kind) >= KindRegistry::Get().Size()) return nullptr;
  const KindInfo& info = KindRegistry::Get().Info(kind);
  if (!info.factory) {
    Log("world: the kind " + info.name + " cannot be created by name");
    return nullptr;
  }
  Instance* inst = info.factory();
  Adopt(inst, x, y);
  RunCreate(inst);
  return inst;
}

void World::RunCreate(Instance* inst) {
  Instance* previous = self_;
  self_ = inst;
  inst->Create();
  self_ = previous;
}

Instance* World::CreateByName(std::string_view kind, double x, double y) {
  const KindId id = KindRegistry::Get().Find(kind);
  if (id == kNoKind) {
    Log("world: unknown kind " + std::string(kind));
    return nullptr;
  }
  return CreateKind(id, x, y);
}

void World::Destroy(Instance* inst) {
  if (inst) inst->Destroy();
}

std::vector<Instance*>& World::KindList(KindId kind) {
  if (static_cast<size_t>(kind) >= by_kind_.size()) by_kind_.resize(static_cast<size_t>(kind) + 1);
  return by_kind_[static_cast<size_t>(kind)];
}

const std::vector<Instance*>* World::KindListIf(KindId kind) const {
  if (kind < 0 || static_cast<size_t>(kind) >= by_kind_.size()) return nullptr;
  return &by_kind_[static_cast<size_t>(kind)];
}

// --- queries -------------------------------------------------------------------

bool World::Exists(KindId kind) const { return First(kind) != nullptr; }

int World::Count(KindId kind) const {
  const auto* list = KindListIf(kind);
  if (!list) return 0;
  int n = 0;
  for (Instance* i : *list) n += i->Active() ? 1 : 0;
  return n;
}

Instance* World::First(KindId kind) const { return Nth(kind, 0); }

Instance* World::Nth(KindId kind, int n) const {
  const auto* list = KindListIf(kind);
  if (!list || n < 0) return nullptr;
  for (Instance* i : *list) {
    if (!i->Active()) continue;
    if (n-- == 0) return i;
  }
  return nullptr;
}

Instance* World::Nearest(KindId kind, double x, double y) const {
  const auto* list = KindListIf(kind);
  if (!list) return nullptr;
  Instance* best = nullptr;
  double best_d = INFINITY;
  for (Instance* i : *list) {
    if (!i->Active()) continue;
    const double d = std::hypot(i->x - x, i->y - y);
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

void World::ForEach(KindId kind, const std::function<void(Instance&)>& f) const {
  const auto* list = KindListIf(kind);
  if (!list) return;
  const InstanceId before = next_id_;
  // Index walk: the list may grow while f runs.
  for (size_t i = 0; i < list->size(); ++i) {
    Instance* inst = (*list)[i];
    if (inst->id >= before) break;
    if (inst->Active()) f(*inst);
  }
}

void World::ForAll(const std::function<void(Instance&)>& f) const {
  const size_t n = all_.size();
  for (size_t i = 0; i < n && i < all_.size(); ++i)
    if (all_[i]->Active()) f(*all_[i]);
}

Instance* World::Find(InstanceId id) const {
  auto it = by_id_.find(id);
  if (it == by_id_.end() || !it->second->Active()) return nullptr;
  return it->second;
}

int World::InstanceCount() const {
  int n = 0;
  for (Instance* i : all_) n += i->Active() ? 1 : 0;
  return n;
}

// --- deactivation ------------------------------------------------------------------

FrozenSet World::DeactivateAllExcept(const std::vector<const Instance*>& keep) {
  FrozenSet set;
  for (Instance* i : all_) {
    if (!i->Active()) continue;
    if (std::find(keep.begin(), keep.end(), i) != keep.end()) continue;
    i->active_ = false;
    set.ids.push_back(i->id);
  }
  return set;
}

FrozenSet World::DeactivateKind(KindId kind) {
  FrozenSet set;
  const auto* list = KindListIf(kind);
  if (!list) return set;
  for (Instance* i : *list) {
    if (!i->Active()) continue;
    i->active_ = false;
    set.ids.push_back(i->id);
  }
  return set;
}

void World::Reactivate(const FrozenSet& set) {
  for (InstanceId id : set.ids) {
    auto it = by_id_.find(id);
    if (it != by_id_.end()) it->second->active_ = true;
  }
}

// --- rooms -----------------------------------------------------------------------

void World::AddRoom(RoomDef room) {
  std::string name = room.name;
  rooms_[name] = std::move(room);
}

const RoomDef* World::FindRoom(std::string_view name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

const std::string& World::CurrentRoomName() const {
  static const std::string none;
  return room_ ? room_->name : none;
}

void World::GotoRoom(std::string_view name) {
  if (!FindRoom(name)) {
    Log("world: no room named " + std::string(name));
    return;
  }
  pending_room_ = std::string(name);
}

void World::StartRoom(std::string_view name) {
  GotoRoom(name);
  ServeRoomChange();
}

void World::EndAllInstances() {
  std::vector<Instance*> ending = std::move(all_);
  all_.clear();
  by_kind_.clear();
  by_id_.clear();
  any_destroyed_ = false;
  for (Instance* i : ending) i->destroyed_ = true;
  for (Instance* i : ending) delete i;
}

void World::StartRoomNow(const RoomDef& room) {
  EndAllInstances();
  room_ = &room;
  view0_ = room.view;
  room_starting_ = true;
  for (const Placement& p : room.placed) {
    Instance* inst = CreateByName(p.kind, p.x, p.y);
    if (inst && p.init) p.init(*inst);
  }
  if (room.creation) room.creation();
  room_starting_ = false;
}

void World::ServeRoomChange() {
  int guard = 0;
  while (pending_room_) {
    const std::string name = std::move(*pending_room_);
    pending_room_.reset();
    const RoomDef* room = FindRoom(name);
    if (!room) continue;
    StartRoomNow(*room);
    if (++guard > 1000) {
      Log("world: rooms keep asking for each other; stopped changing rooms");
      pending_room_.reset();
    }
  }
}

// --- the frame -------------------------------------------------------------------

void World::PostAsync(AsyncKind kind, AsyncEvent event) {
  async_.emplace_back(kind, std::move(event));
}

void World::RunStep() {
  GetClock().OnStep();
  for (auto& hook : step_hooks_) hook();

  if (!async_.empty()) {
    auto events = std::move(async_);
    async_.clear();
    for (auto& [kind, event] : events) {
      ForAll([&, kind = kind](Instance& i) {
        self_ = &i;
        switch (kind) {
          case AsyncKind::Dialog: i.AsyncDialog(event); break;
          case AsyncKind::Store: i.AsyncStore(event); break;
          case AsyncKind::Social: i.AsyncSocial(event); break;
        }
      });
      self_ = nullptr;
    }
  }

  for (Instance* i : all_) {
    i->xprevious = i->x;
    i->yprevious = i->y;
  }
  RunStepPhase();
  RunCollisionPhase();
  RunDrawPhase();
  if (any_destroyed_) RemoveDestroyed();
  ServeRoomChange();
  ++step_count_;
}

void World::RunStepPhase() {
  const size_t n = all_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = all_[i];
    if (!inst->Active()) continue;
    self_ = inst;
    inst->Step();
  }
  self_ = nullptr;
}

void World::RunCollisionPhase() {
  stats_ = {};
  KindRegistry& reg = KindRegistry::Get();
  const InstanceId before = next_id_;  // instances made during the phase do not collide yet
  std::unordered_map<KindId, KindGrid> grids;
  std::vector<Instance*> candidates;

  const size_t n = all_.size();
  for (size_t ai = 0; ai < n; ++ai) {
    Instance* a = all_[ai];
    if (!a->Active() || a->kind_ == kNoKind) continue;
    const std::vector<CollisionDecl>& decls = reg.Collisions(a->kind_);
    for (const CollisionDecl& decl : decls) {
      if (!a->Active()) break;
      const std::vector<Instance*>* list = KindListIf(decl.partner);
      if (!list || list->empty()) continue;

      candidates.clear();
      KindGrid* grid = nullptr;
      if (list->size() <= kDirectPartnerLimit) {
        for (Instance* b : *list)
          if (b->id < before) candidates.push_back(b);
      } else {
        auto [it, fresh] = grids.try_emplace(decl.partner);
        grid = &it->second;
        if (fresh) grid->Build(*list, before);
        grid->Query(a->GetBox(), candidates);
        for (Instance* idle : grid->Idle()) candidates.push_back(idle);
        std::sort(candidates.begin(), candidates.end(),
                  [](const Instance* p, const Instance* q) { return p->id < q->id; });
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
      }

      for (Instance* b : candidates) {
        if (!a->Active()) break;
        if (b == a || !b->Active()) continue;
        ++stats_.box_tests;
        const Box abox = a->GetBox();
        const Box bbox = b->GetBox();
        if (!Overlap(abox, bbox)) continue;
        self_ = a;
        decl.handler(*a, *b);
        ++stats_.handlers;
        // A handler may move either party; keep the broad phase honest.
        for (auto [inst, old] : {std::pair{a, abox}, std::pair{b, bbox}}) {
          if (!inst->Active() || SameBounds(inst->GetBox(), old)) continue;
          auto git = grids.find(inst->kind_);
          if (git != grids.end()) git->second.MarkMoved(inst);
        }
      }
    }
  }
  self_ = nullptr;
}

void World::RunDrawPhase() {
  Renderer& r = GetRenderer();
  r.BeginFrame(view0_);
  std::vector<Instance*> order;
  order.reserve(all_.size());
  for (Instance* i : all_)
    if (i->Active() && i->visible) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (Instance* i : order) {
    if (!i->Active()) continue;
    self_ = i;
    i->Draw();
  }
  for (Instance* i : order) {
    if (!i->Active()) continue;
    self_ = i;
    i->PostDraw();
  }
  self_ = nullptr;
  r.EndFrame();
}

void World::RemoveDestroyed() {
  any_destroyed_ = false;
  std::vector<Instance*> gone;
  auto dead = [](Instance* i) { return i->destroyed_; };
  for (Instance* i : all_)
    if (i->destroyed_) gone.push_back(i);
  std::erase_if(all_, dead);
  for (auto& list : by_kind_) std::erase_if(list, dead);
  for (Instance* i : gone) by_id_.erase(i->id);
  for (Instance* i : gone) delete i;
}

}  // namespace rt
