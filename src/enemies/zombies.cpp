#include "enemies/zombies.h"

#include <cmath>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "state/checked_index.h"

namespace {

constexpr double kAliveDepth = -2;
constexpr double kNoHero = 1e9;  // the gap read when there is no hero

// The gap from an instance's box to the point (the hero's x, its own y): in
// effect the sideways gap to the hero.
double SidewaysGap(const rt::Instance& self) {
  const Player* hero = Hero();
  return hero ? rt::GapToPoint(self.GetBox(), hero->x, self.y) : kNoHero;
}

}  // namespace

// --- the generator ---------------------------------------------------------------

namespace {

// The hero must be nearer than this (by GenType).
constexpr double kRange[] = {250, 300, 600};

struct SlotRow {
  double dx, dy;
  double rise_up;  // the zombie's start delay and burial
};
// Four zombies about it, or four in a row to its right with staggered starts.
constexpr SlotRow kAround[Zombie_Gen::kSlots] = {
    {100, 64, -64}, {200, 64, -64}, {-100, 64, -64}, {-200, 64, -64}};
constexpr SlotRow kInARow[Zombie_Gen::kSlots] = {
    {100, 64, -64}, {200, 64, -80}, {300, 64, -96}, {400, 64, -112}};
constexpr double kWalkerRise = -80;  // a type-2 walker appears this far above it

}  // namespace

void Zombie_Gen::Create() {
  // No picture: its box (from the manifest) measures the hero's distance.
  mask_index = spr::Zombie_GenBox;
}

double& Zombie_Gen::Slot(double number) {
  double* slots[kSlots] = {&Zombie0, &Zombie1, &Zombie2, &Zombie3};
  return *slots[TableIndex(number, kSlots).row];
}

void Zombie_Gen::FreeSlot(double number) { Slot(number) = -1; }

void Zombie_Gen::Step() {
  PlayerDist = SidewaysGap(*this);
  const TableRow type = TableIndex(GenType, std::size(kRange));
  if (!type.in_table) {
    rt::LogWarning("Zombie_Gen: unknown GenType " + std::to_string(GenType) + ", using 0");
    GenType = 0;
  }
  const size_t t = type.Or(0);
  if (!rt::Lt(PlayerDist, kRange[t])) return;
  if (rt::Ge(Generated, 0)) {
    if (t == 2) {
      if (rt::Eq(Zombie0, -1)) {
        auto* w = rt::W().Create<ZombieWalker>(x, y + kWalkerRise);
        w->ParentObj = static_cast<double>(id);
        w->ZombieNumber = 0;
        Zombie0 = static_cast<double>(w->id);
      }
    } else {
      const SlotRow* rows = t == 0 ? kAround : kInARow;
      for (int n = 0; n < kSlots; ++n) {
        double& slot = Slot(n);
        if (!rt::Eq(slot, -1)) continue;
        auto* z = rt::W().Create<Zombie_type>(x + rows[n].dx, y + rows[n].dy);
        z->ParentObj = static_cast<double>(id);
        z->ZombieNumber = n;
        z->RiseUp = rows[n].rise_up;
        slot = static_cast<double>(z->id);
      }
    }
  }
  Generated += 1;
}

RT_REGISTER_KIND(Zombie_Gen);
LEVEL_FIELD(Zombie_Gen, GenType);

Zombie_Gen* GeneratedBy::Parent() const {
  rt::Instance* p = rt::W().Find(static_cast<rt::InstanceId>(ParentObj));
  return p && p->Kind() == rt::KindOf<Zombie_Gen>() ? static_cast<Zombie_Gen*>(p) : nullptr;
}

// --- the zombies ---------------------------------------------------------------------

namespace {

constexpr double kBuried = -64;
constexpr double kStaysBuried = 130;  // a hero nearer than this keeps it underground
constexpr double kRiseStep = 2;       // px and counts a step: 32 steps up
constexpr double kPuffSpread = 8;
constexpr double kLeaveAt = 800;  // the hero this far from its generator: it goes
constexpr double kWallProbe = 24;
constexpr double kZombieEase = 0.2;
constexpr double kWalkCycle = 48;
constexpr double kZombieDamage = 50;
constexpr double kShotDelay = -80;  // its slot refills 81 in-range steps after a kill
constexpr double kFlashFade = 0.5;  // two white frames
constexpr int kRisingFrame = 18;

}  // namespace

void Zombie_type::Create() {
  sprite_index = spr::Spr_Zombeez;
  depth = kAliveDepth;
  if (const Player* hero = Hero(); hero && x > hero->x) Direction = 1;
}

void Zombie_type::Step() {
  PlayerDist = SidewaysGap(*this);
  if (rt::Eq(RiseUp, kBuried) && rt::Lt(PlayerDist, kStaysBuried)) return;
  if (rt::Lt(RiseUp, kBuried)) {
    RiseUp += 1;
    return;
  }
  if (rt::Lt(RiseUp, 0)) {
    RiseUp += kRiseStep;
    y -= kRiseStep;
    // Puffs in runs, a little below the height it rises to.
    if ((rt::Whole(RiseUp) & 8) == 0)
      rt::W().Create<Particle_Poof>(x + rt::random_range(-kPuffSpread, kPuffSpread),
                                    y + 64 + RiseUp - 40 + rt::random(kPuffSpread));
    return;
  }
  if (Zombie_Gen* gen = Parent(); gen && rt::Gt(gen->PlayerDist, kLeaveAt)) {
    gen->FreeSlot(ZombieNumber);
    Destroy();  // the walk below still runs
  }
  depth = kAliveDepth;
  if (const Player* hero = Hero()) Walk(*hero);
}

