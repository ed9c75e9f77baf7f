#include "runtime/core/world.h"

#include <algorithm>
#include <cmath>

#include "runtime/clock.h"
#include "runtime/core/kind_lookup.h"
#include "runtime/log.h"

namespace rt {
namespace {

World*& WorldSlot() {
  static World* w = nullptr;
  return w;
}

// Broad phase for one partner kind: a uniform grid (cells in one flat array)
// of the partners' bounding rectangles as they stood when the grid was built.
// Partners that a handler moved afterwards are kept in `moved` and always
// tested, so the grid never hides an overlap that the live test would find.
class KindGrid {
 public:
  static constexpr int kMaxCellsPerAxis = 256;
  static constexpr int kMaxSpan = 8;  // boxes covering more cells than this are always tested

  void Build(const std::vector<Instance*>& list, InstanceId before) {
    big_.clear();
    moved_.clear();
    entries_.clear();
    items_.clear();
    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY, extent = 0;
    for (Instance* inst : list) {
      if (!inst->Active() || inst->id >= before) continue;
      const Box b = inst->GetBox();
      if (b.empty || !std::isfinite(b.minx + b.maxx + b.miny + b.maxy)) {
        big_.push_back(inst);  // may gain a size in a handler: always tested
        continue;
      }
      items_.push_back({inst, b.minx, b.miny, b.maxx, b.maxy});
      minx = std::min(minx, b.minx);
      miny = std::min(miny, b.miny);
      maxx = std::max(maxx, b.maxx);
      maxy = std::max(maxy, b.maxy);
      extent += std::max(b.maxx - b.minx, b.maxy - b.miny);
    }
    nx_ = ny_ = 0;
    if (items_.empty()) return;
    // Cells about twice the typical box, and about as many cells as partners
    // (sparse kinds spread over a whole level need no fine grid), capped per axis.
    const double area = std::max(1.0, (maxx - minx) * (maxy - miny));
    cell_ = std::max({32.0, 2.0 * extent / double(items_.size()),
                      std::sqrt(area / double(items_.size())) / 1.5});
    cell_ = std::max({cell_, (maxx - minx) / kMaxCellsPerAxis, (maxy - miny) / kMaxCellsPerAxis});
    inv_cell_ = 1.0 / cell_;
    ox_ = minx;
    oy_ = miny;
    nx_ = static_cast<int>((maxx - minx) / cell_) + 1;
    ny_ = static_cast<int>((maxy - miny) / cell_) + 1;
    start_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(ny_) + 1, 0);
    // Counting sort of the items into their cells.
    std::vector<Item>& kept = kept_;
    kept.clear();
    for (const Item& it : items_) {
      int x0, y0, x1, y1;
      Cells(it.minx, it.miny, it.maxx, it.maxy, x0, y0, x1, y1);
      if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxSpan) {
        big_.push_back(it.inst);
        continue;
      }
      kept.push_back(it);
      for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) ++start_[static_cast<size_t>(cy * nx_ + cx) + 1];
    }
    for (size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
    entries_.resize(start_.back());
    fill_.assign(start_.begin(), start_.end() - 1);
    for (const Item& it : kept) {
      int x0, y0, x1, y1;
      Cells(it.minx, it.miny, it.maxx, it.maxy, x0, y0, x1, y1);
      for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) entries_[fill_[static_cast<size_t>(cy * nx_ + cx)]++] = it;
    }
  }

  // Appends every partner that may overlap the box; duplicates are possible.
  // Grid entries are filtered by the bounds they had when the grid was built;
  // partners that moved since are in `moved_` and always returned.
  void Query(const Box& b, std::vector<Instance*>& out) const {
    out.insert(out.end(), big_.begin(), big_.end());
    out.insert(out.end(), moved_.begin(), moved_.end());
    if (nx_ == 0 || b.empty) return;
    if (b.maxx < ox_ || b.maxy < oy_ || b.minx > ox_ + nx_ * cell_ || b.miny > oy_ + ny_ * cell_)
      return;
    int x0, y0, x1, y1;
    Cells(b.minx, b.miny, b.maxx, b.maxy, x0, y0, x1, y1);
    for (int cy = y0; cy <= y1; ++cy) {
      for (int cx = x0; cx <= x1; ++cx) {
        const size_t c = static_cast<size_t>(cy * nx_ + cx);
        for (uint32_t e = start_[c]; e < start_[c + 1]; ++e) {
          const Item& it = entries_[e];
          if (it.maxx > b.minx && b.maxx > it.minx && it.maxy > b.miny && b.maxy > it.miny)
            out.push_back(it.inst);
        }
      }
    }
  }

  void MarkMoved(Instance* inst) {
    if (std::find(moved_.begin(), moved_.end(), inst) == moved_.end()) moved_.push_back(inst);
  }

  int64_t built_step = -1;

 private:
  struct Item {
    Instance* inst;
    double minx, miny, maxx, maxy;
  };
  static int Clamp(double v, int n) {
    if (!(v >= 0)) return 0;  // also NaN
    if (v >= n - 1) return n - 1;
    return static_cast<int>(v);  // v >= 0: truncation is the floor
  }
  void Cells(double minx, double miny, double maxx, double maxy, int& x0, int& y0, int& x1,
             int& y1) const {
    x0 = Clamp((minx - ox_) * inv_cell_, nx_);
    y0 = Clamp((miny - oy_) * inv_cell_, ny_);
    x1 = Clamp((maxx - ox_) * inv_cell_, nx_);
    y1 = Clamp((maxy - oy_) * inv_cell_, ny_);
  }

  double ox_ = 0, oy_ = 0, cell_ = 64, inv_cell_ = 1.0 / 64;
  int nx_ = 0, ny_ = 0;
  std::vector<uint32_t> start_, fill_;
  std::vector<Instance*> big_, moved_;
  std::vector<Item> items_, kept_, entries_;
};

