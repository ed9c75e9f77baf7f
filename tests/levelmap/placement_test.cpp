// The placement tables: every kind and field they name resolves, and the
// cases that differ from a plain "create at the corner".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness/harness.h"
#include "levelmap/level_fields.h"
#include "levelmap/level_loader.h"
#include "levelmap/placement_tables.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

namespace {

rt::KindId K(const char* name) { return rt::KindRegistry::Get().Find(name); }

// A field that is unknown, or that holds text and not a number, gives -12345, so a comparison
// fails with a visible value and no null pointer is read. The instance itself must not be null.
double Field(rt::Instance* inst, const char* name) {
  const FieldRef f = FindLevelField(*inst, name);
  return f.num ? *f.num : -12345;
}

// Taking the array by reference lets the compiler deduce N, so rows added to a table are checked
// without a change here.
template <size_t N>
void CheckTable(const PlacementRow (&table)[N]) {
  for (const PlacementRow& row : table) {
    // A row can create up to three kinds, plus one used for bombs levels. Unused slots are null
    // and skipped.
    const char* kinds[] = {row.spawns[0].kind, row.spawns[1].kind, row.spawns[2].kind,
                           row.bombs_level_kind};
    for (const char* kind : kinds) {
      if (!kind) continue;
      const rt::KindId id = K(kind);
      // A failed assertion leaves this function, so the rest of the table goes unchecked, but the
      // caller still moves on to the next table.
      ASSERT_NE(id, rt::kNoKind) << kind << " (code " << row.first << ")";
      EXPECT_TRUE(rt::KindRegistry::Get().Info(id).factory) << kind;
      // Every field a row names must exist on each kind the row lists, the bombs kind included.
      for (const PlacedFieldInit& f : row.fields) {
        if (f.name) {
          EXPECT_TRUE(LevelFieldKnown(kind, f.name)) << kind << "." << f.name;
        }
      }
      // A left-facing row sets a shared group of fields that the row itself does not list, so they
      // are checked separately.
      if (row.left_facing) {
        for (const char* f : kLeftFacingFields) {
          EXPECT_TRUE(LevelFieldKnown(kind, f)) << kind << "." << f;
        }
      }
    }
  }
}

TEST(Placement, EveryKindAndFieldTheTablesNameResolves) {
  CheckTable(kPickupTable);
  CheckTable(kObjectTable);
  // These kinds are checked by name in addition to the tables, since walking the rows would not
  // prove that they exist.
  for (const char* kind :
       {kUnknownCodeKind, "Player", "Obj_Football", "GIANTENDGAMEMOLLUSK", "Message_GetGoing"})
    EXPECT_NE(K(kind), rt::kNoKind) << kind;
  EXPECT_TRUE(LevelFieldKnown(kUnknownCodeKind, "strn"));
}

// Two files defining one kind name would make the loader create whichever
// registered first.
TEST(Placement, NoKindNameIsRegisteredTwice) {
  auto& reg = rt::KindRegistry::Get();
  std::set<std::string> seen;
  // Ids run from 0 to Size() - 1, and insert reports false in its second member when the name is
  // already in the set.
  for (size_t i = 0; i < reg.Size(); ++i)
    EXPECT_TRUE(seen.insert(reg.Info(static_cast<rt::KindId>(i)).name).second)
        << reg.Info(static_cast<rt::KindId>(i)).name;
}

// These tests call the placement functions directly with a code, a row and a column, so no level
// file is involved. The exact totals they expect rely on counters that start at zero.
class PlacementTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
};

// Stored value 241 turns into code 1. Row 2, column 3 then gives x = 96 + 16 = 112 and y = 64 + 29
// = 93.
TEST_F(PlacementTest, RedGemOffsetAndTotal) {
  PlacePickupCode(CellCodeTransform(241), 2, 3);
  rt::Instance* gem = h.world().First(K("Obj_RedGem"));
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->x, 3 * 32 + 16);
  EXPECT_EQ(gem->y, 2 * 32 + 29);
  EXPECT_EQ(G().TotalRedGems, 1);
  EXPECT_TRUE(h.Logged("Pickup - red gem"));
}

