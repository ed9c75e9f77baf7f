// The hero's object kind: Create and Step.
#include "play/player.h"

#include "levelmap/camera.h"
#include "levelmap/level_fields.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/audio.h"

RT_REGISTER_KIND(Player);
// Fields the level map reads or writes by name: the level room sets
// LastGround on entering the level, the camera looks ahead by XVel.
LEVEL_FIELD(Player, LastGround);
LEVEL_FIELD(Player, XVel);

void Player::Create() {
  CreatePlayer();
  sprite_index = spr::Dino;
  // Every body sprite and kit layer shares this box; the Draw may swap the
  // sprite without moving the box.
  mask_index = spr::Dino;
  rt::W().Create<CameraTracker>(x, y);
}

Player::~Player() {
  if (WalkSound != -1) rt::Audio().Stop(static_cast<rt::SoundHandle>(WalkSound));
}

void Player::Step() {
  ProcessPlayer();
  ProcessAudioPositional();
}
