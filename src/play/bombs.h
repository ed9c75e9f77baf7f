#pragma once
// The cherry bombs of a bombs level, taken in sequence order on a fuse.
//
// The first bomb taken may be any; from then on only the next number present
// (counting up, wrapping from 24 to 0) may be taken, and each take restarts
// the fuse (HotBombTimer, counted by the level rules). When the fuse reaches
// 1200 before the next take, the bombs left explode two steps apart, lowest
// number first, and the first explosion ends the game.
#include "play/pickups.h"
#include "play/player.h"
#include "runtime/core/instance.h"

// Sequence numbers run 0 to this less one.
inline constexpr int kBombNumbers = 25;

// The number after `taken` among the marked ones, counting up and wrapping;
// `taken` itself when no other is marked.
int NextBombInOrder(int taken, const bool (&present)[kBombNumbers]);

class Obj_CherryBomb : public rt::Kind<Obj_CherryBomb>, public PickupRecord {
 public:
  static constexpr const char* kName = "Obj_CherryBomb";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Obj_CherryBomb>& c) {
    c.With(&Obj_CherryBomb::OnPlayer);
  }
  void OnPlayer(Player& player);

  double BombSequenceNumber = -1;  // 0-24, set by the level load

 private:
  bool MyTurn() const;
};
