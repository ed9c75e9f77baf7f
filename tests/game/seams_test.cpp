// The seams between folders: every name a lower folder reaches by string
// resolves to a registered kind (or is marked as not built yet), the one
// by-name lookup logs an unknown name once, and the hooks are wired in one
// place and emptied in one place.
#include "game/seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "harness/harness.h"
#include "levelmap/controller.h"
#include "levelmap/hooks.h"
#include "levelmap/seam_kinds.h"
#include "play/seam_kinds.h"
#include "play/tally.h"
#include "runtime/core/kind_lookup.h"
#include "runtime/core/world.h"
#include "state/global_state.h"
#include "state/hooks.h"
#include "state/seam_kinds.h"

namespace {

using testing_support::Harness;

struct SeamTable {
  const char* folder;
  std::span<const rt::SeamKind> kinds;
};
const SeamTable kTables[] = {
    {"state", state_seams::kAll},
    {"levelmap", levelmap_seams::kAll},
    {"play", play_seams::kAll},
};

TEST(Seams, EveryNameResolvesOrIsMarkedNotBuiltYet) {
  for (const SeamTable& t : kTables) {
    std::set<std::string> seen;
    for (const rt::SeamKind& k : t.kinds) {
      EXPECT_TRUE(seen.insert(k.name).second) << t.folder << ": " << k.name << " listed twice";
      if (k.pending) continue;
      const rt::KindId id = rt::KindRegistry::Get().Find(k.name);
      ASSERT_NE(id, rt::kNoKind) << t.folder << ": " << k.name
                                 << " is registered by no kind (mark it pending or add a stand-in)";
      EXPECT_TRUE(rt::KindRegistry::Get().Info(id).factory) << k.name << " cannot be made by name";
    }
  }
}

TEST(Seams, AnUnknownNameAnswersNoneAndLogsOnce) {
  Harness h;
  const rt::SeamKind missing{"NoSuchKindAnywhere"};
  const rt::SeamKind later{"NotBuiltYetKind", rt::kPending};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(rt::ByName(missing).Known());
    EXPECT_FALSE(rt::ByName(missing).Exists());
    EXPECT_EQ(rt::ByName(missing).Count(), 0);
    EXPECT_EQ(rt::ByName(missing).First(), nullptr);
    EXPECT_EQ(rt::ByName(later).Create(1, 2), nullptr);
  }
  const auto& log = h.Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "kinds: unknown kind NoSuchKindAnywhere"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "kinds: not built yet: NotBuiltYetKind"), 1);
  EXPECT_EQ(h.world().InstanceCount(), 0);

  // A known name reaches the same kind as its type.
  rt::Instance* tally = rt::ByName(state_seams::LEVEL_COMPLETE_MASTER).Create(0, 0);
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally->Kind(), rt::KindOf<LEVEL_COMPLETE_MASTER>());
  EXPECT_EQ(h.world().First<LEVEL_COMPLETE_MASTER>(), tally);
  EXPECT_EQ(rt::ByName(state_seams::LEVEL_COMPLETE_MASTER).Count(), 1);
}

// The game installs the level rules and the display into the level map: the
// light rays move on while no tally runs.
TEST(Seams, InstallWiresTheHooksAndResetEmptiesThem) {
  Harness h;
  EXPECT_FALSE(rt::Hooks<LevelmapHooks>().InGameGUI);
  EXPECT_FALSE(rt::Hooks<LevelmapHooks>().ProcessLevelTimer);
  EXPECT_FALSE(rt::Hooks<StateHooks>().CreateGodRays);
  auto* controller = h.world().Create<GeneralProcessObject>(0, 0);
  const double angle = G().ray_angle;
  h.Run(1);
  EXPECT_EQ(G().ray_angle, angle);  // no display without its hook

  InstallSeams();
  EXPECT_TRUE(rt::Hooks<StateHooks>().CreateGodRays);
  EXPECT_TRUE(rt::Hooks<StateHooks>().FrontEndPagesStep);
  EXPECT_TRUE(rt::Hooks<StateHooks>().FrontEndPagesDraw);
  EXPECT_TRUE(rt::Hooks<LevelmapHooks>().ProcessLevelTimer);
  h.Run(1);
  EXPECT_GT(G().ray_angle, angle);
  const double drawn = G().ray_angle;
  h.world().Create<LEVEL_COMPLETE_MASTER>(0, 0);
  h.Run(1);
  EXPECT_EQ(G().ray_angle, drawn);  // the tally hides the display
  EXPECT_TRUE(controller->Active());

  ResetSeams();
  EXPECT_FALSE(rt::Hooks<LevelmapHooks>().InGameGUI);
  EXPECT_FALSE(rt::Hooks<LevelmapHooks>().ProcessLevelTimer);
  EXPECT_FALSE(rt::Hooks<StateHooks>().CreateGodRays);
  EXPECT_FALSE(rt::Hooks<StateHooks>().FrontEndPagesStep);
}

// Kinds that name each other as collision partners must all be registered
// kinds: building every collision list adds no kind, and each partner is the
// kind its name resolves to.
TEST(Seams, EveryKindRegistersOnceAndItsPartnersResolve) {
  auto& reg = rt::KindRegistry::Get();
  const size_t before = reg.Size();
  for (size_t i = 0; i < before; ++i) {
    const auto id = static_cast<rt::KindId>(i);
    const std::string& name = reg.Info(id).name;
    EXPECT_EQ(reg.Find(name), id) << name << " is registered twice";
    for (const rt::CollisionDecl& d : reg.Collisions(id)) {
      ASSERT_NE(d.partner, rt::kNoKind) << name;
      ASSERT_LT(static_cast<size_t>(d.partner), before)
          << name << " collides with a kind that is not registered: " << reg.Info(d.partner).name;
      EXPECT_EQ(reg.Find(reg.Info(d.partner).name), d.partner) << name;
    }
  }
  EXPECT_EQ(reg.Size(), before);
}

}  // namespace