void Zombie_type::Walk(const Player& hero) {
  const double ahead = rt::Eq(Direction, 0) ? kWallProbe : -kWallProbe;
  const int wall = GetAttribAtTile(y - 16, x + ahead, AttrQueryCollision);
  if (hero.x < x) Direction = 1;
  if (hero.x > x) Direction = 0;
  rt::EaseToward(Speed, TargetSpeed, kZombieEase);
  if (wall == 0) {
    if (hero.x < x) TargetSpeed = -1;
    if (hero.x > x) TargetSpeed = 1;
  } else {
    Speed = 0;
  }
  // It never falls: it stops where the solid floor ahead ends (a ledge, or
  // a platform cell).
  const double floor_ahead = rt::Eq(Direction, 0) ? kWallProbe : -kWallProbe;
  if (GetAttribAtTile(y + 32, x + floor_ahead, AttrQueryCollision) != AttrSolid) Speed = 0;
  x += Speed;
  WalkFrame += std::fabs(Speed) * 0.5;
  if (rt::Ge(WalkFrame, kWalkCycle)) WalkFrame -= kWalkCycle;
}

void Zombie_type::OnZombie(Zombie_type& other) {
  // Walking at the hero it queues behind one on his side of it.
  const Player* hero = Hero();
  if (!hero) return;
  const bool ahead = hero->x > x ? other.x > x : other.x < x;
  if (!ahead) return;
  x -= Speed;
  Speed = 0;
}

void Zombie_type::OnPlayer(Player& hero) {
  ContactDamage(*this, hero, {.damage = kZombieDamage, .starburst = false});
}

void Zombie_type::OnShot(Weapon_Basic& shot) {
  MarkShotHit(shot, Mark::IfStill0);
  HitSpray(x, y, shot);
  HitPoints -= 1;
  Flash = 1;
  // A shot another kill already marked does not burst it: the next hit does.
  if (!rt::Le(HitPoints, 0) || rt::Eq(shot.BlowUp, 2)) return;
  ThrowBodyParts(x, y,
                 {.arm_left = spr::AfroArm,
                  .arm_right = spr::AfroArm2,
                  .head = spr::AfroHead,
                  .torso = spr::AfroTorso,
                  .leg = spr::AfroLeg});
  rt::W().Create<Boom>(x, y + 32);
  shot.BlowUp = 2;
  BlowUp = 1;
  BurstFan(x, y);
  if (Zombie_Gen* gen = Parent()) {
    gen->FreeSlot(ZombieNumber);
    gen->Generated = kShotDelay;
  }
  Destroy();
}

void Zombie_type::Draw() {
  const double frame =
      rt::Lt(RiseUp, 0) ? kRisingFrame : static_cast<double>(rt::Whole(WalkFrame) >> 2);
  rt::SpriteId picture = spr::Spr_Zombeez;
  if (rt::Ne(Flash, 0)) {
    picture = spr::DinoWhite;
    Flash -= kFlashFade;
  }
  rt::GetRenderer().DrawSprite(picture, frame, x, y, rt::Eq(Direction, 1) ? -1 : 1, 1, 0,
                               rt::kWhite, 1);
}

RT_REGISTER_KIND(Zombie_type);

// --- the zombie walker ---------------------------------------------------------------

namespace {
constexpr double kBurstsBeyond = 1000;  // a hero this far from its box: the next hit bursts it
constexpr double kLifeDelay = -100;
constexpr double kShotKillDelay = -180;
}  // namespace

void ZombieWalker::Create() {
  GroundWalker::Create();
  Grav = 0;
  TimeAlive = NewLifetime();
  // It starts facing the hero; its speed eases round from 2.
  if (const Player* hero = Hero(); hero && hero->x < x) {
    Direction = StartDirection = 1;
    TargetSpeed = StartTargetSpeed = -2;
    image_xscale = Start_XScale = -1;
  }
}

void ZombieWalker::Step() {
  GroundWalker::Step();
  const Player* hero = Hero();
  if (hero && rt::Gt(rt::GapToPoint(GetBox(), hero->x, hero->y), kBurstsBeyond)) BlowUp = 1;
}

void ZombieWalker::Move() {
  FallAndWalk(Grav);
  if (!LifetimeOver(TimeAlive)) return;
  BurstFan(x, y);
  if (Zombie_Gen* gen = Parent()) {
    gen->Generated = kLifeDelay;
    gen->Zombie0 = -1;
  }
  Destroy();
}

void ZombieWalker::Returned() { TimeAlive = NewLifetime(); }

void ZombieWalker::OnShot(Weapon_Basic& shot) {
  if (!ShotReaction(*this, HitPoints, BlowUp, shot, Mark::IfStill0)) return;
  // It bursts twice over: two sprays and two fans.
  Zombie_Gen* gen = Parent();
  if (gen) gen->FreeSlot(ZombieNumber);
  ShotReaction(*this, HitPoints, BlowUp, shot, Mark::IfStill0);
  if (gen) gen->Generated = kShotKillDelay;
  Destroy();
}

RT_REGISTER_KIND(ZombieWalker);
