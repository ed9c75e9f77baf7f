// Frame rules of the world: step, collision and draw order, destruction,
// room changes and deactivation, each as a small scenario with probe kinds.
#include "runtime/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "runtime/core/driver.h"
#include "runtime/geom/box.h"
#include "runtime/log.h"
#include "runtime/video/sprite.h"

namespace {

// Shared by the probes, the room scripts and the tests, since handlers and scripts hold no pointer
// to the fixture. SetUp empties it before each test, and a test clears it again wherever setup
// events would blur the frame under test.
std::vector<std::string> g_events;
void Note(const std::string& s) { g_events.push_back(s); }

// A probe that notes its events under a label.
template <typename T>
class Probe : public rt::Kind<T> {
 public:
  // Make sets this right after Create returns, so the "?" would show up only for an instance that
  // noted something before it was labelled.
  std::string label = "?";
  void Step() override { Note("step " + label); }
  void Draw() override { Note("draw " + label); }
  void PostDraw() override { Note("post " + label); }
};

// HitB and HitC name their partner kinds as "class ProbeB" and "class ProbeC", which declares them
// in the enclosing namespace before they are defined. Their bodies read the partner's label, so
// they must stay below both full definitions.
class ProbeA : public Probe<ProbeA> {
 public:
  static constexpr const char* kName = "ProbeA";
  static void Collisions(rt::CollisionList<ProbeA>& c);
  void HitB(class ProbeB& b);
  void HitC(class ProbeC& c);
  bool destroy_on_hit = false;
  bool spawn_on_step = false;
  void Step() override;
};

class ProbeB : public Probe<ProbeB> {
 public:
  static constexpr const char* kName = "ProbeB";
};

class ProbeC : public Probe<ProbeC> {
 public:
  static constexpr const char* kName = "ProbeC";
};

// The order of these calls is the order in which the handlers run for one ProbeA, whatever order
// the partners were created in. Swapping them breaks the "hit a-c" before "hit a-b" expectation.
void ProbeA::Collisions(rt::CollisionList<ProbeA>& c) {
  c.With<ProbeC>(&ProbeA::HitC);  // declared order: C before B
  c.With<ProbeB>(&ProbeA::HitB);
}
void ProbeA::HitB(ProbeB& b) {
  Note("hit " + label + "-" + b.label);
  // The hit is noted before this call, so the log shows the hit that caused the destruction and
  // then nothing more from this instance.
  if (destroy_on_hit) Destroy();
}
void ProbeA::HitC(ProbeC& c) { Note("hit " + label + "-" + c.label); }
// This override replaces the one in Probe, so it has to note the step itself.
void ProbeA::Step() {
  Note("step " + label);
  if (spawn_on_step) {
    // Cleared before the spawn so that only one instance is ever made; the second frame of the
    // creation-order test expects a single "step spawned".
    spawn_on_step = false;
    // Created directly and not through Make, so it gets a label but not the shared box sprite.
    auto* b = rt::W().Create<ProbeB>(0, 0);
    b->label = "spawned";
  }
}

// Moves the partner it hits far away, onto another pusher.
class Pusher : public rt::Kind<Pusher> {
 public:
  static constexpr const char* kName = "Pusher";
  std::string label;
  static void Collisions(rt::CollisionList<Pusher>& c) { c.With<ProbeB>(&Pusher::Hit); }
  void Hit(ProbeB& b) {
    Note("push " + label + "-" + b.label);
    // Only the pusher labelled "first" moves its partner. 5000 is the x where "second" stands, so
    // "second" can meet the partner only if its own check sees the position changed earlier in the
    // same collision pass.
    if (label == "first") b.x = 5000;
  }
};

// Hops onto another partner from the handler of the first one it meets.
class Hopper : public rt::Kind<Hopper> {
 public:
  static constexpr const char* kName = "Hopper";
  std::string label;
  // Target position, set by the test after Make and read once, by the handler of the first hit.
  double hop_to_x = 0, hop_to_y = 0;
  bool hopped = false;
  static void Collisions(rt::CollisionList<Hopper>& c) { c.With<ProbeB>(&Hopper::Hit); }
  void Hit(ProbeB& b) {
    Note("hop " + label + "-" + b.label);
    // Only the first hit moves the instance. A later hit is just noted, so the log shows each
    // meeting in order.
    if (!hopped) {
      hopped = true;
      x = hop_to_x;
      y = hop_to_y;
    }
  }
};

// Registration goes by kind; ProbeC and RoomAsker are also made by name here, through CreateByName
// and through a room's placed list.
RT_REGISTER_KIND(ProbeA);
RT_REGISTER_KIND(Pusher);
RT_REGISTER_KIND(Hopper);
RT_REGISTER_KIND(ProbeB);
RT_REGISTER_KIND(ProbeC);

// A probe that asks for a room change from its Create or Step.
class RoomAsker : public rt::Kind<RoomAsker> {
 public:
  static constexpr const char* kName = "RoomAsker";
  // Static because the room start makes the asker and runs its Create before a test could reach
  // the instance. It outlives a test, so SetUp clears it; a leftover name would send the next
  // test's asker to another room.
  static inline std::string ask_in_create;
  // Set per instance, after StartRoom has returned and the asker can be fetched with First.
  std::string ask_in_step;
  void Create() override {
    Note("create asker in " + rt::W().CurrentRoomName());
    // GotoRoom only records the wish: the rest of Create still runs in the old room, which the
    // "done" note proves.
    if (!ask_in_create.empty()) rt::W().GotoRoom(ask_in_create);
    Note("create asker done");
  }
  void Step() override {
    Note("step asker in " + rt::W().CurrentRoomName());
    // As in Create, the step goes on to its end and the room name stays the same through this
    // frame's draw.
    if (!ask_in_step.empty()) rt::W().GotoRoom(ask_in_step);
    Note("step asker done");
  }
  void Draw() override { Note("draw asker in " + rt::W().CurrentRoomName()); }
};
RT_REGISTER_KIND(RoomAsker);

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    RoomAsker::ask_in_create.clear();
    // The id is static and the fixture is rebuilt for each test, so the sprite is added by the
    // first test only and reused afterwards. The mask covers the full 32x32, so two unturned,
    // unscaled instances overlap when their x and y both differ by less than 32.
    if (box_sprite_ == rt::kNoSprite) {
      rt::SpriteInfo s;
      s.name = "test_box32";
      s.width = s.height = 32;
      s.mask = {0, 0, 32, 32};
      box_sprite_ = rt::Sprites().Add(s);
    }
  }
  // Creates an instance, then gives it a label and the shared box sprite. Both come after Create
  // has run. T needs a public label member, so RoomAsker cannot be made this way.
  template <typename T>
  T* Make(const std::string& label, double x = 0, double y = 0) {
    T* t = h_.world().Create<T>(x, y);
    t->label = label;
    t->sprite_index = box_sprite_;
    return t;
  }
  testing_support::Harness h_;
  static inline rt::SpriteId box_sprite_ = rt::kNoSprite;
};