// The sequence number is the code minus 24, so code 24 gives 0 and code 48 gives 24. In row 0 the
// bomb's y of -16 lies above the map's top edge.
TEST_F(PlacementTest, CherryBombsCountTheirSequence) {
  PlacePickupCode(24, 0, 0);
  PlacePickupCode(48, 0, 1);
  EXPECT_EQ(Field(h.world().Nth(K("Obj_CherryBomb"), 0), "BombSequenceNumber"), 0);
  EXPECT_EQ(Field(h.world().Nth(K("Obj_CherryBomb"), 1), "BombSequenceNumber"), 24);
  EXPECT_EQ(h.world().Nth(K("Obj_CherryBomb"), 0)->y, -16);
  EXPECT_EQ(G().TotalBombs, 2);
  EXPECT_TRUE(h.Logged("Pickup - Bomb - 24"));
}

TEST_F(PlacementTest, SwarmersAreThreeAndWakeRadarLove) {
  PlaceObjectCode(26, 4, 4);
  EXPECT_EQ(h.world().Count(K("Enemy_CaveBatSwarmer")), 3);
  // Nth counts from zero, so this is the third bat, at y = 128 - 64 = 64.
  EXPECT_EQ(h.world().Nth(K("Enemy_CaveBatSwarmer"), 2)->y, 4 * 32 - 64);
  EXPECT_EQ(G().RadarLove, 1);
  EXPECT_TRUE(h.Logged("Enemy - 4x Cave Bat Swarmers"));
}

// Code 27 looks up the type of the current level, which is why LevelTypes is set at the index in
// LevelToLoad. Code 106 gives the light shaft even in a gems level.
TEST_F(PlacementTest, SpringKindDependsOnTheLevelType) {
  G().LevelToLoad = 3;
  G().LevelTypes[3] = BombsLevel;
  PlaceObjectCode(27, 0, 0);
  EXPECT_EQ(h.world().Count(K("SPRING_BOUNCY_LIGHTSHAFT")), 1);
  G().LevelTypes[3] = GemsLevel;
  PlaceObjectCode(27, 0, 0);
  EXPECT_EQ(h.world().Count(K("SPRING_BOUNCY")), 1);
  PlaceObjectCode(106, 0, 0);
  // The counts add up over the test: the first light shaft came from code 27 in the bombs level,
  // the second from code 106. That makes index 1 below the one from code 106.
  EXPECT_EQ(h.world().Count(K("SPRING_BOUNCY_LIGHTSHAFT")), 2);
  EXPECT_EQ(h.world().First(K("SPRING_BOUNCY"))->x, 32);
  EXPECT_EQ(h.world().Nth(K("SPRING_BOUNCY_LIGHTSHAFT"), 1)->x, 64);
}

// Codes 18 and 21 are the two ends of the run, and together they must give kinds 3 and 0 with a
// log line for each.
TEST_F(PlacementTest, PartialPlatformsAreNumberedBackwards) {
  PlaceObjectCode(18, 0, 0);
  PlaceObjectCode(21, 0, 0);
  EXPECT_EQ(h.world().Count(K("MOVING_PLATFORM_PartialPlatform_3")), 1);
  EXPECT_EQ(h.world().Count(K("MOVING_PLATFORM_PartialPlatform_0")), 1);
  EXPECT_TRUE(h.Logged("MOVING PLATFORM - Partial Platform 0"));
  EXPECT_TRUE(h.Logged("MOVING PLATFORM - Partial Platform 3"));
}

