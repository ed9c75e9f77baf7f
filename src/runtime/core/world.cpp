/*
 * Owns the instances and runs the frame they live in. all_, by_kind_ and by_id_ refer to the same
 * objects and must change together; the first two stay in creation order with rising ids, which
 * the walks below rely on. RunStep delivers async events, then runs the step, collision and draw
 * phases, and only then deletes destroyed instances and changes rooms, so pointers held by a phase
 * stay good while it runs. Collisions go through boxes remembered in each instance and, for long
 * partner lists, a grid built on first need in the step.
 */
#include "runtime/core/world.h"

#include <algorithm>
#include <cmath>

#include "runtime/clock.h"
#include "runtime/core/broad_phase.h"
#include "runtime/core/kind_lookup.h"
#include "runtime/log.h"

namespace rt {
namespace {

World*& WorldSlot() {
  static World* w = nullptr;
  return w;
}

// Partner lists at most this long are walked directly; longer ones go
// through a grid. Both give the same partners in the same order.
constexpr size_t kDirectPartnerLimit = 12;

bool SameBounds(const Bounds& a, const Bounds& b) {
  return a.empty == b.empty && a.minx == b.minx && a.miny == b.miny && a.maxx == b.maxx &&
         a.maxy == b.maxy;
}

// Strict comparisons, so touching edges do not overlap: spans 0 to 10 and 10 to 20 fail on 10 >
// 10. The empty flag is not looked at; BoxesOverlap checks it.
bool RectsOverlap(const Bounds& a, const Bounds& b) {
  return a.maxx > b.minx && b.maxx > a.minx && a.maxy > b.miny && b.maxy > a.miny;
}

}  // namespace

// Buffers kept between steps so their memory is reused. Built hands out a grid only if it was made
// in the given step, as an older one may point at deleted instances.
struct World::CollisionScratch {
  std::vector<KindGrid> grids;  // by partner kind
  std::vector<KindGrid::Member> members;
  std::vector<Instance*> candidates;
  KindGrid* Built(KindId kind, int64_t step) {
    if (kind < 0 || static_cast<size_t>(kind) >= grids.size()) return nullptr;
    KindGrid& g = grids[static_cast<size_t>(kind)];
    return g.built_step == step ? &g : nullptr;
  }
};

// Needs a current world: the slot is dereferenced unchecked, so ask HasWorld first where there may
// be none. SetWorld only stores the pointer and does not take ownership.
World& W() { return *WorldSlot(); }
void SetWorld(World* world) { WorldSlot() = world; }
bool HasWorld() { return WorldSlot() != nullptr; }

World::World() : scratch_(std::make_unique<CollisionScratch>()) {}

// The slot is cleared or restored only after the instances are gone, since their destructors may
// call W().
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
  // Ids only grow and are not reused, so comparing two ids tells which instance is older.
  inst->id = next_id_++;
  if (inst->kind_ != kNoKind)
    inst->has_post_draw_ = KindRegistry::Get().Info(inst->kind_).has_post_draw;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  all_.push_back(inst);
  by_id_[inst->id] = inst;
  if (inst->kind_ != kNoKind) KindList(inst->kind_).push_back(inst);
}

Instance* World::CreateKind(KindId kind, double x, double y) {
  // The cast turns any negative id into a huge number, so the size test rejects those too.
  if (kind == kNoKind || static_cast<size_t>(kind) >= KindRegistry::Get().Size()) return nullptr;
  const KindInfo& info = KindRegistry::Get().Info(kind);
  if (!info.factory) {
    LogWarning("world: the kind " + info.name + " cannot be created by name");
    return nullptr;
  }
  Instance* inst = info.factory();
  // Adopt comes before Create, so Create already finds its instance registered, with its id, world
  // and start position set.
  Adopt(inst, x, y);
  RunCreate(inst);
  return inst;
}

void World::RunCreate(Instance* inst) {
  // Creates can nest: one that makes another instance must get itself back as self_ when the inner
  // Create returns.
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
  // Makes the list on demand, so the kind must not be negative. KindListIf is the variant that
  // accepts any id and adds nothing.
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
    // Only active instances count down n. With a list of active, destroyed, active, Nth(kind, 1)
    // returns the third entry.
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
    // Strictly less, so the older of two equally near instances wins, and a NaN distance is never
    // chosen.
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
  // Instances made while f runs get this id or a higher one, so the walk stops at the first of
  // them.
  const InstanceId before = next_id_;
  // Index walk: the list may grow while f runs.
  for (size_t i = 0; i < list->size(); ++i) {
    Instance* inst = (*list)[i];
    if (inst->id >= before) break;
    if (inst->Active()) f(*inst);
  }
}