// The three probes stand 400 or more apart, so no collision interferes. The instance that "a"
// creates during its step must be missing from that frame's steps and come last in the next
// frame's.
TEST_F(WorldTest, StepsRunInCreationOrderAndNewInstancesWaitAFrame) {
  auto* a = Make<ProbeA>("a", 0, 0);
  Make<ProbeB>("b", 500, 0);
  Make<ProbeC>("c", 900, 0);
  a->spawn_on_step = true;
  h_.Run(1);
  std::vector<std::string> steps;
  // rfind with position 0 can match only at the start of the string, so this is a prefix test;
  // draw and post events are dropped.
  for (auto& e : g_events)
    if (e.rfind("step", 0) == 0) steps.push_back(e);
  EXPECT_EQ(steps, (std::vector<std::string>{"step a", "step b", "step c"}));
  g_events.clear();
  h_.Run(1);
  steps.clear();
  for (auto& e : g_events)
    if (e.rfind("step", 0) == 0) steps.push_back(e);
  EXPECT_EQ(steps, (std::vector<std::string>{"step a", "step b", "step c", "step spawned"}));
}

// The boxes span 10 to 42 for "b", 0 to 32 for "a" and 20 to 52 for "c", so "a" overlaps both
// others. "b" and "c" also overlap each other, but neither kind declares a collision, so nothing
// is noted for that pair.
TEST_F(WorldTest, CollisionsFollowAllStepsInDeclaredOrderOnEveryStepOfOverlap) {
  Make<ProbeB>("b", 10, 0);
  Make<ProbeA>("a", 0, 0);
  Make<ProbeC>("c", 20, 0);
  h_.Run(2);
  // One frame in full: all steps, then all collisions, then all draws, then all post draws. Steps
  // and draws follow creation order (b, a, c), while the hits follow the order in
  // ProbeA::Collisions.
  const std::vector<std::string> one_step{"step b",  "step a", "step c", "hit a-c",
                                          "hit a-b", "draw b", "draw a", "draw c",
                                          "post b",  "post a", "post c"};
  // Nothing moves between the frames, so the second must repeat the first exactly; a collision is
  // reported on each step of an overlap, not only when it begins.
  std::vector<std::string> expected = one_step;
  expected.insert(expected.end(), one_step.begin(), one_step.end());
  EXPECT_EQ(g_events, expected);
}

