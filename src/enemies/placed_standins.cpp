// Stand-ins for the enemies and hazards that the level load places. Each
// keeps the fields the placement tables set, starts with the values its own
// creation gives, and draws a labelled marker. The real kinds replace them
// (remove a kind here when its real one lands).
#include "levelmap/level_fields.h"
#include "levelmap/standin_marker.h"

namespace {

constexpr rt::Colour kEnemyColour = 0x2020FF;

// For kinds that need neither fields of their own nor a Create. The one argument becomes both the
// class name and, through #Name, the string in kName, so the two cannot drift apart. The last line
// has no semicolon because the line that uses the macro supplies it.
#define ENEMY_STANDIN(Name)                             \
  class Name : public StandInKind<Name, kEnemyColour> { \
   public:                                              \
    static constexpr const char* kName = #Name;         \
  };                                                    \
  RT_REGISTER_KIND(Name)

// Walkers keep copies of their facing and speeds to return to on respawn.
template <typename T>
class WalkerStandIn : public StandInKind<T, kEnemyColour> {
 public:
  // StartWalker writes all nine of these fields, so the initial values here last only until Create
  // runs.
  double Direction = 0, WalkSpeed = 1, TargetSpeed = 1;
  double StartDirection = 0, StartWalkSpeed = 1, StartTargetSpeed = 1, Start_XScale = 1;
  double StartX = 0, StartY = 0;

 protected:
  // Sets the live values first and then copies them, so each Start field begins equal to its
  // partner. The copies are taken once: a later write to WalkSpeed leaves StartWalkSpeed as it
  // was, and a level that wants both changed has to set both. The this-> is needed because the
  // base class depends on T.
  void StartWalker(double speed) {
    this->image_xscale = 1;
    Direction = 0;
    WalkSpeed = TargetSpeed = speed;
    Start_XScale = this->image_xscale;
    StartDirection = Direction;
    StartWalkSpeed = WalkSpeed;
    StartTargetSpeed = TargetSpeed;
    // The position is saved before the one-pixel drop below, so a walker placed at y 100 keeps
    // StartY 100 while it stands at 101. Moving the drop above these lines would shift the saved
    // height as well.
    StartX = this->x;
    StartY = this->y;
    this->y += 1;
  }
};

// The seven LEVEL_FIELD lines cover the facing, the speeds and their copies. StartX and StartY are
// left out, as they come from where the walker is placed.
#define WALKER_STANDIN(Name, Speed)                \
  class Name : public WalkerStandIn<Name> {        \
   public:                                         \
    static constexpr const char* kName = #Name;    \
    void Create() override { StartWalker(Speed); } \
  };                                               \
  RT_REGISTER_KIND(Name);                          \
  LEVEL_FIELD(Name, Direction);                    \
  LEVEL_FIELD(Name, WalkSpeed);                    \
  LEVEL_FIELD(Name, TargetSpeed);                  \
  LEVEL_FIELD(Name, StartDirection);               \
  LEVEL_FIELD(Name, StartWalkSpeed);               \
  LEVEL_FIELD(Name, StartTargetSpeed);             \
  LEVEL_FIELD(Name, Start_XScale)

WALKER_STANDIN(Enemy_Mouse, 1);
// The speed reaches four fields through StartWalker: WalkSpeed, TargetSpeed and their two Start
// copies all begin at 0.5.
WALKER_STANDIN(Enemy_GreenSnake, 0.5);
WALKER_STANDIN(Enemy_Walker, 1);
WALKER_STANDIN(Enemy_Zombint, 0.5);
WALKER_STANDIN(Enemy_ZombGnome, 0.5);

ENEMY_STANDIN(Enemy_LavaSpout);
ENEMY_STANDIN(Enemy_FishHoriz);
ENEMY_STANDIN(Enemy_JumpFish);
ENEMY_STANDIN(Enemy_CaveBatSwarmer);
ENEMY_STANDIN(Enemy_BigBuzzSaw);
ENEMY_STANDIN(Enemy_WaspSwarmer);
ENEMY_STANDIN(Enemy_Slab);
ENEMY_STANDIN(Enemy_Vulture);
ENEMY_STANDIN(Zombie_Bird);
ENEMY_STANDIN(Zombie_SpitPlant);
ENEMY_STANDIN(Zombie_SpikeTrap);
ENEMY_STANDIN(Zombie_Flabber);
ENEMY_STANDIN(Zombie_PodPop);
ENEMY_STANDIN(Zombie_Mushy);

class Enemy_RedDrip : public StandInKind<Enemy_RedDrip, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_RedDrip";
  // Same lift as the Create of the drip in lava.cpp: placed at y 100, the marker stands at 84.
  void Create() override { y -= 16; }
};
RT_REGISTER_KIND(Enemy_RedDrip);