void World::ForAll(const std::function<void(Instance&)>& f) const {
  // Instances added while f runs lie past n and are not visited. The second bound in the loop
  // covers a list that has become shorter meanwhile.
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
    // Only instances this call froze are recorded, so reactivating the set does not wake those
    // another set had frozen before.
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

// Sets hold ids rather than pointers because an instance may be deleted while it is frozen; such
// an id is simply not found. A destroyed instance stays inactive, as Active also tests destroyed_.
void World::Reactivate(const FrozenSet& set) {
  for (InstanceId id : set.ids) {
    auto it = by_id_.find(id);
    if (it != by_id_.end()) it->second->active_ = true;
  }
}

// --- rooms -----------------------------------------------------------------------

void World::AddRoom(RoomDef room) {
  std::string name = room.name;
  // Adding a room under a name already in use replaces the earlier definition.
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
  // A later valid request replaces an earlier one that has not been served. An unknown name
  // returns above and leaves the earlier request standing.
  pending_room_ = std::string(name);
}

// Changes room at once instead of at the end of the step. This deletes the current instances, so
// it must not be called from their events or while a phase is walking them.
void World::StartRoom(std::string_view name) {
  GotoRoom(name);
  ServeRoomChange();
}

void World::EndAllInstances() {
  // The lists are emptied and each instance is marked destroyed before the first delete, so a
  // destructor that queries the world finds none of the instances being ended.
  std::vector<Instance*> ending = std::move(all_);
  all_.clear();
  by_kind_.clear();
  by_id_.clear();
  any_destroyed_ = false;
  for (Instance* i : ending) i->destroyed_ = true;
  for (Instance* i : ending) delete i;
}

void World::StartRoomNow(const RoomDef& room) {
  // The old room's ending script runs first, while its instances still exist and room_ still names
  // the old room. The new creation script runs last, when the placed instances are there to be
  // found.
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
  // A loop, because the scripts and Creates run by StartRoomNow may ask for another room. If A's
  // creation asks for B, B replaces A before the next step. The guard ends a cycle after 1001
  // changes.
  while (pending_room_) {
    const std::string name = std::move(*pending_room_);
    // Cleared before the room starts; clearing it afterwards would lose a request made by the new
    // room itself.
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
    // The queue is moved out first, so an event posted by one of these handlers waits for the next
    // step instead of growing the list being walked.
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
          case AsyncKind::Dialog:
            i.AsyncDialog(event);
            break;
          case AsyncKind::Store:
            i.AsyncStore(event);
            break;
          case AsyncKind::Social:
            i.AsyncSocial(event);
            break;
        }
      });
      self_ = nullptr;
    }
  }

  // Done for all instances before any Step runs, so a position changed by another instance's Step
  // still has its old value in xprevious and yprevious.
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
  // Raised last. The grids may still point at instances deleted just above, and the new count
  // makes their stamps old, so the next collision phase builds them afresh.
  ++step_count_;
}

void World::RunStepPhase() {
  // Instances made by a Step are appended past n and take their first Step in the next frame. The
  // list does not shrink here, as Destroy only marks.
  const size_t n = all_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = all_[i];
    if (!inst->Active()) continue;
    self_ = inst;
    inst->Step();
  }
  self_ = nullptr;
}