// Code 3 makes the snake facing right, which keeps its speed of 0.5, and code 4 the one facing
// left. The left one gets -1, not -0.5, so the recipe replaces the speed and does not just flip
// its sign.
TEST_F(PlacementTest, LeftFacingRecipe) {
  PlaceObjectCode(3, 0, 0);
  PlaceObjectCode(4, 0, 1);
  rt::Instance* right = h.world().Nth(K("Enemy_GreenSnake"), 0);
  rt::Instance* left = h.world().Nth(K("Enemy_GreenSnake"), 1);
  EXPECT_EQ(Field(right, "WalkSpeed"), 0.5);
  EXPECT_EQ(Field(right, "TargetSpeed"), 0.5);
  EXPECT_EQ(right->image_xscale, 1);
  EXPECT_EQ(Field(left, "WalkSpeed"), -1);
  EXPECT_EQ(Field(left, "TargetSpeed"), -1);
  EXPECT_EQ(Field(left, "Direction"), 1);
  EXPECT_EQ(left->image_xscale, -1);
  // The start fields must agree with the live ones set above.
  EXPECT_EQ(Field(left, "StartWalkSpeed"), -1);
  EXPECT_EQ(Field(left, "StartDirection"), 1);
  EXPECT_EQ(Field(left, "Start_XScale"), -1);
  EXPECT_EQ(left->y, 32 + 1);  // the walker's own creation moves it 1 px down
}

TEST_F(PlacementTest, FieldsTotalsAndLogTexts) {
  PlaceObjectCode(126, 0, 0);
  EXPECT_EQ(G().TotalRedGems, 1);
  EXPECT_EQ(Field(h.world().First(K("BrazilBalloon")), "Type"), 2);
  // Type is not the code minus a fixed base: 126 gives 2, but 135 gives 9.
  PlaceObjectCode(135, 0, 0);
  EXPECT_EQ(Field(h.world().Nth(K("BrazilBalloon"), 1), "Type"), 9);
  PlaceObjectCode(128, 1, 2);
  EXPECT_EQ(Field(h.world().First(K("GoalEnemy")), "Direction"), -1);
  EXPECT_EQ(h.world().First(K("GoalEnemy"))->y, 32 + 110);
  PlaceObjectCode(104, 0, 0);
  // 315 degrees is seven steps of 45, which fits the eighth arrow if the first points at 0.
  EXPECT_EQ(Field(h.world().First(K("HelperArrow")), "PointerAngle"), 315);
  EXPECT_TRUE(h.Logged("helper arrow 8"));
  PlaceObjectCode(42, 3, 2);
  // Column 2 gives 64, while row 3 would give 96, so the logged height is one cell above the row's
  // corner.
  EXPECT_TRUE(h.Logged(">>> MOVING PLATFORM - CABLECAR 64 64"));
  PlaceObjectCode(80, 0, 0);
  EXPECT_TRUE(h.Logged(">>>>>>>>>>>>>>>>>>>>>>>>>> Ingame Message 80 31"));
  PlaceObjectCode(13, 0, 0);
  EXPECT_EQ(Field(h.world().First(K("Enemy_Fireball")), "XVel"), -3.5);
  PlaceObjectCode(112, 0, 0);
  EXPECT_EQ(G().TotalTargets, 1);
}

// The codes go in directly without the stored-form conversion, so 256 here is an unknown code and
// not 16.
TEST_F(PlacementTest, UnlistedCodesMakeAMarker) {
  for (int code : {145, 161, 256}) PlaceObjectCode(code, 1, 1);
  for (int code : {54, 200}) PlacePickupCode(code, 2, 2);
  EXPECT_EQ(h.world().Count(K(kUnknownCodeKind)), 5);
  rt::Instance* q = h.world().First(K(kUnknownCodeKind));
  EXPECT_EQ(q->x, 32);
  EXPECT_EQ(*FindLevelField(*q, "strn").str, "OBJ - 145");
  // Index 4 is the fifth marker, made by the last call, for pickup 200. The text's prefix tells
  // which layer the code came from.
  EXPECT_EQ(*FindLevelField(*h.world().Nth(K(kUnknownCodeKind), 4), "strn").str, "PICKUP - 200");
  EXPECT_TRUE(h.Logged("UNCATERED TYPE - MONSTER NOT KNOWN -161"));
  EXPECT_TRUE(h.Logged("UNCATERED TYPE - Pickup found of type -54"));
}

}  // namespace