// "a" covers x from 0 to 32. "b1" covers 5 to 37 and "b2" covers -5 to 27, so both hit, in
// creation order. "edge" starts exactly at 32 and "far" at 100, so neither does.
TEST_F(WorldTest, PartnersOfOneDeclarationRunInCreationOrderAndApartOnesDoNotCollide) {
  Make<ProbeA>("a", 0, 0);
  Make<ProbeB>("b1", 5, 5);
  Make<ProbeB>("far", 100, 0);
  Make<ProbeB>("b2", -5, 0);
  Make<ProbeB>("edge", 32, 0);  // only touches: no overlap
  h_.Run(1);
  std::vector<std::string> hits;
  for (auto& e : g_events)
    if (e.rfind("hit", 0) == 0) hits.push_back(e);
  EXPECT_EQ(hits, (std::vector<std::string>{"hit a-b1", "hit a-b2"}));
}

TEST_F(WorldTest, BroadPhaseFindsWhatEveryPairTestFindsAlsoAfterAHandlerMovesAPartner) {
  // Enough partners for the grid to be used, spread over a level; some turned,
  // so their rectangles overlap more than their boxes do.
  for (int i = 0; i < 60; ++i)
    Make<ProbeB>("b" + std::to_string(i), (i * 397) % 4000, (i * 211) % 900)->image_angle =
        i % 3 == 0 ? 40 : 0;
  // Kept in creation order, since the expected list must name the hits in the same order as the
  // collision pass does.
  std::vector<ProbeA*> as;
  for (int i = 0; i < 20; ++i)
    as.push_back(Make<ProbeA>("a" + std::to_string(i), (i * 173) % 4000, (i * 89) % 900));
  std::vector<std::string> expected;
  // Tests every ProbeA against every ProbeB directly. This runs before the target is created and
  // before the frame, so the expected list holds only the scattered partners at their starting
  // places.
  for (ProbeA* a : as) {
    h_.world().ForEach<ProbeB>([&](ProbeB& b) {
      if (rt::Overlap(a->GetBox(), b.GetBox()))
        expected.push_back("hit " + a->label + "-" + b.label);
    });
  }
  // Without an overlap in the scatter, the comparison of hits below would pass with two empty
  // lists and prove nothing.
  ASSERT_FALSE(expected.empty());
  // "first" meets the target at x 400 and moves it to 5000, onto "second". The scattered instances
  // all have x below 4000, so a search that relied on the starting positions would find no partner
  // for "second".
  auto* first = Make<Pusher>("first", 400, 0);
  Make<ProbeB>("target", 400, 0);
  auto* second = Make<Pusher>("second", 5000, 0);
  first->sprite_index = second->sprite_index = box_sprite_;
  h_.Run(1);
  std::vector<std::string> hits, pushes;
  for (auto& e : g_events) {
    if (e.rfind("hit", 0) == 0) hits.push_back(e);
    if (e.rfind("push", 0) == 0) pushes.push_back(e);
  }
  EXPECT_EQ(hits, expected);
  EXPECT_NE(std::find(pushes.begin(), pushes.end(), "push second-target"), pushes.end());
}