class Enemy_Fireball : public StandInKind<Enemy_Fireball, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_Fireball";
  // A negative Grav means upward, since y grows downward. Only XVel is a level field; Grav keeps
  // its -8 unless code changes it.
  double XVel = 0, Grav = -8;
};
RT_REGISTER_KIND(Enemy_Fireball);
LEVEL_FIELD(Enemy_Fireball, XVel);

class Enemy_CaveBat : public StandInKind<Enemy_CaveBat, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_CaveBat";
  // Two separate level fields that start equal; setting one leaves the other at 3.
  double XVel = 3, XTargetVel = 3;
};
RT_REGISTER_KIND(Enemy_CaveBat);
LEVEL_FIELD(Enemy_CaveBat, XVel);
LEVEL_FIELD(Enemy_CaveBat, XTargetVel);

class Enemy_RollingRock : public StandInKind<Enemy_RollingRock, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_RollingRock";
  double NeverRegenerate = 0;
};
RT_REGISTER_KIND(Enemy_RollingRock);
LEVEL_FIELD(Enemy_RollingRock, NeverRegenerate);

class Enemy_Pendulum : public StandInKind<Enemy_Pendulum, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_Pendulum";
  double Direction = 1, SwingSpeed = -3.5;
};
RT_REGISTER_KIND(Enemy_Pendulum);
LEVEL_FIELD(Enemy_Pendulum, Direction);
LEVEL_FIELD(Enemy_Pendulum, SwingSpeed);

class Enemy_BigBuzzLR : public StandInKind<Enemy_BigBuzzLR, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzLR";
  double DirectionTargetSpeed = 2, DirectionX = 2;
};
RT_REGISTER_KIND(Enemy_BigBuzzLR);
LEVEL_FIELD(Enemy_BigBuzzLR, DirectionTargetSpeed);
LEVEL_FIELD(Enemy_BigBuzzLR, DirectionX);

class Enemy_BigBuzzUD : public StandInKind<Enemy_BigBuzzUD, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzUD";
  // Neither is registered as a level field here, unlike the same pair in Enemy_BigBuzzLR.
  double DirectionTargetSpeed = 2, DirectionX = 2;
};
RT_REGISTER_KIND(Enemy_BigBuzzUD);

class Enemy_JumpingCricket : public StandInKind<Enemy_JumpingCricket, kEnemyColour> {
 public:
  static constexpr const char* kName = "Enemy_JumpingCricket";
  double JumpDelay = 100;
};
RT_REGISTER_KIND(Enemy_JumpingCricket);
LEVEL_FIELD(Enemy_JumpingCricket, JumpDelay);

class Zombie_Gen : public StandInKind<Zombie_Gen, kEnemyColour> {
 public:
  static constexpr const char* kName = "Zombie_Gen";
  double GenType = 0;
};
RT_REGISTER_KIND(Zombie_Gen);
LEVEL_FIELD(Zombie_Gen, GenType);

class Zombie_Spider : public StandInKind<Zombie_Spider, kEnemyColour> {
 public:
  static constexpr const char* kName = "Zombie_Spider";
  double SpiderMode = 0, Grav2 = 0, DescendModeTimer = 0;
};
RT_REGISTER_KIND(Zombie_Spider);
LEVEL_FIELD(Zombie_Spider, SpiderMode);
LEVEL_FIELD(Zombie_Spider, Grav2);
LEVEL_FIELD(Zombie_Spider, DescendModeTimer);

class Zombie_Wriggler : public StandInKind<Zombie_Wriggler, kEnemyColour> {
 public:
  static constexpr const char* kName = "Zombie_Wriggler";
  // The wriggler in plants.cpp flips its picture only when this equals 1; other values leave it
  // upright.
  double UpSideDown = 0;
};
RT_REGISTER_KIND(Zombie_Wriggler);
LEVEL_FIELD(Zombie_Wriggler, UpSideDown);

class Zombie_Flamez : public StandInKind<Zombie_Flamez, kEnemyColour> {
 public:
  static constexpr const char* kName = "Zombie_Flamez";
  double Fangle = 0;
};
RT_REGISTER_KIND(Zombie_Flamez);
LEVEL_FIELD(Zombie_Flamez, Fangle);

class Zombie_FireDraug : public StandInKind<Zombie_FireDraug, kEnemyColour> {
 public:
  static constexpr const char* kName = "Zombie_FireDraug";
  // Its own field, not the walkers' one: this kind does not derive from WalkerStandIn, so no
  // StartDirection copy goes with it.
  double Direction = 0;
};
RT_REGISTER_KIND(Zombie_FireDraug);
LEVEL_FIELD(Zombie_FireDraug, Direction);

}  // namespace
