/*
 * Maps the pickup and object codes stored in level cells to what they create, as constant tables
 * with lookups that also work at compile time. Each row covers an inclusive range of codes and
 * gives the spawns, field values, level total and log texts. An index built from each table turns
 * a code into a row number, so a lookup is one array read and returns a pointer into the table, or
 * null. The caller still needs the code next to the row, because field values and log numbers in a
 * range row are worked out from it.
 */
#pragma once
// The level's placement vocabulary: what each pickup and object code of the
// level file creates, where, with which fields and which level total.
// Kinds are named, not included: they register their factories by name and
// their table fields with LEVEL_FIELD (level_fields.h). Header-only so the
// level compiler validates codes against the same tables.
#include <array>
#include <cstdint>

#include "levelmap/cell_code.h"

// The level total a row counts toward. Several rows may share one total, and the pickup and object
// tables both feed this enum, so a total cannot be derived from one table alone.
enum class LevelTotal : uint8_t {
  // The default of PlacementRow::total, so a row that names no total counts toward nothing, as
  // with the heart (pickup code 5).
  None,
  // Fed from both tables: pickup code 1, and object code 126, the balloon whose Type is 2.
  RedGems,
  BlueGems,
  GreenGems,
  // Pickup code 2 only; the treasure door (object code 82) is a separate row with no total.
  Chests,
  // Shared by the sixteen pickup codes 7 to 22, fruit and cakes alike.
  Food,
  Coins,
  // One row covers codes 24 to 48, so 25 different codes lead to this total.
  Bombs,
  PlasmaBalls,
  // Object codes 107 to 112 and 136 to 139, which create three different kinds.
  Targets,
};

// One instance to create. A row holds a fixed array of these, and a null kind marks a slot that is
// not used.
struct PlacedSpawn {
  // The name the kind was registered under. It is plain text here, so a misspelt name still
  // compiles and shows up only when the name is resolved.
  const char* kind = nullptr;
  // Offset in pixels, where a map cell is 32 wide. It need not stay inside the cell: bombs use
  // (16, -16) and the cable car uses (16, 144).
  double dx = 0, dy = 0;
};

// A field set after creation: value = base + per_code * (code - first).
struct PlacedFieldInit {
  // Null marks an unused slot, as in PlacedSpawn.
  const char* name = nullptr;
  // The value for the first code of the row. Object code 13 has base -3.5 for XVel and so moves
  // left, and code 14 has 3.5.
  double base = 0;
  // The step for each code after the first; 0 gives the whole range one value. Codes 129 to 135
  // use base 3 and step 1 for Type, so code 132 gets 3 + 1 * (132 - 129) = 6.
  double per_code = 0;
};

// Log texts may hold {x} and {y} (the cell corner), {y-32}, {code}, and {n}
// (code - log_base).
struct PlacementRow {
  // Inclusive range of codes; a single code has first equal to last. Both ends must stay within 1
  // to 256: a code past 256 would index outside PlacementIndex::row and stop the build, and code 0
  // would be stored but refused by the lookups.
  int first = 0, last = 0;
  // Filled from slot 0. Object code 26 uses the three slots for bats at (-64, 0), (64, 0) and (0,
  // -64), while code 11 pairs a fish with a water sound emitter.
  PlacedSpawn spawns[3] = {};
  // Filled from slot 0; code 147 uses the three slots. No row in the tables combines several
  // spawns with field values, so a new row that does must first settle which instance gets the
  // fields.
  PlacedFieldInit fields[3] = {};
  // Null keeps the normal kind. Only object code 27 sets it, and it then creates the same kind as
  // code 106, though at dx 32 where code 106 uses 64.
  const char* bombs_level_kind = nullptr;  // replaces the kind in a bombs level
  // Set by object codes 2, 4 and 29. Each repeats the kind and offset of the row before it, so
  // this flag is what tells the two directions apart.
  bool left_facing = false;                // the left-facing walker recipe
  // Set by the two swarmer rows, object codes 26 and 39. It is a flag of its own and takes up none
  // of the three field slots.
  bool radar_love = false;                 // sets RadarLove to 1 afterwards
  // One total per row, however many spawns the row has.
  LevelTotal total = LevelTotal::None;
  // Up to two lines, null where unused. Object codes 41, 42 and 136 fill both; no row sets this
  // together with log_after.
  const char* log_first[2] = {};
  // A single line, or null for none. Every pickup row that logs uses this one.
  const char* log_after = nullptr;
  // Kept apart from first because the logged number may start elsewhere. Helper arrows start at
  // code 97 with base 96, so code 100 logs "helper arrow 4" while its PointerAngle is 45 * (100 -
  // 97) = 135. Bombs use base 24 with first 24, so code 24 logs 0. A text without {n} can leave
  // this at 0.
  int log_base = 0;
};

