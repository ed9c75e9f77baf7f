#pragma once
// The routines every enemy kind shares for touching the hero and the ball.
//
// The hero has no collision operations of his own: each enemy handles the
// touch in its own Collision with Player (and with Obj_Football where it
// reacts to the ball) and calls the pieces below. Collisions run in creation
// order, so among several enemies touching the hero in one step the first
// that hurts sets his immunity and every later one that tests it does
// nothing; the first stomp bounces him (Grav -3.5), so a second stompable
// enemy touched in the same step hurts instead of being stomped.
//
//   contact damage   ContactDamage: energy, 200 steps of immunity, a push
//                    against the way the hero faces, a quick starburst
//   lethal touch     LethalTouch: kills at once, with no immunity test
//   projectile hit   ProjectileHit: energy and a stronger push along the
//                    missile's flight, with the missile's own cry
//   stomp, combo     CanStomp, Stomp, StompOrHurt: a falling hero kills a
//                    stompable enemy for a while and bounces; chained stomps
//                    without touching the ground count in TouchFloor
//   dead cycle       DeadCycleStep, WalkerDeadCycle: the tumbling body and
//                    its return at the start point
//   ball hit         BallHit, SendBallBack: the ball turned back, the enemy
//                    removed for good
//   drawing          EnemyFlash: the stompable walkers' picture, flickering
//                    bright while dead
//
// A kind carries the record it needs (StompState, or WalkerRecord for the
// walkers, which come back facing and walking as they started) next to
// rt::Kind<T> and calls the pieces from its own operations:
//
//   class Enemy_Hopper : public rt::Kind<Enemy_Hopper>, public StompState {
//     static void Collisions(rt::CollisionList<Enemy_Hopper>& c) {
//       c.With(&Enemy_Hopper::OnPlayer);
//     }
//     void OnPlayer(Player& hero) { StompOrHurt(*this, *this, hero, {Sfx::Fart, true}); }
//     void Step() override {
//       if (Dead == 1) DeadCycleStep(*this, *this, {.length = 400, .spin = 3});
//     }
//   };
//
// A kind that only hurts calls ContactDamage (with its own damage, push and
// starburst), LethalTouch or ProjectileHit after its own tests; the tables of
// the walkers (walkers.h) show how the numbers of several kinds stay data.
#include "play/football.h"
#include "play/player.h"
#include "runtime/core/instance.h"

// Fields of every stompable enemy (the cricket and the vulture use these
// alone; walkers add WalkerRecord).
struct StompState {
  double Dead = 0;                // 0 alive, 1 in the dead cycle
  double DeadTimer = 0;           // steps of the dead cycle (the vulture counts down)
  double DeadGrav = 0;            // vertical speed of the tumbling body, positive down
  double StartX = 0, StartY = 0;  // where the enemy comes back
  double Direction = 0;           // 0 right, 1 left
};

// Fields of the walkers, which come back facing and walking as they started.
struct WalkerRecord : StompState {
  double WalkSpeed = 1, TargetSpeed = 1;  // signed speed and the speed it eases toward
  double StartDirection = 0, StartWalkSpeed = 1, StartTargetSpeed = 1, Start_XScale = 1;
  double FrameTimer = 0;  // walking animation

  // Takes the current position, facing, speeds and mirror as the start.
  void KeepStart(const rt::Instance& self);
};

// What sets a stompable kind apart at a stomp and at a ball hit.
struct StompStyle {
  int sound;   // Sfx id of the stomp (also played by the ball hit)
  bool shake;  // the screen shakes at the stomp and the ball hit
};

// The drawing depth of a living enemy: in front of the level, behind the
// effects.
inline constexpr double kLivingEnemyDepth = -2;

// The one hero of the level; null when there is none.
Player* Hero();
// The hero's immunity has run out.
bool HeroVulnerable(const Player& hero);

// Contact damage. Only while the hero is not immune (the caller tests its
// own further conditions first): the hit costs `damage` energy, gives 200
// steps of immunity and, by default, pushes the hero 4 px per step against
// the way he faces (whichever side the enemy touches him from) and shows a
// quick starburst 32 px above the enemy; with flash, a flash and a slow
// starburst at the enemy come first. True when it hurt.
struct ContactHit {
  double damage = 10;
  bool knock_back = true;
  bool starburst = true;
  bool flash = false;
};
bool ContactDamage(const rt::Instance& self, Player& hero, const ContactHit& hit = {});

// Lethal touch: every step of the overlap, immune or not; the hero's energy
// is at most 100, so the first call kills him and later ones change nothing.
void LethalTouch();

// Projectile hit of a missile flying at missile_xvel: nothing while the hero
// is dead or immune; else 200 steps of immunity, a push of 5.2 px per step
// along the flight (a missile with no sideways speed pushes right), and the
// energy loss with the fireball cry in place of the hurt cry. True when it
// hurt.
bool ProjectileHit(Player& hero, double missile_xvel, double damage);

// The stomp test: the hero is not immune, falls faster than 1 px per step,
// and the enemy is alive.
bool CanStomp(const Player& hero, const StompState& s);
// The stomp: the enemy enters its dead cycle (Dead 1, DeadGrav -2,
// DeadTimer 0), the hero bounces (Grav -3.5), a 100 label rises, a pow flash
// at the hero's feet, the kind's shake and sound, and the stomp combo. A
// stomp gives no immunity and pays no score of its own.
void Stomp(rt::Instance& self, StompState& s, Player& hero, StompStyle style);

