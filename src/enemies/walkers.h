#pragma once
// The ground walkers: the mouse (the model), the walker, the green snake, the
// zombie ant and the zombie gnome. They patrol the floor, turn where their
// probes tell them, hurt on contact, are stomped by a falling hero, tumble
// away and come back at their start 400 steps later. The ball removes all but
// the walker for good; the snake, the ant and the gnome also take four shots.
#include "enemies/enemy_base.h"
#include "enemies/shots.h"
#include "play/football.h"
#include "play/player.h"
#include "runtime/real.h"
#include "sound_ids.h"
#include "sprite_ids.h"

// What sets one walker kind apart; each kind holds its own as kRules.
struct WalkerRules {
  rt::SpriteId sprite;
  double speed;          // start speed, px per step
  double y_adjust;       // moved down by this at creation
  double anim_share;     // FrameTimer grows by |WalkSpeed| / anim_share
  bool two_units_frame;  // frames last two FrameTimer units (the walker)
  StompStyle stomp;      // sound and shake of the stomp and the ball hit
  bool ball;             // the ball removes it
  double spin_sign;      // the dead body turns by this times WalkSpeed
  double spiral_dy;      // the return spiral this far above the start
  double draw_dy;        // drawn this far below its y
  bool front_when_dead;  // drawn in front of nearly everything while dead
  double hit_points;     // shots it takes (0: the shot passes)
};

// The base of the walkers: the record, creation, the step frame (animation,
// dead cycle, then the kind's movement), the contacts and the drawing.
template <typename T>
class GroundWalker : public rt::Kind<T>, public WalkerRecord {
 public:
  void Create() override;
  void Step() override;
  void Draw() override { EnemyFlash(*this, *this, T::kRules.draw_dy); }
  static void Collisions(rt::CollisionList<T>& c) {
    c.template With<Player>(&T::OnPlayer);
    if constexpr (T::kRules.ball) c.template With<Obj_Football>(&T::OnBall);
    if constexpr (T::kRules.hit_points > 0) c.template With<Weapon_Basic>(&T::template OnWeapon<T>);
  }
  void OnPlayer(Player& hero) { StompOrHurt(*this, *this, hero, T::kRules.stomp); }
  void OnBall(Obj_Football& ball) { BallHit(*this, ball, T::kRules.stomp); }
  // Listed by Collisions only for kinds that take shots; a member template,
  // so the walkers' explicit instantiations leave it out.
  template <typename U = T>
  void OnWeapon(Weapon_Basic& shot) {
    static_cast<U*>(this)->OnShot(shot);
  }

  double HitPoints = T::kRules.hit_points;
  double BlowUp = 0;  // 1 when a shot kills it

 protected:
  // The kind's movement, run each living step after its depth is set.
  virtual void Move() = 0;
  // Turns at a probe: flips the facing and the mirror, with the new target
  // speed for the new way.
  void Turn(double target);
  // The walk of the walkers that fall off ledges and turn at walls: the
  // fall, the wall probe 64 px ahead (a turn at the kind's own speed), the
  // speed eased by 0.1 a step, and the move.
  void FallAndWalk(double& grav);
  // A probe point ahead of the feet: +ahead walking right, -ahead walking left.
  double Ahead(double ahead) const { return this->x + (rt::Eq(Direction, 0) ? ahead : -ahead); }
  virtual void Returned() {}
};

// The snake, the ant and the gnome share every number but their picture and
// whether their stomp shakes the screen.
constexpr WalkerRules SnakeRules(rt::SpriteId sprite, bool shake) {
  return {.sprite = sprite,
          .speed = 0.5,
          .y_adjust = 1,
          .anim_share = 8,
          .two_units_frame = false,
          .stomp = {.sound = Sfx::Fart, .shake = shake},
          .ball = true,
          .spin_sign = -1,
          .spiral_dy = 32,
          .draw_dy = 0,
          .front_when_dead = true,
          .hit_points = 4};
}

// Snake, ant and gnome: turn where the raw code of the floor row 40 px ahead
// differs from the one under them, at a new random speed for each leg.
template <typename T>
class SnakeWalker : public GroundWalker<T> {
 protected:
  void Move() override;
  // The floor probe: the raw code 40 px ahead differs from the one underfoot.
  bool FloorChangesAhead() const;
  // A new leg: between 0.5 and 1.33 px per step.
  static double LegSpeed();
};

class Enemy_Mouse : public GroundWalker<Enemy_Mouse> {
 public:
  static constexpr const char* kName = "Enemy_Mouse";
  static constexpr WalkerRules kRules{.sprite = spr::Spr_Mouse,
                                      .speed = 1,
                                      .y_adjust = 1,
                                      .anim_share = 6,
                                      .two_units_frame = false,
                                      .stomp = {.sound = Sfx::MouseDie, .shake = true},
                                      .ball = true,
                                      .spin_sign = 1,
                                      .spiral_dy = 16,
                                      .draw_dy = 0,
                                      .front_when_dead = false,
                                      .hit_points = 0};

 protected:
  void Move() override;
};

class Enemy_Walker : public GroundWalker<Enemy_Walker> {
 public:
  static constexpr const char* kName = "Enemy_Walker";
  static constexpr WalkerRules kRules{.sprite = spr::Spr_Walker,
                                      .speed = 1,
                                      .y_adjust = 0,
                                      .anim_share = 6,
                                      .two_units_frame = true,
                                      .stomp = {.sound = Sfx::MouseDie, .shake = true},
                                      .ball = false,
                                      .spin_sign = 1,
                                      .spiral_dy = 16,
                                      .draw_dy = 4,
                                      .front_when_dead = true,
                                      .hit_points = 0};
  void Create() override;

  double Grav = 0;       // vertical speed, px per step, positive down
  double TimeAlive = 0;  // counts up twice a step; the walker vanishes past 1000

 protected:
  void Move() override;
  void Returned() override;
};

class Enemy_GreenSnake : public SnakeWalker<Enemy_GreenSnake> {
 public:
  static constexpr const char* kName = "Enemy_GreenSnake";
  static constexpr WalkerRules kRules = SnakeRules(spr::Spr_GreenSnake, true);
  // The reaction to the player shot (its kind lists it as a partner).
  void OnShot(ShotRecord& shot);
};

class Enemy_Zombint : public SnakeWalker<Enemy_Zombint> {
 public:
  static constexpr const char* kName = "Enemy_Zombint";
  static constexpr WalkerRules kRules = SnakeRules(spr::Spr_Zombint, false);
  void OnShot(ShotRecord& shot);

  double Rushing = 0;  // 1 while it charges at the hero ahead of it

 protected:
  void Move() override;
};

class Enemy_ZombGnome : public SnakeWalker<Enemy_ZombGnome> {
 public:
  static constexpr const char* kName = "Enemy_ZombGnome";
  static constexpr WalkerRules kRules = SnakeRules(spr::Spr_ZombGnome, false);
  void OnShot(ShotRecord& shot);
};