const Bounds& World::CollisionBox(Instance& i) {
  Instance::BoxMemo& m = i.memo_;
  // The remembered bounds serve as long as the step and these fields are unchanged. Including the
  // step makes the box be computed again at least once in each step that asks for it.
  if (m.step == step_count_ && m.x == i.x && m.y == i.y && m.xscale == i.image_xscale &&
      m.yscale == i.image_yscale && m.angle == i.image_angle && m.sprite == i.sprite_index &&
      m.mask == i.mask_index && m.own_version == i.own_box_version_)
    return m.bounds;
  const Bounds box = BoundsOf(i.GetBox());
  // Compared before m.bounds is overwritten. A first computation has step -1 and counts as a
  // change even if the bounds equal the default ones, so the version starts at 1.
  const bool changed = m.step < 0 || !SameBounds(box, m.bounds);
  m.bounds = box;
  m.x = i.x;
  m.y = i.y;
  m.xscale = i.image_xscale;
  m.yscale = i.image_yscale;
  m.angle = i.image_angle;
  m.sprite = i.sprite_index;
  m.mask = i.mask_index;
  m.own_version = i.own_box_version_;
  m.step = step_count_;
  if (changed) {
    ++m.version;
    // Moved after its kind's grid was built: into the cells of the new box.
    if (KindGrid* g = scratch_->Built(i.kind_, step_count_)) g->Insert(&i, m.bounds, m.version);
  }
  return m.bounds;
}

// Goes from cheap to exact: the bounding rectangles reject most pairs, and two upright boxes are
// their own bounding rectangles, so only a turned box needs the corner test.
bool World::BoxesOverlap(Instance& a, Instance& b) {
  const Bounds& p = CollisionBox(a);
  const Bounds& q = CollisionBox(b);
  if (p.empty || q.empty || !RectsOverlap(p, q)) return false;
  if (p.axis_aligned && q.axis_aligned) return true;
  return Overlap(a.GetBox(), b.GetBox());  // a turned box: by its corners
}

void World::GatherPartners(const Instance& a, const Bounds& abox, KindId partner, InstanceId before,
                           uint64_t pass, std::vector<Instance*>& out) {
  out.clear();
  const std::vector<Instance*>* list = KindListIf(partner);
  if (!list || list->empty()) return;
  auto wanted = [&](const Instance* b) {
    return b != &a && b->Active() && b->memo_.handled != pass;
  };
  if (list->size() <= kDirectPartnerLimit) {
    for (Instance* b : *list) {
      if (b->id >= before) break;  // made during the phase: collides from the next step
      if (!wanted(b)) continue;
      ++stats_.box_tests;
      if (RectsOverlap(abox, CollisionBox(*b))) out.push_back(b);
    }
    return;
  }
  std::vector<KindGrid>& grids = scratch_->grids;
  if (grids.size() <= static_cast<size_t>(partner)) grids.resize(static_cast<size_t>(partner) + 1);
  KindGrid& grid = grids[static_cast<size_t>(partner)];
  if (grid.built_step != step_count_) {
    // Every partner that existed when the phase began, frozen ones too, so
    // one woken by a handler is found like the rest.
    std::vector<KindGrid::Member>& members = scratch_->members;
    members.clear();
    for (Instance* b : *list) {
      if (b->id >= before) break;
      if (b->Destroyed()) continue;
      const Bounds& box = CollisionBox(*b);
      members.push_back(KindGrid::MakeMember(b, box, b->memo_.version));
    }
    grid.Build(members);
    // Stamped only after Build. While the members are gathered, Built returns null, so a box that
    // CollisionBox finds changed is not also inserted into the grid about to be replaced.
    grid.built_step = step_count_;
  }
  // A fresh number for each query lets memo_.seen filter out repeats from several cells without
  // clearing marks between queries.
  const uint64_t query = ++collision_query_;
  stats_.box_tests += grid.Query(abox, [&](const KindGrid::Entry& e) {
    Instance* b = e.inst;
    if (b->memo_.seen == query || !wanted(b)) return;
    // Validate the entry's partner; an entry of an older box is stale.
    const Bounds& box = CollisionBox(*b);
    if (e.version != b->memo_.version) return;
    // Marked only after the version test. If an entry of version 3 set the mark while the box is
    // at version 4, the current entry would be skipped as a repeat.
    b->memo_.seen = query;
    if (RectsOverlap(abox, box)) out.push_back(b);
  });
  // Cells hold partners in creation order, but a box can cover several cells:
  // put the few overlapping partners back in creation order.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->id < out[j - 1]->id; --j) std::swap(out[j], out[j - 1]);
}