// A kind that moves itself in a handler onto a second partner meets that
// partner in the same step, whatever the number of partners (a short list is
// walked, a long one goes through the grid) and whatever their creation order.
TEST_F(WorldTest, HandlerThatMovesItsOwnInstanceMeetsTheNewPartnerAtAnyPartnerCount) {
  for (int partners : {2, 22}) {
    // When "second" is made before "first", it sits earlier in the partner order. A single forward
    // walk has already passed it by the time the hopper moves, so both orders need checking.
    for (bool second_first : {true, false}) {
      SCOPED_TRACE(std::to_string(partners) + (second_first ? " second made first" : ""));
      // The four combinations share one fixture and one world, so the instances and events of the
      // previous round must go first.
      h_.world().EndAllInstances();
      g_events.clear();
      if (second_first) Make<ProbeB>("second", 3000, 600);
      // None for 2 partners, 20 for 22. They lie from (200, 1500) to (2100, 2260), clear of both
      // the hopper's start and its target, so they change the partner count without adding hits.
      for (int i = 0; i < partners - 2; ++i)
        Make<ProbeB>("far" + std::to_string(i), 200 + 100 * i, 1500 + 40 * i);
      Make<ProbeB>("first", 10, 10);
      if (!second_first) Make<ProbeB>("second", 3000, 600);
      auto* hopper = Make<Hopper>("h", 0, 0);
      hopper->hop_to_x = 3000;
      hopper->hop_to_y = 600;
      h_.Run(1);
      std::vector<std::string> hops;
      for (auto& e : g_events)
        if (e.rfind("hop", 0) == 0) hops.push_back(e);
      // Each partner is met exactly once within the one frame, the second only because the hopper
      // moved onto it.
      EXPECT_EQ(hops, (std::vector<std::string>{"hop h-first", "hop h-second"}));
    }
  }
}

// "a" overlaps both "b1" and "b2" but destroys itself in the first handler. The missing "hit
// a-b2", "draw a" and "post a" show that the rest of the frame passes it over, although its step
// had already run.
TEST_F(WorldTest, DestroyedInstanceGetsNoFurtherEventsAndLeavesQueriesAtOnce) {
  auto* a = Make<ProbeA>("a", 0, 0);
  a->destroy_on_hit = true;
  Make<ProbeB>("b1", 0, 0);
  Make<ProbeB>("b2", 0, 0);
  Make<ProbeC>("c", 500, 0);
  // The id is taken before the frame destroys the instance, so the later check does not need the
  // pointer.
  const rt::InstanceId id = a->id;
  h_.Run(1);
  std::vector<std::string> expected{"step a",   "step b1", "step b2", "step c",
                                    "hit a-b1", "draw b1", "draw b2", "draw c",
                                    "post b1",  "post b2", "post c"};
  EXPECT_EQ(g_events, expected);
  EXPECT_FALSE(h_.world().Exists(id));
  EXPECT_EQ(h_.world().Count<ProbeA>(), 0);
  g_events.clear();
  h_.Run(1);
  // The leading space makes this match "step a", "draw a" and "post a" but not the labels of the
  // other probes.
  for (auto& e : g_events) EXPECT_EQ(e.find(" a"), std::string::npos) << e;
}

// Depths 99, 0, 0 and -10 must draw in that order, and the two zeros keep their creation order.
// The invisible probe must not appear among the draws at all.
TEST_F(WorldTest, DrawOrderIsLargerDepthFirstTiesInCreationOrder) {
  Make<ProbeB>("mid1", 1000, 0)->depth = 0;
  Make<ProbeB>("top", 1000, 0)->depth = -10;
  Make<ProbeB>("back", 1000, 0)->depth = 99;
  Make<ProbeB>("mid2", 1000, 0)->depth = 0;
  auto* hidden = Make<ProbeB>("hidden", 1000, 0);
  hidden->visible = false;
  h_.Run(1);
  std::vector<std::string> draws;
  for (auto& e : g_events)
    if (e.rfind("draw", 0) == 0) draws.push_back(e);
  EXPECT_EQ(draws, (std::vector<std::string>{"draw back", "draw mid1", "draw mid2", "draw top"}));
}