// The marker for codes no table lists.
inline constexpr const char* kUnknownCodeKind = "QuestionMark";

// Fields the left-facing walker recipe writes, in order (image_xscale is negated).
inline constexpr const char* kLeftFacingFields[] = {
    "Direction",      "WalkSpeed",      "TargetSpeed",      "image_xscale",
    "StartDirection", "StartWalkSpeed", "StartTargetSpeed", "Start_XScale"};

// clang-format off
inline constexpr PlacementRow kPickupTable[] = {
    {.first = 1, .last = 1, .spawns = {{"Obj_RedGem", 16, 29}}, .total = LevelTotal::RedGems, .log_after = "Pickup - red gem"},
    {.first = 2, .last = 2, .spawns = {{"Obj_Chest", 32, 32}}, .total = LevelTotal::Chests, .log_after = "Pickup - Closed chest"},
    {.first = 3, .last = 3, .spawns = {{"Obj_BlueGem", 16, 29}}, .total = LevelTotal::BlueGems, .log_after = "Pickup - blue gem"},
    {.first = 4, .last = 4, .spawns = {{"Obj_GreenGem", 16, 29}}, .total = LevelTotal::GreenGems, .log_after = "Pickup - green gem"},
    {.first = 5, .last = 5, .spawns = {{"Obj_Heart", 16, 32}}, .log_after = "Pickup - Heart"},
    {.first = 6, .last = 6, .spawns = {{"Obj_Hourglass", 16, 4}}, .log_after = "Pickup - Hourglass"},
    {.first = 7, .last = 7, .spawns = {{"Obj_Froot_Strawberry", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Strawberry"},
    {.first = 8, .last = 8, .spawns = {{"Obj_Froot_Pineapple", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Pineapple"},
    {.first = 9, .last = 9, .spawns = {{"Obj_Froot_Pear", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Pear"},
    {.first = 10, .last = 10, .spawns = {{"Obj_Froot_Orange", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Orange"},
    {.first = 11, .last = 11, .spawns = {{"Obj_Froot_Melon", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Melon"},
    {.first = 12, .last = 12, .spawns = {{"Obj_Froot_Cherries", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Cherries"},
    {.first = 13, .last = 13, .spawns = {{"Obj_Froot_Bananas", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Bananas"},
    {.first = 14, .last = 14, .spawns = {{"Obj_Froot_Apple", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Apple"},
    {.first = 15, .last = 15, .spawns = {{"Obj_Cake_Orange", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - orangecake"},
    {.first = 16, .last = 16, .spawns = {{"Obj_Cake_Slice", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - Slice cake"},
    {.first = 17, .last = 17, .spawns = {{"Obj_Cake_CupCake", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - cupcake"},
    {.first = 18, .last = 18, .spawns = {{"Obj_Cake_Donut", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - donut cake"},
    {.first = 19, .last = 19, .spawns = {{"Obj_Cake_Cheesecake", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - cheesecake"},
    {.first = 20, .last = 20, .spawns = {{"Obj_Cake_Blueberry", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - blueberry cake"},
    {.first = 21, .last = 21, .spawns = {{"Obj_Cake_Knickerbocker", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - knickerbocker cake"},
    {.first = 22, .last = 22, .spawns = {{"Obj_Cake_Icecream", 16, 32}}, .total = LevelTotal::Food, .log_after = "Pickup - ice cream cake"},
    {.first = 23, .last = 23, .spawns = {{"Obj_FloatyCoin", 16, 31}}, .total = LevelTotal::Coins, .log_after = "Pickup - Goldcoin"},
    {.first = 24, .last = 48, .spawns = {{"Obj_CherryBomb", 16, -16}}, .fields = {{"BombSequenceNumber", 0, 1}}, .total = LevelTotal::Bombs, .log_after = "Pickup - Bomb - {n}", .log_base = 24},
    {.first = 49, .last = 52, .spawns = {{"Obj_PlasmaBall", 32, 0}}, .total = LevelTotal::PlasmaBalls},
    {.first = 53, .last = 53, .spawns = {{"Obj_MiniMollusk", 16, 32}}},
};

// Rows are in code order and their ranges do not overlap. The listed codes end at 160 and leave
// out 145, so row position and code drift apart once ranges begin; always go through kObjectIndex.
// Codes 156 and 157 share one row with no step, so both get a Fangle of 180. The named
// initializers must follow the member order of PlacementRow, with fields before total and
// log_after before log_base, or the table does not compile.
inline constexpr PlacementRow kObjectTable[] = {
    {.first = 1, .last = 1, .spawns = {{"Enemy_Mouse", 0, 32}}, .log_after = "Monster - Green Mouse Right"},
    {.first = 2, .last = 2, .spawns = {{"Enemy_Mouse", 0, 32}}, .left_facing = true, .log_after = "Monster - Green Mouse Left"},
    {.first = 3, .last = 3, .spawns = {{"Enemy_GreenSnake", 0, 32}}, .log_after = "Monster - Green Snake Right"},
    {.first = 4, .last = 4, .spawns = {{"Enemy_GreenSnake", 0, 32}}, .left_facing = true, .log_after = "Monster - Green Snake Left"},
    {.first = 5, .last = 5, .spawns = {{"Enemy_LavaSpout", 0, 64}}, .log_after = "Monster - LAVA SPOUT"},
    {.first = 6, .last = 6, .spawns = {{"Enemy_RedDrip", 16, 32}}, .log_after = "Monster - Red Drip"},
    {.first = 7, .last = 7, .spawns = {{"MOVING_PLATFORM_Truck", 16, 17}}, .fields = {{"DirectionTargetSpeed", -2}}, .log_first = {"LIFT - Truck left"}},
    {.first = 8, .last = 8, .spawns = {{"MOVING_PLATFORM_Truck", 16, 17}}, .log_first = {"LIFT - Truck right"}},
    {.first = 9, .last = 9, .spawns = {{"MOVING_PLATFORM_LiftCog", 32, 0}}, .fields = {{"DirectionTargetSpeed", -2}}, .log_first = {"LIFT - UP COG"}},
    {.first = 10, .last = 10, .spawns = {{"MOVING_PLATFORM_LiftCog", 32, 0}}, .log_first = {"LIFT - DOWN COG"}},
    {.first = 11, .last = 11, .spawns = {{"Enemy_FishHoriz", 0, 0}, {"AudioEmitter_Water", 0, 0}}, .log_after = "ENEMY - Fishy Horizontal"},
    {.first = 12, .last = 12, .spawns = {{"Enemy_JumpFish", 0, 0}, {"AudioEmitter_Water", 0, 0}}, .log_after = "ENEMY - Jumping fish"},
    {.first = 13, .last = 13, .spawns = {{"Enemy_Fireball", 0, 32}}, .fields = {{"XVel", -3.5}}, .log_after = "ENEMY - Fireball Left"},
    {.first = 14, .last = 14, .spawns = {{"Enemy_Fireball", 0, 32}}, .fields = {{"XVel", 3.5}}, .log_after = "ENEMY - Fireball right"},
    {.first = 15, .last = 15, .spawns = {{"Enemy_Fireball", 0, 32}}, .log_after = "ENEMY - Fireball vertical"},
    {.first = 16, .last = 16, .spawns = {{"MOVING_PLATFORM_CollapseBridge", 0, 0}}, .log_after = "MOVING PLATFORM - Collapse Bridge LONG"},
    {.first = 17, .last = 17, .spawns = {{"MOVING_PLATFORM_CollapseBridge_Short", 0, 0}}, .log_after = "MOVING PLATFORM - Collapse Bridge SHORT"},
    {.first = 18, .last = 18, .spawns = {{"MOVING_PLATFORM_PartialPlatform_3", 0, 0}}, .log_after = "MOVING PLATFORM - Partial Platform 0"},
    {.first = 19, .last = 19, .spawns = {{"MOVING_PLATFORM_PartialPlatform_2", 0, 0}}, .log_after = "MOVING PLATFORM - Partial Platform 1"},
    {.first = 20, .last = 20, .spawns = {{"MOVING_PLATFORM_PartialPlatform_1", 0, 0}}, .log_after = "MOVING PLATFORM - Partial Platform 2"},
    {.first = 21, .last = 21, .spawns = {{"MOVING_PLATFORM_PartialPlatform_0", 0, 0}}, .log_after = "MOVING PLATFORM - Partial Platform 3"},
    {.first = 22, .last = 22, .spawns = {{"MOVING_PLATFORM_SneakyBridge", 0, 0}}, .log_after = "MOVING PLATFORM - Sneaky Bridge - LONG"},
    {.first = 23, .last = 23, .spawns = {{"MOVING_PLATFORM_SneakyBridge_Short", 0, 0}}, .log_after = "MOVING PLATFORM - Sneaky Bridge SHORT"},
    {.first = 24, .last = 24, .spawns = {{"Enemy_CaveBat", 0, 0}}, .log_after = "Enemy - CaveBat Right"},
    {.first = 25, .last = 25, .spawns = {{"Enemy_CaveBat", 0, 0}}, .fields = {{"XVel", -3}, {"XTargetVel", -3}}, .log_after = "Enemy - CaveBat Left"},
    {.first = 26, .last = 26, .spawns = {{"Enemy_CaveBatSwarmer", -64, 0}, {"Enemy_CaveBatSwarmer", 64, 0}, {"Enemy_CaveBatSwarmer", 0, -64}}, .radar_love = true, .log_after = "Enemy - 4x Cave Bat Swarmers"},
    {.first = 27, .last = 27, .spawns = {{"SPRING_BOUNCY", 32, -6}}, .bombs_level_kind = "SPRING_BOUNCY_LIGHTSHAFT", .log_after = "SPRING PLATFORM - Bouncy Spring"},
    {.first = 28, .last = 28, .spawns = {{"Enemy_Walker", 0, 24}}, .log_first = {"Enemy - Red Evil wandering Mouse RIGHT"}},
    {.first = 29, .last = 29, .spawns = {{"Enemy_Walker", 0, 24}}, .left_facing = true, .log_first = {"Enemy - Red Evil wandering Mouse RIGHT"}},
    {.first = 30, .last = 30, .spawns = {{"Enemy_RollingRock", 0, 0}}},
    {.first = 31, .last = 31, .spawns = {{"Enemy_Pendulum", 0, 0}}, .log_first = {"Enemy - PIT AND THE PENDULUM"}},
    {.first = 32, .last = 32, .spawns = {{"Enemy_Pendulum", 0, 0}}, .fields = {{"Direction", 0}, {"SwingSpeed", 3.5}}, .log_first = {"Enemy - PENDULUM STARTING LEFT"}},
    {.first = 33, .last = 33, .spawns = {{"Enemy_BigBuzzSaw", 0, 32}}, .log_first = {"Enemy - Static Big Buzzsaw"}},
    {.first = 34, .last = 34, .spawns = {{"Enemy_BigBuzzLR", 0, 31}}, .log_first = {"Enemy - Buzzsaw BIG RIGHT"}},
    {.first = 35, .last = 35, .spawns = {{"Enemy_BigBuzzLR", 0, 31}}, .fields = {{"DirectionTargetSpeed", -2}, {"DirectionX", -2}}, .log_first = {"Enemy - Buzzsaw BIG LEFT"}},
    {.first = 36, .last = 36, .spawns = {{"Enemy_BigBuzzUD", 0, 32}}, .log_first = {"Enemy - Buzzsaw BiG UD"}},
    {.first = 37, .last = 37, .spawns = {{"Enemy_BigBuzzUD", 30, 32}}, .log_first = {"Enemy - Buzzsaw BiG UD - left sided"}},
    {.first = 38, .last = 38, .spawns = {{"Enemy_BigBuzzUD", 1, 32}}, .log_first = {"Enemy - Buzzsaw BiG UD - right sided"}},
    {.first = 39, .last = 39, .spawns = {{"Enemy_WaspSwarmer", 0, 0}}, .radar_love = true, .log_first = {"Enemy - Nasty Wasp"}},
    {.first = 40, .last = 40, .spawns = {{"Enemy_Slab", 0, 0}}, .log_first = {"Enemy - STOMPER"}},
    {.first = 41, .last = 41, .spawns = {{"MOVING_PLATFORM_Raft", 16, -7}}, .log_first = {"MOVING PLATFORM - RAFT {x} {y}", "LIFT - Truck right"}},
    {.first = 42, .last = 42, .spawns = {{"MOVING_PLATFORM_CableCar", 16, 144}}, .log_first = {">>> MOVING PLATFORM - CABLECAR {x} {y-32}", "LIFT - Truck right"}},
    {.first = 43, .last = 43, .spawns = {{"Enemy_JumpingCricket", 32, 32}}, .log_first = {">>> ENEMY - Cricket1{x} {y}"}},
    {.first = 44, .last = 44, .spawns = {{"Enemy_JumpingCricket", 32, 32}}, .fields = {{"JumpDelay", 150}}, .log_first = {">>> ENEMY - Cricket2{x} {y}"}},
    {.first = 45, .last = 45, .spawns = {{"Enemy_JumpingCricket", 32, 32}}, .fields = {{"JumpDelay", 200}}, .log_first = {">>> ENEMY - Cricket3{x} {y}"}},
    {.first = 46, .last = 46, .spawns = {{"Enemy_JumpingCricket", 32, 32}}, .fields = {{"JumpDelay", 250}}, .log_first = {">>> ENEMY - Cricket4{x} {y}"}},
    {.first = 47, .last = 47, .spawns = {{"Enemy_Vulture", 0, 0}}, .log_first = {">>> ENEMY - Vulture{x} {y}"}},
    {.first = 48, .last = 48, .spawns = {{"Enemy_Vulture", 0, 0}}, .log_first = {">>> ENEMY - Vulture 2{x} {y}"}},
    {.first = 49, .last = 80, .spawns = {{"Message_Me", 0, 0}}, .fields = {{"GameMessage", 0, 1}}, .log_first = {">>>>>>>>>>>>>>>>>>>>>>>>>> Ingame Message {code} {n}"}, .log_base = 49},
    {.first = 81, .last = 81, .spawns = {{"Enemy_GodDoor_Gems", 32, 32}}, .log_first = {"ENEMY GATE GEMS"}},
    {.first = 82, .last = 82, .spawns = {{"Enemy_GodDoor_Treasure", 32, 32}}, .log_first = {"ENEMY GATE TREASURE"}},
    {.first = 83, .last = 83, .spawns = {{"Enemy_GodDoor_Coins", 32, 32}}, .log_first = {"ENEMY GATE COINS"}},
    {.first = 84, .last = 84, .spawns = {{"Enemy_GodDoor_Food", 32, 32}}, .log_first = {"ENEMY GATE FOOD"}},
    {.first = 85, .last = 92, .spawns = {{"TrunkFix", 64, 32}}, .fields = {{"FixFrame", 0, 1}}, .log_first = {"Trunk Fix"}},
    {.first = 93, .last = 96, .spawns = {{"TubeFix", 64, 32}}, .fields = {{"FixFrame", 0, 1}}, .log_first = {"Tube Fix"}},
    {.first = 97, .last = 104, .spawns = {{"HelperArrow", 0, 0}}, .fields = {{"PointerAngle", 0, 45}}, .log_first = {"helper arrow {n}"}, .log_base = 96},
    {.first = 105, .last = 105, .spawns = {{"MagicInvisiblePlatform", 0, 0}}, .log_first = {"Mr Invisible Platform"}},
    {.first = 106, .last = 106, .spawns = {{"SPRING_BOUNCY_LIGHTSHAFT", 64, -6}}},
    {.first = 107, .last = 107, .spawns = {{"Enemy_FootyTarget", 64, 0}}, .fields = {{"TargetType", 0}}, .total = LevelTotal::Targets},
    {.first = 108, .last = 108, .spawns = {{"Enemy_FootyTarget", 32, 0}}, .fields = {{"TargetType", 1}}, .total = LevelTotal::Targets},
    {.first = 109, .last = 109, .spawns = {{"Enemy_FootyTarget", 40, 32}}, .fields = {{"TargetType", 2}}, .total = LevelTotal::Targets},
    {.first = 110, .last = 110, .spawns = {{"Enemy_FootyTarget", -8, 32}}, .fields = {{"TargetType", 3}}, .total = LevelTotal::Targets},
    {.first = 111, .last = 111, .spawns = {{"Enemy_FootyTarget", 48, 32}}, .fields = {{"TargetType", 4}}, .total = LevelTotal::Targets},
    {.first = 112, .last = 112, .spawns = {{"Enemy_FootyTarget", -16, 32}}, .fields = {{"TargetType", 5}}, .total = LevelTotal::Targets},
    {.first = 113, .last = 113, .spawns = {{"Enemy_piniata", 0, 0}}},
    {.first = 114, .last = 114, .spawns = {{"Enemy_piniata", 0, 0}}, .fields = {{"RopeLength", 200}}},
    {.first = 115, .last = 115, .spawns = {{"Enemy_piniata", 0, 0}}},
    {.first = 116, .last = 116, .spawns = {{"Enemy_piniata", 0, 0}}, .fields = {{"RopeLength", 200}}},
    {.first = 117, .last = 117, .spawns = {{"Enemy_piniata", 0, 0}}},
    {.first = 118, .last = 118, .spawns = {{"Enemy_piniata", 0, 0}}, .fields = {{"RopeLength", 200}}},
    {.first = 119, .last = 119, .spawns = {{"Enemy_piniata", 0, 0}}},
    {.first = 120, .last = 120, .spawns = {{"Enemy_piniata", 0, 0}}, .fields = {{"RopeLength", 200}}},
    {.first = 121, .last = 121, .spawns = {{"Enemy_piniata", 0, 0}}},
    {.first = 122, .last = 122, .spawns = {{"Enemy_piniata", 0, 0}}, .fields = {{"RopeLength", 200}}},
    {.first = 123, .last = 123, .spawns = {{"LockedDoor", 64, 95}}},
    {.first = 124, .last = 124, .spawns = {{"BrazilBalloon", 0, 0}}, .fields = {{"Type", 0}}},
    {.first = 125, .last = 125, .spawns = {{"BrazilBalloon", 0, 0}}, .fields = {{"Type", 1}}},
    {.first = 126, .last = 126, .spawns = {{"BrazilBalloon", 0, 0}}, .fields = {{"Type", 2}}, .total = LevelTotal::RedGems},
    {.first = 127, .last = 127, .spawns = {{"GoalEnemy", 0, 110}}},
    {.first = 128, .last = 128, .spawns = {{"GoalEnemy", 0, 110}}, .fields = {{"Direction", -1}}},
    {.first = 129, .last = 135, .spawns = {{"BrazilBalloon", 0, 0}}, .fields = {{"Type", 3, 1}}},
    {.first = 136, .last = 136, .spawns = {{"Enemy_MovingTarget", 16, 144}}, .total = LevelTotal::Targets, .log_first = {">>> MOVING TARGET {x} {y-32}", "Moving target"}},
    {.first = 137, .last = 137, .spawns = {{"Enemy_ManTarget", 16, 34}}, .total = LevelTotal::Targets},
    {.first = 138, .last = 138, .spawns = {{"Enemy_ManTarget", 16, 34}}, .fields = {{"ManColour", 1}}, .total = LevelTotal::Targets},
    {.first = 139, .last = 139, .spawns = {{"Enemy_ManTarget", 16, 34}}, .fields = {{"ManColour", 2}}, .total = LevelTotal::Targets},
    {.first = 140, .last = 140, .spawns = {{"Zombie_Gen", 0, 0}}, .fields = {{"GenType", 1}}},
    {.first = 141, .last = 141, .spawns = {{"Zombie_Gen", 0, 0}, {"Zombie_Gen", 0, 0}}},
    {.first = 142, .last = 142, .spawns = {{"Zombie_Bird", 40, 32}}},
    {.first = 143, .last = 143, .spawns = {{"Zombie_Gen", 0, 0}}, .fields = {{"GenType", 1}}},
    {.first = 144, .last = 144, .spawns = {{"Zombie_SpitPlant", 0, 32}}, .log_after = "-- MR PLANT --"},
    {.first = 146, .last = 146, .spawns = {{"Zombie_SpikeTrap", -16, 32}}},
    {.first = 147, .last = 147, .spawns = {{"Zombie_Spider", 0, 0}}, .fields = {{"Grav2", 0}, {"DescendModeTimer", -50}, {"SpiderMode", 1}}},
    {.first = 148, .last = 148, .spawns = {{"Zombie_Spider", 0, 0}}},
    {.first = 149, .last = 149, .spawns = {{"Zombie_memorySpot", 16, 0}}},
    {.first = 150, .last = 150, .spawns = {{"Enemy_ZombGnome", 0, 32}}},
    {.first = 151, .last = 151, .spawns = {{"Enemy_Zombint", 0, 32}}},
    {.first = 152, .last = 152, .spawns = {{"Zombie_Flabber", 0, 31}}},
    {.first = 153, .last = 153, .spawns = {{"Zombie_Wriggler", 0, 32}}, .fields = {{"UpSideDown", 1}}},
    {.first = 154, .last = 154, .spawns = {{"Zombie_Wriggler", 0, 0}}},
    {.first = 155, .last = 155, .spawns = {{"Zombie_PodPop", 0, 0}}},
    {.first = 156, .last = 157, .spawns = {{"Zombie_Flamez", 16, 0}}, .fields = {{"Fangle", 180}}},
    {.first = 158, .last = 158, .spawns = {{"Zombie_FireDraug", 0, 0}}},
    {.first = 159, .last = 159, .spawns = {{"Zombie_FireDraug", 0, 0}}, .fields = {{"Direction", 1}}},
    {.first = 160, .last = 160, .spawns = {{"Zombie_Mushy", 0, 32}}, .log_after = "-- SHROOOOOOMZ --"},
};

// clang-format on

// Code 1..256 to its row, built at compile time; null for unlisted codes.
template <size_t N>
struct PlacementIndex {
  // Row number for each code, -1 where no row covers it. The 257 slots let code 256 be used
  // directly as an index, which leaves slot 0 as a spare that the lookups never read.
  std::array<int16_t, 257> row{};
  // Taking the table by reference to an array lets the compiler deduce N, so the loop bound
  // follows the table when rows are added.
  constexpr explicit PlacementIndex(const PlacementRow (&table)[N]) {
    // The member starts as zeros, and 0 is the valid number of the first row. Without this fill an
    // unlisted code would resolve to that row instead of to null.
    for (auto& r : row) r = -1;
    // Spreads each row over its whole range. In the pickup table the bomb row is number 23, so
    // slots 24 to 48 all hold 23, and the plasma ball row puts 24 into slots 49 to 52. If two
    // ranges overlapped, the later row would silently win.
    for (size_t i = 0; i < N; ++i)
      for (int c = table[i].first; c <= table[i].last; ++c)
        row[static_cast<size_t>(c)] = static_cast<int16_t>(i);
  }
};

// Must stand after the table it is built from. Being constexpr, it is filled during compilation,
// so there is no start-up cost and no initialization order to respect.
inline constexpr PlacementIndex kPickupIndex{kPickupTable};
// The same template with its own N, so the two tables can differ in length.
inline constexpr PlacementIndex kObjectIndex{kObjectTable};

// Code to row through kPickupIndex. For code 30 the index gives 23, the bomb row, whose
// BombSequenceNumber is then 0 + 1 * (30 - 24) = 6. The pointer refers to the constant table and
// stays valid for the whole run; the caller does not own it.
inline constexpr const PlacementRow* FindPickupRow(int code) {
  // Must come before the array read: a negative code cast to size_t would become a huge index, and
  // 257 is one past the end.
  if (code < 1 || code > 256) return nullptr;
  // Widened to int so that the -1 marker keeps its sign for the test below.
  const int i = kPickupIndex.row[static_cast<size_t>(code)];
  // In-range codes without a row end here as well, such as pickup 54, so callers need only one
  // null test.
  return i < 0 ? nullptr : &kPickupTable[i];
}
// The object twin of FindPickupRow. The same number means different things in the two tables: code
// 1 is a red gem as a pickup and a mouse as an object. Object codes 145 and 161 to 256 return
// null.
inline constexpr const PlacementRow* FindObjectRow(int code) {
  // Codes run from 1, so a cell holding 0 yields null rather than the first row.
  if (code < 1 || code > 256) return nullptr;
  const int i = kObjectIndex.row[static_cast<size_t>(code)];
  // Row number and code differ after the first range: code 81 is row 49, because codes 49 to 80
  // share row 48.
  return i < 0 ? nullptr : &kObjectTable[i];
}

// A pickup code whose stored form has a low byte of 0 reads as an empty cell,
// so the pickup layer can never place it (code 16).
inline constexpr bool PickupCodePlaceable(int code) {
  // The range test comes first, so EncodeCellCode is called only with codes 1 to 256. A true
  // result does not mean that a row exists, and code 16 has a row although it cannot be placed, so
  // full validation needs both this and FindPickupRow.
  return code >= 1 && code <= 256 && (EncodeCellCode(code) & 255) != 0;
}