void World::RunCollisionPhase() {
  stats_ = {};
  KindRegistry& reg = KindRegistry::Get();
  const InstanceId before = next_id_;  // instances made during the phase do not collide yet
  std::vector<Instance*>& candidates = scratch_->candidates;

  // Instances made by handlers lie past n, so they do not start collisions in this phase either.
  const size_t n = all_.size();
  for (size_t ai = 0; ai < n; ++ai) {
    Instance* a = all_[ai];
    if (!a->Active() || a->kind_ == kNoKind) continue;
    const std::vector<CollisionDecl>& decls = reg.Collisions(a->kind_);
    for (const CollisionDecl& decl : decls) {
      if (!a->Active()) break;
      // One pass per declaration: each partner's handler runs at most once in
      // it. When a handler moves `a`, the partners are asked again for the new
      // box, so a move onto another partner meets it whatever its place in
      // creation order.
      const uint64_t pass = ++collision_pass_;
      bool again = true;
      while (again && a->Active()) {
        again = false;
        // A copy, not a reference: CollisionBox returns the memo itself, which changes when a
        // handler moves a, and the comparison below needs the old bounds.
        const Bounds abox = CollisionBox(*a);
        GatherPartners(*a, abox, decl.partner, before, pass, candidates);
        for (Instance* b : candidates) {
          if (!a->Active()) break;
          // An earlier handler in this loop may have destroyed or frozen b after it was gathered.
          if (!b->Active() || b->memo_.handled == pass) continue;
          ++stats_.box_tests;
          if (!BoxesOverlap(*a, *b)) continue;
          // Marked before the handler runs, so a later gathering in the same pass leaves b out.
          // Each repeat therefore uses up at least one partner, and the loop ends.
          b->memo_.handled = pass;
          self_ = a;
          decl.handler(*a, *b);
          ++stats_.handlers;
          if (!b->Destroyed()) CollisionBox(*b);  // a moved partner goes to its new cells
          // If a handler pushes a from 0..10 to 4..14, the remaining candidates were picked for
          // the old box, so they are dropped and gathered again.
          if (!a->Destroyed() && !SameBounds(CollisionBox(*a), abox)) {
            again = true;
            break;
          }
        }
      }
    }
  }
  self_ = nullptr;
}

void World::RunDrawPhase() {
  Renderer& r = GetRenderer();
  r.BeginFrame(view0_);
  std::vector<Instance*>& order = draw_order_;
  std::vector<Instance*>& post = post_draw_order_;
  order.clear();
  post.clear();
  // Ids follow creation order, so they break depth ties. Most steps change no
  // depth, so an already ordered list is left as it is.
  auto before = [](const Instance* a, const Instance* b) {
    // Greater depth is drawn first and so ends up underneath: depth 10 comes before depth 0, and
    // at equal depth id 3 comes before id 8.
    return a->depth > b->depth || (a->depth == b->depth && a->id < b->id);
  };
  bool sorted = true;
  for (Instance* i : all_) {
    if (!i->Active() || !i->visible) continue;
    // Comparing each instance with the one before it is enough to tell whether the whole list is
    // in order.
    if (sorted && !order.empty() && before(i, order.back())) sorted = false;
    order.push_back(i);
  }
  if (!sorted) std::sort(order.begin(), order.end(), before);
  for (Instance* i : order) {
    // Asked again because an earlier Draw may have destroyed or frozen this instance after the
    // list was made.
    if (!i->Active()) continue;
    self_ = i;
    i->Draw();
    // Only kinds with a PostDraw of their own get the second pass.
    if (i->has_post_draw_) post.push_back(i);
  }
  for (Instance* i : post) {
    if (!i->Active()) continue;
    self_ = i;
    i->PostDraw();
  }
  self_ = nullptr;
  r.EndFrame();
}

void World::RemoveDestroyed() {
  // Cleared first, so that a destructor below that destroys another instance raises it again and
  // that instance is removed in the next step.
  any_destroyed_ = false;
  std::vector<Instance*> gone;
  auto dead = [](Instance* i) { return i->destroyed_; };
  for (Instance* i : all_)
    if (i->destroyed_) gone.push_back(i);
  std::erase_if(all_, dead);
  for (auto& list : by_kind_) std::erase_if(list, dead);
  for (Instance* i : gone) by_id_.erase(i->id);
  // Deleted only once no list refers to them, so a destructor that queries the world cannot reach
  // an instance already freed. The id lookups above also need the objects alive.
  for (Instance* i : gone) delete i;
}

}  // namespace rt