TEST_F(WorldTest, QueriesByKindAndId) {
  auto* b1 = Make<ProbeB>("b1", 0, 0);
  auto* b2 = Make<ProbeB>("b2", 100, 0);
  auto* b3 = Make<ProbeB>("b3", 50, 50);
  EXPECT_TRUE(h_.world().Exists<ProbeB>());
  EXPECT_FALSE(h_.world().Exists<ProbeC>());
  EXPECT_EQ(h_.world().Count<ProbeB>(), 3);
  EXPECT_EQ(h_.world().First<ProbeB>(), b1);
  // Nth counts from 0, so index 2 is the third of three and index 3 is past the end, which gives
  // null.
  EXPECT_EQ(h_.world().Nth<ProbeB>(2), b3);
  EXPECT_EQ(h_.world().Nth<ProbeB>(3), nullptr);
  // Measured between origins, "b2" at (100, 0) is about 14 away from (90, 10), "b3" about 57 and
  // "b1" about 91.
  EXPECT_EQ(h_.world().Nearest<ProbeB>(90, 10), b2);
  EXPECT_EQ(h_.world().Find(b3->id), b3);
  EXPECT_LT(b1->id, b2->id);
  const rt::InstanceId old = b1->id;
  b1->Destroy();
  // A whole frame passes after the Destroy before "b4" is made, so the id check covers an instance
  // that is gone, not one still waiting to be removed.
  h_.Run(1);
  auto* b4 = Make<ProbeB>("b4");
  EXPECT_GT(b4->id, b3->id);  // ids are never reused
  EXPECT_EQ(h_.world().Find(old), nullptr);
  EXPECT_EQ(h_.world().CreateByName("NoSuchKind", 0, 0), nullptr);
  // Asked for again (a level full of one missing kind): one line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(h_.world().CreateByName("NoSuchKind", 0, 0), nullptr);
  // Four requests for the missing kind have been made by now, one above and three in the loop, yet
  // the log may hold only one line.
  EXPECT_EQ(std::count(h_.Log().begin(), h_.Log().end(), "kinds: unknown kind NoSuchKind"), 1);
  rt::Instance* byname = h_.world().CreateByName("ProbeC", 3, 4);
  ASSERT_NE(byname, nullptr);
  EXPECT_EQ(byname->KindName(), "ProbeC");
  EXPECT_EQ(byname->xstart, 3);
}

// The probes stand 1000 apart, so no hits mix into the events.
TEST_F(WorldTest, DeactivationRestoresExactlyTheFrozenSetAlsoWhenNested) {
  auto* a = Make<ProbeA>("a", 1000, 0);
  auto* b = Make<ProbeB>("b", 2000, 0);
  auto* c = Make<ProbeC>("c", 3000, 0);
  const rt::FrozenSet outer = h_.world().DeactivateAllExcept({a, b});  // freezes c
  const rt::FrozenSet inner = h_.world().DeactivateAllExcept({a});     // freezes b only
  // "c" is already frozen when the inner call runs, so the inner set must not list it. If it did,
  // reactivating the inner set would also wake "c" too early.
  EXPECT_EQ(inner.ids, std::vector<rt::InstanceId>{b->id});
  EXPECT_FALSE(h_.world().Exists<ProbeC>());
  h_.Run(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"step a", "draw a", "post a"}));
  h_.world().Reactivate(inner);
  EXPECT_TRUE(h_.world().Exists<ProbeB>());
  EXPECT_FALSE(h_.world().Exists<ProbeC>());  // still frozen by the outer freeze
  h_.world().Reactivate(outer);
  EXPECT_TRUE(h_.world().Exists<ProbeC>());
  // The same pointer comes back for the id, so freezing keeps the instance and does not rebuild
  // it.
  EXPECT_EQ(h_.world().Find(c->id), c);
}

class RoomTest : public WorldTest {
 protected:
  // Registers a room whose creation script notes its name and can then ask for another room. An
  // empty creation_goto means no request.
  void AddRoom(const std::string& name, bool with_asker, std::string creation_goto = {}) {
    rt::RoomDef r;
    r.name = name;
    r.view.w = 640;
    if (with_asker) r.placed.push_back({"RoomAsker", 0, 0, nullptr});
    // Captured by value, because the script runs at a later room start, when the arguments of this
    // call no longer exist.
    r.creation = [name, creation_goto] {
      Note("creation " + name);
      if (!creation_goto.empty()) rt::W().GotoRoom(creation_goto);
    };
    h_.world().AddRoom(r);
  }
};

// The asker notes "done" and draws while "one" is still current; only then does "two" start, and
// the asker goes away with its room.
TEST_F(RoomTest, ChangeAskedInStepHappensAfterThatStepsDraw) {
  AddRoom("one", true);
  AddRoom("two", false);
  h_.world().StartRoom("one");
  auto* asker = h_.world().First<RoomAsker>();
  ASSERT_NE(asker, nullptr);
  asker->ask_in_step = "two";
  // Drops the events of the room start, so the list below holds one frame only.
  g_events.clear();
  h_.Run(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"step asker in one", "step asker done",
                                                "draw asker in one", "creation two"}));
  EXPECT_EQ(h_.world().CurrentRoomName(), "two");
  EXPECT_FALSE(h_.world().Exists<RoomAsker>());
}

