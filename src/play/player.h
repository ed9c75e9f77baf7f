#pragma once
// The hero: the one Player instance of the level room. Its record holds the
// fields other kinds read and write in their Collision operations; the step
// (movement, probes, death countdown) and the drawing are split over
// player_movement.cpp, player_energy.cpp and player_draw.cpp.
#include "runtime/core/instance.h"
#include "runtime/video/sprite.h"

class Player : public rt::Kind<Player> {
 public:
  static constexpr const char* kName = "Player";

  // The hero owns its footsteps loop: it stops when the hero ends (with the
  // level room, or a restart), so no loop outlives it.
  ~Player() override;

  void Create() override;
  void Step() override;
  void Draw() override;

  // Start values of the record (run first in Create).
  void CreatePlayer();
  // One step of the hero: the living part, the death countdown, the exit drift.
  void ProcessPlayer();

  // The record. The drawing fields are the built-ins image_index (frame),
  // image_xscale (mirror) and image_angle.
  double XVel = 0;
  double Grav = -5;
  double Landed = 0;
  double Facing = 0;  // 0 right, 1 left
  double Invunerable = 0;
  double Hurt = 0;
  double MyRotation = 0;
  double MyRotationspeed = 0;
  double SpecialThing = 0;
  double KickedFrameCount = 0;
  double Framecount = 0;
  double CAF = 0;
  double TimeStill = 0;
  double LastGround = 0;
  double Player_Blink = 100;
  double WalkSound = -1;
  // Where the last energy change found the hero; a death glides back from it.
  double PlayerDeadPosX = 0, PlayerDeadPosY = 0;

 private:
  void LivingStep();
  void Walls(double old_x);
  void FloorTest(double old_y);
  void CeilingTest(double old_y);
  void ProbeSpecialCells(double probe_y);
  void AnimationFrame();
  void DeathCountdown();
  void ExitDrift();
  void DrawArrow(double tx, double ty, unsigned colour);
  void DrawBodyAndKit(double xscale, double yscale);

  bool skid_ = false;  // right or left pressed against the run this step
  // The camera target this hero made; it gets the hero's place every step.
  rt::InstanceId camera_ = rt::kNoInstance;
};

// Every change of the hero's energy, damage included.
void PlayerChangeEnergy(double change);

// The character sprite of a skin (SkinId); the first skin's for a number
// outside the eight. The front end's character cards and podium show it too.
rt::SpriteId SkinSprite(double skin);
