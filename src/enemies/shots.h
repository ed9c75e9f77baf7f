#pragma once
// The player shot, its marking protocol and the blood sprays of the enemies
// that react to it.
//
// A reacting enemy, in its Collision with the shot, marks it (BlowUp 1 for a
// hit, 2 for a kill), sprays blood, loses a hit point and at its kill value
// bursts into a fan of drops and is removed for good. The shot acts on the
// mark in its own next step. The reactions only read and write the shot's
// record, so they take a ShotRecord; a reacting kind lists Weapon_Basic as a
// partner with a handler that passes the shot on:
//
//   static void Collisions(rt::CollisionList<Zombie_Bird>& c) {
//     c.With(&Zombie_Bird::OnShot);   // void OnShot(Weapon_Basic& shot)
//   }
//
// Nothing in the game fires a shot yet: the kind and every reaction work as
// soon as something creates one and sets its speed.
#include <span>

#include "runtime/core/instance.h"
#include "runtime/video/sprite.h"

// The fields of the player shot (defaults as a new shot has them).
struct ShotRecord {
  double FrameCounter = 0;  // steps lived
  double XVel = 8;          // px per step; its sign is the shot's direction
  double YVel = 0;
  double Grav = 0;  // a second vertical speed; nothing changes it
  double LifeTime = 40;
  double BlowUp = 0;  // 0 flying, 1 burst as a hit, 2 burst as a kill
};

// The straight shot: it flies at its speeds for LifeTime steps (320 px with
// the defaults), bursts in a puff on a solid or player-solid cell (platforms
// let it pass) or on the mark an enemy gave it, with four late puffs more
// for a kill. It has no collisions of its own and shows its picture,
// mirrored while it flies left.
class Weapon_Basic : public rt::Kind<Weapon_Basic>, public ShotRecord {
 public:
  static constexpr const char* kName = "Weapon_Basic";
  void Create() override;
  void Step() override;
};

// One step of a straight missile (the shot, the plant's spit): mirrored
// while it flies left; older by a step, removed at the end of the step in
// which it reaches LifeTime; moved; marked 1 over a solid or player-solid
// cell 4 px above or below its point (also over a kill mark); and, marked,
// it bursts in a puff (five for a kill) and is removed.
void FlyMissile(rt::Instance& self, ShotRecord& shot);

// A puff at (x, y), and four more 20 px round it that show 4 to 20 steps
// later: a kill, or a missile bursting on the hero.
void KillPuffs(double x, double y);

inline constexpr double kRedBlood = 255;
inline constexpr double kGreenBlood = 32768;  // plants and blobs

// The hit mark: always sets 1, or (IfStill0) leaves a mark another enemy
// set in the same step.
enum class Mark { Always, IfStill0 };
void MarkShotHit(ShotRecord& shot, Mark mark);

// One blood drop flying at (xvel, yvel), living 50 to 75 steps.
void BloodDrop(double x, double y, double xvel, double yvel, double blood_col, double depth = 20);
// Four drops at (x, y) flying back toward the shooter.
void HitSpray(double x, double y, const ShotRecord& shot, double blood_col = kRedBlood);
// 24 drops at (x, y), one every 5 degrees from up-left to up-right.
void BurstFan(double x, double y, double blood_col = kRedBlood);
// drops drops at (x, y), drop k flying along the offset (-1, -1) turned by k
// x step radians, its rise scaled by 3 to 6.
void DropFan(double x, double y, int drops, double step, double blood_col);

// The common reaction of a kind whose kill lies at hit_points 0: mark, hit
// spray, one hit point less; at 0 the shot is marked 2, blow_up set 1 and
// the burst fan thrown. True when the enemy bursts: the caller adds its own
// kill extras and removes itself.
bool ShotReaction(const rt::Instance& self, double& hit_points, double& blow_up, ShotRecord& shot,
                  Mark mark, double blood_col = kRedBlood);

// One flying part of a burst enemy: its picture (kNoSprite keeps the part's
// own), where it starts from the enemy, and the ranges its sideways speed
// and its rise are drawn from.
struct BitRow {
  rt::SpriteId image;
  double dx, dy;
  double xvec_lo, xvec_hi;  // XVec drawn from [lo, hi)
  double rise_lo, rise_hi;  // Grav is minus a real drawn from [lo, hi)
};
// The parts, each spinning at up to 3 degrees a step either way.
void ThrowBits(double x, double y, std::span<const BitRow> bits, double blood_col = kRedBlood);

// The six flying body parts of a burst zombie-world walker: two arms, the
// head, the torso and two legs. An arm of kNoSprite keeps the part's own
// picture.
struct BodyPartImages {
  rt::SpriteId arm_left = rt::kNoSprite, arm_right = rt::kNoSprite;
  rt::SpriteId head = rt::kNoSprite, torso = rt::kNoSprite, leg = rt::kNoSprite;
};
void ThrowBodyParts(double x, double y, const BodyPartImages& images, double blood_col = kRedBlood);