TEST_F(RoomTest, TheRealTimeLoopShowsAFrameBeforeTheRoomStartItAsksFor) {
  // The loading screen's last frame must be on the display during the level
  // room's long start.
  AddRoom("loading", true);
  AddRoom("level", false);
  h_.world().StartRoom("loading");
  h_.world().First<RoomAsker>()->ask_in_step = "level";
  g_events.clear();
  rt::RealtimeHooks hooks;
  int64_t now = 0;
  int polls = 0;
  // The first poll returns true and the second false, which ends the loop after a single step.
  hooks.poll = [&polls] { return ++polls == 1; };  // one step
  hooks.present = [] { Note("present"); };
  // Each reading moves the time on by 20000, so the loop sees time pass without a real clock, and
  // the empty sleep keeps the test from waiting.
  hooks.now = [&now] { return now += 20000; };
  hooks.sleep = [](int64_t) {};
  rt::RunRealtime(h_.world(), hooks);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"step asker in loading", "step asker done",
                                      "draw asker in loading", "present", "creation level"}));
}

TEST_F(RoomTest, ChangeAskedDuringRoomStartIsServedBeforeAnyStepOrDraw) {
  AddRoom("boot", true);
  AddRoom("title", false);
  // Must be set before StartRoom, since the asker's Create runs inside that call. "title" places
  // no asker, so the request is not repeated there.
  RoomAsker::ask_in_create = "title";
  h_.world().StartRoom("boot");
  // The start of "boot" runs to its end, creation script included, before "title" starts.
  // StartRoom serves the request itself; no frame has run yet.
  EXPECT_EQ(g_events, (std::vector<std::string>{"create asker in boot", "create asker done",
                                                "creation boot", "creation title"}));
  EXPECT_EQ(h_.world().CurrentRoomName(), "title");
  EXPECT_FALSE(h_.world().Exists<RoomAsker>());
  g_events.clear();
  AddRoom("a", false, "b");  // asked in the creation script
  AddRoom("b", false);
  h_.world().GotoRoom("a");
  // A single frame serves both changes: "a" starts, its script asks for "b", and "b" starts before
  // the next frame.
  h_.Run(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"creation a", "creation b"}));
  EXPECT_EQ(h_.world().CurrentRoomName(), "b");
  EXPECT_EQ(h_.world().View0().w, 640);
}

// The request must leave the current room running and only write a log line, even after the frame
// in which it would have been served.
TEST_F(RoomTest, UnknownRoomIsLoggedAndIgnored) {
  AddRoom("one", false);
  h_.world().StartRoom("one");
  h_.world().GotoRoom("nowhere");
  h_.Run(1);
  EXPECT_EQ(h_.world().CurrentRoomName(), "one");
  EXPECT_TRUE(h_.Logged("world: no room named nowhere"));
}

}  // namespace

namespace {

TEST_F(RoomTest, LeavingARoomRunsItsEndingWhileItsInstancesStillStand) {
  // Built by hand because the AddRoom helper sets no ending.
  rt::RoomDef one;
  one.name = "one";
  one.placed.push_back({"RoomAsker", 0, 0, nullptr});
  // The ending asks the world whether the asker exists, so the noted text itself shows if the old
  // instances were removed too early.
  one.ending = [] { Note(rt::W().Exists<RoomAsker>() ? "ending one, asker there" : "ending one"); };
  h_.world().AddRoom(one);
  AddRoom("two", false);
  RoomAsker::ask_in_create.clear();
  h_.world().StartRoom("one");
  g_events.clear();
  h_.world().GotoRoom("two");
  h_.Run(1);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"step asker in one", "step asker done", "draw asker in one",
                                      "ending one, asker there", "creation two"}));
  g_events.clear();
  // "two" is already the current room; asking for it again still starts it anew, so its creation
  // script runs a second time.
  h_.world().GotoRoom("two");  // a room without an ending
  h_.Run(1);
  EXPECT_EQ(g_events, std::vector<std::string>{"creation two"});
}

}  // namespace
