// Stand-ins for the kinds of level play that the level load places or the
// level room creates. Each keeps the fields the placement tables set, with
// its own start values, and draws a labelled marker. The real kinds replace
// them one by one (remove a kind here when its real one lands).
#include <string>

#include "levelmap/level_fields.h"
#include "levelmap/standin_marker.h"

namespace {

constexpr rt::Colour kPickupColour = 0x00D0FF;
constexpr rt::Colour kPlatformColour = 0x40A040;
constexpr rt::Colour kFootballColour = 0xFFFFFF;

// A stand-in with no fields of its own.
#define PLAY_STANDIN(Name, Colour)                \
  class Name : public StandInKind<Name, Colour> { \
   public:                                        \
    static constexpr const char* kName = #Name;   \
  };                                              \
  RT_REGISTER_KIND(Name)

// A stand-in with one number field and its start value.
#define PLAY_STANDIN_FIELD(Name, Colour, Field, Start) \
  class Name : public StandInKind<Name, Colour> {      \
   public:                                             \
    static constexpr const char* kName = #Name;        \
    double Field = Start;                              \
  };                                                   \
  RT_REGISTER_KIND(Name);                              \
  LEVEL_FIELD(Name, Field)

// --- what the level room creates ---------------------------
// The start message removes itself at once: no banner shows.
class Message_GetGoing : public rt::Kind<Message_GetGoing> {
 public:
  static constexpr const char* kName = "Message_GetGoing";
  void Create() override { Destroy(); }
};
RT_REGISTER_KIND(Message_GetGoing);

PLAY_STANDIN(GIANTENDGAMEMOLLUSK, 0x00C0FF);
PLAY_STANDIN(Obj_Football, kFootballColour);

class QuestionMark : public StandInKind<QuestionMark, 0xFF00FF> {
 public:
  static constexpr const char* kName = "QuestionMark";
  std::string strn;
  void Draw() override { DrawStandInMarker(*this, strn, 0xFF00FF); }
};
RT_REGISTER_KIND(QuestionMark);
LEVEL_FIELD(QuestionMark, strn);

// --- pickups ----------------------------------------------------------------
PLAY_STANDIN(Obj_RedGem, kPickupColour);
PLAY_STANDIN(Obj_Chest, kPickupColour);
PLAY_STANDIN(Obj_BlueGem, kPickupColour);
PLAY_STANDIN(Obj_GreenGem, kPickupColour);
PLAY_STANDIN(Obj_Heart, kPickupColour);
PLAY_STANDIN(Obj_Hourglass, kPickupColour);
PLAY_STANDIN(Obj_Froot_Strawberry, kPickupColour);
PLAY_STANDIN(Obj_Froot_Pineapple, kPickupColour);
PLAY_STANDIN(Obj_Froot_Pear, kPickupColour);
PLAY_STANDIN(Obj_Froot_Orange, kPickupColour);
PLAY_STANDIN(Obj_Froot_Melon, kPickupColour);
PLAY_STANDIN(Obj_Froot_Cherries, kPickupColour);
PLAY_STANDIN(Obj_Froot_Bananas, kPickupColour);
PLAY_STANDIN(Obj_Froot_Apple, kPickupColour);
PLAY_STANDIN(Obj_Cake_Orange, kPickupColour);
PLAY_STANDIN(Obj_Cake_Slice, kPickupColour);
PLAY_STANDIN(Obj_Cake_CupCake, kPickupColour);
PLAY_STANDIN(Obj_Cake_Donut, kPickupColour);
PLAY_STANDIN(Obj_Cake_Cheesecake, kPickupColour);
PLAY_STANDIN(Obj_Cake_Blueberry, kPickupColour);
PLAY_STANDIN(Obj_Cake_Knickerbocker, kPickupColour);
PLAY_STANDIN(Obj_Cake_Icecream, kPickupColour);
PLAY_STANDIN(Obj_FloatyCoin, kPickupColour);
PLAY_STANDIN_FIELD(Obj_CherryBomb, kPickupColour, BombSequenceNumber, 0);
PLAY_STANDIN(Obj_PlasmaBall, kPickupColour);
PLAY_STANDIN(Obj_MiniMollusk, kPickupColour);

// --- platforms, springs, doors, signs and props ------------------------------
PLAY_STANDIN_FIELD(MOVING_PLATFORM_Truck, kPlatformColour, DirectionTargetSpeed, 2);
PLAY_STANDIN_FIELD(MOVING_PLATFORM_LiftCog, kPlatformColour, DirectionTargetSpeed, 2);
PLAY_STANDIN(MOVING_PLATFORM_Raft, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_CableCar, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_CollapseBridge, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_CollapseBridge_Short, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_PartialPlatform_0, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_PartialPlatform_1, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_PartialPlatform_2, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_PartialPlatform_3, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_SneakyBridge, kPlatformColour);
PLAY_STANDIN(MOVING_PLATFORM_SneakyBridge_Short, kPlatformColour);
PLAY_STANDIN(SPRING_BOUNCY, kPlatformColour);
PLAY_STANDIN(SPRING_BOUNCY_LIGHTSHAFT, kPlatformColour);
PLAY_STANDIN(MagicInvisiblePlatform, kPlatformColour);
PLAY_STANDIN_FIELD(Message_Me, 0xFFFF00, GameMessage, 0);
PLAY_STANDIN(Enemy_GodDoor_Gems, 0x8080FF);
PLAY_STANDIN(Enemy_GodDoor_Treasure, 0x8080FF);
PLAY_STANDIN(Enemy_GodDoor_Coins, 0x8080FF);
PLAY_STANDIN(Enemy_GodDoor_Food, 0x8080FF);
PLAY_STANDIN_FIELD(TrunkFix, 0x406080, FixFrame, 0);
PLAY_STANDIN_FIELD(TubeFix, 0x406080, FixFrame, 0);
PLAY_STANDIN_FIELD(HelperArrow, 0xFFFF00, PointerAngle, 0);
PLAY_STANDIN(Zombie_memorySpot, 0x8080FF);

// --- the football set -----------------------------------------------------------
PLAY_STANDIN_FIELD(Enemy_FootyTarget, kFootballColour, TargetType, 0);
PLAY_STANDIN_FIELD(Enemy_piniata, kFootballColour, RopeLength, 0);
PLAY_STANDIN(LockedDoor, kFootballColour);
PLAY_STANDIN_FIELD(BrazilBalloon, kFootballColour, Type, 0);
PLAY_STANDIN_FIELD(GoalEnemy, kFootballColour, Direction, 1);
PLAY_STANDIN(Enemy_MovingTarget, kFootballColour);
PLAY_STANDIN_FIELD(Enemy_ManTarget, kFootballColour, ManColour, 0);

}  // namespace
