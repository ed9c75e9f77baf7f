// The least of the enemy and hazard kinds, until the enemies land: every kind
// the level load places exists by name with the fields and creation values
// the load and the positional sound rely on. None moves or hurts yet.
#include "runtime/core/world.h"
#include "runtime/random.h"

namespace {

#define PLAIN_KIND(Name)                        \
  class Name : public rt::Kind<Name> {          \
   public:                                      \
    static constexpr const char* kName = #Name; \
    void Draw() override {}                     \
  };                                            \
  RT_REGISTER_KIND(Name)

// Walkers keep copies of their creation values to return to on respawn.
template <typename T>
class Walker : public rt::Kind<T> {
 public:
  double Direction = 0, WalkSpeed = 1, TargetSpeed = 1;
  double Start_XScale = 1, StartDirection = 0, StartWalkSpeed = 1, StartTargetSpeed = 1;
  double StartX = 0, StartY = 0;
  double HitPoints = 1;
  double TimeAlive = 0;

  void Create() override {
    this->image_xscale = 1;
    Direction = 0;
    StoreStart();
    StartX = this->x;
    StartY = this->y;
    this->y += 1;
  }
  void Draw() override {}
  // The left-facing placement.
  void FaceLeft(double speed) {
    Direction = 1;
    WalkSpeed = TargetSpeed = speed;
    this->image_xscale = -this->image_xscale;
    StoreStart();
  }

 protected:
  void StoreStart() {
    Start_XScale = this->image_xscale;
    StartDirection = Direction;
    StartWalkSpeed = WalkSpeed;
    StartTargetSpeed = TargetSpeed;
  }
};

class Enemy_Mouse : public Walker<Enemy_Mouse> {
 public:
  static constexpr const char* kName = "Enemy_Mouse";
};
RT_REGISTER_KIND(Enemy_Mouse);

template <typename T>
class SlowWalker : public Walker<T> {
 public:
  void Create() override {
    this->WalkSpeed = this->TargetSpeed = 0.5;
    this->HitPoints = 4;
    Walker<T>::Create();
  }
};

class Enemy_GreenSnake : public SlowWalker<Enemy_GreenSnake> {
 public:
  static constexpr const char* kName = "Enemy_GreenSnake";
};
RT_REGISTER_KIND(Enemy_GreenSnake);

class Enemy_Zombint : public SlowWalker<Enemy_Zombint> {
 public:
  static constexpr const char* kName = "Enemy_Zombint";
};
RT_REGISTER_KIND(Enemy_Zombint);

class Enemy_ZombGnome : public SlowWalker<Enemy_ZombGnome> {
 public:
  static constexpr const char* kName = "Enemy_ZombGnome";
};
RT_REGISTER_KIND(Enemy_ZombGnome);

class Enemy_Walker : public Walker<Enemy_Walker> {
 public:
  static constexpr const char* kName = "Enemy_Walker";
  void Create() override {
    Walker::Create();
    TimeAlive = -rt::random(100);
  }
};
RT_REGISTER_KIND(Enemy_Walker);

class Enemy_RollingRock : public rt::Kind<Enemy_RollingRock> {
 public:
  static constexpr const char* kName = "Enemy_RollingRock";
  double NeverRegenerate = 0;
  void Draw() override {}
};
RT_REGISTER_KIND(Enemy_RollingRock);

class Enemy_RedDrip : public rt::Kind<Enemy_RedDrip> {
 public:
  static constexpr const char* kName = "Enemy_RedDrip";
  void Create() override { y -= 16; }
  void Draw() override {}
};
RT_REGISTER_KIND(Enemy_RedDrip);

class Enemy_Fireball : public rt::Kind<Enemy_Fireball> {
 public:
  static constexpr const char* kName = "Enemy_Fireball";
  double XVel = 0, Grav = -8;
  void Draw() override {}
};
RT_REGISTER_KIND(Enemy_Fireball);

class Enemy_CaveBat : public rt::Kind<Enemy_CaveBat> {
 public:
  static constexpr const char* kName = "Enemy_CaveBat";
  double XVel = 3, XTargetVel = 3;
  void Draw() override {}
};
RT_REGISTER_KIND(Enemy_CaveBat);

PLAIN_KIND(Enemy_BigAxe);

class Enemy_Pendulum : public rt::Kind<Enemy_Pendulum> {
 public:
  static constexpr const char* kName = "Enemy_Pendulum";
  double Direction = 1, SwingSpeed = -3.5;
  rt::InstanceId Blade = rt::kNoInstance;
  void Create() override { Blade = rt::W().Create<Enemy_BigAxe>(x, y)->id; }
  void Draw() override {}
};
RT_REGISTER_KIND(Enemy_Pendulum);

template <typename T>
class Saw : public rt::Kind<T> {
 public:
  double DirectionTargetSpeed = 2, DirectionX = 2;
  void Draw() override {}
};

class Enemy_BigBuzzLR : public Saw<Enemy_BigBuzzLR> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzLR";
};
RT_REGISTER_KIND(Enemy_BigBuzzLR);

