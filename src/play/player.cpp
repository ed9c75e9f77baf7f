// The hero's object kind: Create and Step.
#include "play/player.h"

#include "levelmap/camera.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/audio.h"

RT_REGISTER_KIND(Player);

void Player::Create() {
  CreatePlayer();
  sprite_index = spr::Dino;
  // Every body sprite and kit layer shares this box; the Draw may swap the
  // sprite without moving the box.
  mask_index = spr::Dino;
  camera_ = rt::W().Create<CameraTracker>(x, y)->id;
}

Player::~Player() {
  if (WalkSound != -1) rt::Audio().Stop(static_cast<rt::SoundHandle>(WalkSound));
}

void Player::Step() {
  ProcessPlayer();
  ProcessAudioPositional();
  // The target steps after its creator: it follows this step's position.
  if (rt::Instance* camera = rt::W().Find(camera_))
    static_cast<CameraTracker*>(camera)->Follow(x, y, XVel);
}