// Partner lists at most this long are walked directly.
constexpr size_t kDirectPartnerLimit = 12;

bool SameBounds(const Box& a, const Box& b) {
  return a.empty == b.empty && a.minx == b.minx && a.miny == b.miny && a.maxx == b.maxx &&
         a.maxy == b.maxy;
}

}  // namespace

struct World::CollisionScratch {
  std::vector<KindGrid> grids;  // by partner kind
  std::vector<Instance*> candidates;
};

World& W() { return *WorldSlot(); }
void SetWorld(World* world) { WorldSlot() = world; }
bool HasWorld() { return WorldSlot() != nullptr; }

World::World() : scratch_(std::make_unique<CollisionScratch>()) {}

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
  if (inst->kind_ == kNoKind) LogWarning("world: an instance without a kind was created");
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
    LogWarning("world: the kind " + info.name + " cannot be created by name");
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
  // The one by-name lookup: an unknown name is logged once per name, however
  // often a level asks for it.
  const KindId id = ByName(kind).Id();
  return id == kNoKind ? nullptr : CreateKind(id, x, y);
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

std::vector<std::string> World::RoomNames() const {
  std::vector<std::string> names;
  for (const auto& [name, room] : rooms_) names.push_back(name);
  return names;
}

const std::string& World::CurrentRoomName() const {
  static const std::string none;
  return room_ ? room_->name : none;
}

void World::GotoRoom(std::string_view name) {
  if (!FindRoom(name)) {
    LogWarning("world: no room named " + std::string(name));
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
  if (room_ && room_->ending) room_->ending();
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
      LogWarning("world: rooms keep asking for each other; stopped changing rooms");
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
    // Pair members, not structured bindings: a lambda may not capture those
    // on every compiler the sanitizer builds use.
    for (auto& posted : events) {
      const AsyncKind kind = posted.first;
      const AsyncEvent& event = posted.second;
      ForAll([&](Instance& i) {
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
  if (frame_drawn_) frame_drawn_();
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
  std::vector<KindGrid>& grids = scratch_->grids;
  std::vector<Instance*>& candidates = scratch_->candidates;
  auto grid_of = [&](KindId k) -> KindGrid* {
    if (static_cast<size_t>(k) >= grids.size()) return nullptr;
    KindGrid& g = grids[static_cast<size_t>(k)];
    return g.built_step == step_count_ ? &g : nullptr;
  };

  const size_t n = all_.size();
  for (size_t ai = 0; ai < n; ++ai) {
    Instance* a = all_[ai];
    if (!a->Active() || a->kind_ == kNoKind) continue;
    const std::vector<CollisionDecl>& decls = reg.Collisions(a->kind_);
    if (decls.empty()) continue;
    Box abox = a->GetBox();
    for (const CollisionDecl& decl : decls) {
      if (!a->Active()) break;
      const std::vector<Instance*>* list = KindListIf(decl.partner);
      if (!list || list->empty()) continue;

      candidates.clear();
      if (list->size() <= kDirectPartnerLimit) {
        for (Instance* b : *list)
          if (b->id < before) candidates.push_back(b);
      } else {
        if (grids.size() <= static_cast<size_t>(decl.partner))
          grids.resize(static_cast<size_t>(decl.partner) + 1);
        KindGrid& grid = grids[static_cast<size_t>(decl.partner)];
        if (grid.built_step != step_count_) {
          grid.Build(*list, before);
          grid.built_step = step_count_;
        }
        grid.Query(abox, candidates);
        if (candidates.size() > 1) std::sort(candidates.begin(), candidates.end(),
                  [](const Instance* p, const Instance* q) { return p->id < q->id; });
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
      }

      for (size_t ci = 0; ci < candidates.size(); ++ci) {
        Instance* b = candidates[ci];
        if (!a->Active()) break;
        if (b == a || !b->Active()) continue;
        ++stats_.box_tests;
        const Box bbox = b->GetBox();
        if (!Overlap(abox, bbox)) continue;
        self_ = a;
        decl.handler(*a, *b);
        ++stats_.handlers;
        // A handler may move either party; keep the broad phase honest.
        const Box anew = a->GetBox();
        if (!SameBounds(anew, abox))
          if (KindGrid* g = grid_of(a->kind_)) g->MarkMoved(a);
        if (!SameBounds(b->GetBox(), bbox))
          if (KindGrid* g = grid_of(b->kind_)) g->MarkMoved(b);
        abox = anew;
      }
    }
  }
  self_ = nullptr;
}

void World::RunDrawPhase() {
  Renderer& r = GetRenderer();
  r.BeginFrame(view0_);
  std::vector<Instance*>& order = draw_order_;
  order.clear();
  for (Instance* i : all_)
    if (i->Active() && i->visible) order.push_back(i);
  // Ids follow creation order, so they break depth ties. Most steps change no
  // depth, so an already ordered list is left as it is.
  auto before = [](const Instance* a, const Instance* b) {
    return a->depth > b->depth || (a->depth == b->depth && a->id < b->id);
  };
  if (!std::is_sorted(order.begin(), order.end(), before))
    std::sort(order.begin(), order.end(), before);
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
