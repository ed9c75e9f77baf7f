// The hero's object kind: Create and Step.
#include "play/player.h"

#include "levelmap/level_fields.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/audio.h"

RT_REGISTER_KIND(Player);
// The level room sets it on entering the level.
LEVEL_FIELD(Player, LastGround);

void Player::Create() {
  CreatePlayer();
  sprite_index = Dino;
  // Every body sprite and kit layer shares this box; the Draw may swap the
  // sprite without moving the box.
  mask_index = Dino;
  if (rt::KindRegistry::Get().Find("CameraTracker") != rt::kNoKind)
    rt::W().CreateByName("CameraTracker", x, y);
}

void Player::Step() {
  ProcessPlayer();
  ProcessAudioPositional();
}