// The contact of the stompable enemies: the stomp when CanStomp, else (alive)
// contact damage 10 with the push and the starburst.
enum class Touch { None, Stomped, Hurt };
Touch StompOrHurt(rt::Instance& self, StompState& s, Player& hero, StompStyle style);

// The dead cycle of a stompable enemy, one step: the timer, the body rising
// then falling ever faster (DeadGrav +0.4 a step, at most 8), drifting and
// spinning; over the last 80 steps sparkles gather at the start point, 40
// steps before the end a spiral and a whoosh mark it. At `length` steps the
// enemy is back: alive, at its start, upright, with a star shower at its
// feet; DeadCycleStep then returns true so the caller restores its own start
// state.
struct DeadCycle {
  double length = 400;    // steps until the return
  double spiral_dy = 16;  // height of the spiral above the start point
  double drift = 0;       // px per step the body moves sideways
  double spin = 0;        // degrees per step the body turns
};
bool DeadCycleStep(rt::Instance& self, StompState& s, const DeadCycle& cycle);

// The walkers' dead cycle (400 steps, drifting on at the walking speed,
// turning by it times spin_sign); at the return the start facing, speeds and
// mirror come back and the animation restarts. True in the step of the
// return.
bool WalkerDeadCycle(rt::Instance& self, WalkerRecord& w, double spiral_dy, double spin_sign);

// The marks of a coming-back enemy: a sparkle somewhere within 32 px of its
// return point; the spiral at a point, with the whoosh.
void GatherSparkle(double x, double y);
void MarkReturnPoint(double x, double y);

// The ball turned back the way it came, at 5 px per step, with the given
// vertical speed.
void SendBallBack(Obj_Football& ball, double yvel);
// The ball hit of a stompable walker (also while it tumbles): a pow flash at
// the ball, the kind's shake, a star shower and a starburst at the enemy, the
// ball sound and the kind's sound, the ball sent back rising at 3 px per step,
// and the enemy removed for good. Nothing is scored.
void BallHit(rt::Instance& self, Obj_Football& ball, StompStyle style);

// The walkers that fall off ledges: unless a floor cell (solid or platform)
// lies 2 px under the feet, the fall speeds up by 0.4 a step to max_fall;
// landing (with a thump heard on screen when faster than 3 px a step) steps
// back out of the floor by the last fall. Then y moves by grav.
void WalkerFall(rt::Instance& self, double& grav, double max_fall);
// Anything solid to the collision query 64 px ahead at 4 px above the feet
// (direction 0 right, 1 left): where these walkers turn.
bool WallAhead(const rt::Instance& self, double direction);
// The timed walkers' life, counted twice a step from a start a random while
// below 0: true once it passes 1000 (the count then stops).
double NewLifetime();
bool LifetimeOver(double& time_alive);

// The frame of a flapping or swimming cycle of three pictures shown 0, 1, 2,
// 1, each for steps_per_frame steps of the counter.
double SwingFrame(double counter, int steps_per_frame);

// The flying swarmers (the cave's bats and wasps, the zombie world's bird
// and pods): a home, speeds eased toward target speeds, a chase of the hero
// and, after a sting, a rest out of sight until a spiral marks home and they
// show there again.
struct SwarmRecord {
  double StartX = 0, StartY = 0;          // home
  double XVel = 0, YVel = 0;              // px per step
  double XTargetVel = 0, YTargetVel = 0;  // the speeds it eases toward
  double AnimFrame = 0;                   // wing beats
  double ObMode = 0;                      // 1 in a step in which it chases the hero
  double TimeDead = 0;                    // rest after a sting; 0 active
  double LastSound = 0;                   // steps until the chase cry may sound again
};
// Home at its point and random start speeds (none exactly 0).
void SwarmStart(const rt::Instance& self, SwarmRecord& s);
// The rest counted down (ObMode back to 0): the small spiral at home 40
// steps before its end, and at its end back home with a starburst and a
// star shower.
void SwarmRest(rt::Instance& self, SwarmRecord& s);
// Its box leash or more from home: it heads back at speed.
void SwarmLeash(const rt::Instance& self, SwarmRecord& s, double leash, double speed);
// Steers at the hero at 3 px a step (ObMode 1, the radar alert); with cry,
// the radar sound, at most once in 100 steps.
void SwarmChase(const rt::Instance& self, SwarmRecord& s, const Player& hero, bool cry);
// The cry's pause counted down, the move, the wing beats (twice as fast
// while turning) and the speeds eased 0.1 a step toward their targets.
void SwarmFly(rt::Instance& self, SwarmRecord& s);
// A sting of a vulnerable hero while not resting: a flash and a starburst,
// 400 steps of rest at home, 10 energy. True when it stung.
bool SwarmSting(rt::Instance& self, SwarmRecord& s, Player& hero);

// The drawing of the stompable walkers: a frame past the image's last shows
// the last; alive it is drawn 2 px above its y (its box does not move), dead
// at its place, flashing additive every other two steps. dy lowers the
// picture for kinds drawn below their y.
void EnemyFlash(const rt::Instance& self, const StompState& s, double dy = 0);
