#pragma once
// The player shot's marking protocol and the blood sprays of the enemies
// that react to it.
//
// A reacting enemy, in its Collision with the shot, marks it (BlowUp 1 for a
// hit, 2 for a kill), sprays blood, loses a hit point and at its kill value
// bursts into a fan of drops and is removed for good. The shot acts on the
// mark in its own next step. The shot kind itself carries ShotRecord; the
// reactions only read and write these fields, so they take the record: a
// reacting kind has an OnShot(ShotRecord&), and lists a handler for the
// shot's kind that calls it once that kind stands beside the record here.
#include "runtime/core/instance.h"
#include "runtime/video/sprite.h"

// The fields of the player shot (defaults as a new shot has them).
struct ShotRecord {
  double FrameCounter = 0;  // steps lived
  double XVel = 8;          // px per step; its sign is the shot's direction
  double YVel = 0;
  double Grav = 0;
  double LifeTime = 40;
  double BlowUp = 0;  // 0 flying, 1 burst as a hit, 2 burst as a kill
};

inline constexpr double kRedBlood = 255;
inline constexpr double kGreenBlood = 32768;  // plants and blobs

// The hit mark: always sets 1, or (if_still_0) leaves a mark another enemy
// set in the same step.
enum class Mark { Always, IfStill0 };
void MarkShotHit(ShotRecord& shot, Mark mark);

// Four drops at (x, y) flying back toward the shooter.
void HitSpray(double x, double y, const ShotRecord& shot, double blood_col = kRedBlood);
// 24 drops at (x, y), one every 5 degrees from up-left to up-right.
void BurstFan(double x, double y, double blood_col = kRedBlood);

// The common reaction of a kind whose kill lies at hit_points 0: mark, hit
// spray, one hit point less; at 0 the shot is marked 2, blow_up set 1 and
// the burst fan thrown. True when the enemy bursts: the caller adds its own
// kill extras and removes itself.
bool ShotReaction(const rt::Instance& self, double& hit_points, double& blow_up, ShotRecord& shot,
                  Mark mark, double blood_col = kRedBlood);

// The six flying body parts of a burst zombie-world walker: two arms, the
// head, the torso and two legs. An arm of kNoSprite keeps the part's own
// picture.
struct BodyPartImages {
  rt::SpriteId arm_left = rt::kNoSprite, arm_right = rt::kNoSprite;
  rt::SpriteId head = rt::kNoSprite, torso = rt::kNoSprite, leg = rt::kNoSprite;
};
void ThrowBodyParts(double x, double y, const BodyPartImages& images, double blood_col = kRedBlood);