class Enemy_BigBuzzUD : public Saw<Enemy_BigBuzzUD> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzUD";
};
RT_REGISTER_KIND(Enemy_BigBuzzUD);

class Enemy_JumpingCricket : public rt::Kind<Enemy_JumpingCricket> {
 public:
  static constexpr const char* kName = "Enemy_JumpingCricket";
  double JumpDelay = 100;
  void Draw() override {}
};
RT_REGISTER_KIND(Enemy_JumpingCricket);

class Zombie_Gen : public rt::Kind<Zombie_Gen> {
 public:
  static constexpr const char* kName = "Zombie_Gen";
  double GenType = 0;
  void Draw() override {}
};
RT_REGISTER_KIND(Zombie_Gen);

class Zombie_Spider : public rt::Kind<Zombie_Spider> {
 public:
  static constexpr const char* kName = "Zombie_Spider";
  double SpiderMode = 0, Grav2 = 0, DescendModeTimer = 0;
  void Draw() override {}
};
RT_REGISTER_KIND(Zombie_Spider);

class Zombie_Wriggler : public rt::Kind<Zombie_Wriggler> {
 public:
  static constexpr const char* kName = "Zombie_Wriggler";
  double UpSideDown = 0;
  void Draw() override {}
};
RT_REGISTER_KIND(Zombie_Wriggler);

class Zombie_Flamez : public rt::Kind<Zombie_Flamez> {
 public:
  static constexpr const char* kName = "Zombie_Flamez";
  double Fangle = 0;
  void Draw() override {}
};
RT_REGISTER_KIND(Zombie_Flamez);

class Zombie_FireDraug : public rt::Kind<Zombie_FireDraug> {
 public:
  static constexpr const char* kName = "Zombie_FireDraug";
  double Direction = 0;
  rt::InstanceId Flame = rt::kNoInstance;
  void Create() override { Flame = rt::W().Create<Zombie_Flamez>(x, y)->id; }
  void Draw() override {}
};
RT_REGISTER_KIND(Zombie_FireDraug);

PLAIN_KIND(Enemy_LavaSpout);
PLAIN_KIND(Enemy_LIttleRollingRock);
PLAIN_KIND(Enemy_BigBuzzSaw);
PLAIN_KIND(Enemy_Slab);
PLAIN_KIND(Enemy_Vulture);
PLAIN_KIND(Enemy_FishHoriz);
PLAIN_KIND(Enemy_JumpFish);
PLAIN_KIND(Enemy_CaveBatSwarmer);
PLAIN_KIND(Enemy_WaspSwarmer);
PLAIN_KIND(Zombie_Bird);
PLAIN_KIND(Zombie_SpitPlant);
PLAIN_KIND(Zombie_SpitPlantWeapon);
PLAIN_KIND(Zombie_SpikeTrap);
PLAIN_KIND(Zombie_Flabber);
PLAIN_KIND(Zombie_PodPop);
PLAIN_KIND(Zombie_PodSwarmer);
PLAIN_KIND(Zombie_Mushy);
PLAIN_KIND(Zombie_Cubebomb);
PLAIN_KIND(ZombieWalker);

}  // namespace
