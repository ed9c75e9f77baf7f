#pragma once
// Collectibles made during play rather than placed: the key a broken pinata
// lets fall, and the prize a popped balloon releases. Both fall onto the tile
// map and wait there to be touched.
#include "play/player.h"
#include "runtime/core/instance.h"

class DropKey : public rt::Kind<DropKey> {
 public:
  static constexpr const char* kName = "DropKey";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<DropKey>& c) { c.With(&DropKey::OnPlayer); }
  void OnPlayer(Player& p);

  double Grav = -1;
  double FrameCounter = 0;  // turns the glow
};

// The prizes of ObjDrop::Type (and of the balloons that carry them).
enum DropPrize : int {
  DropPoints = 0,
  DropKeyPrize = 1,
  DropRedGem = 2,
  DropLetterFirst = 3,  // the five pack letters, 3-7, in their order
  DropLetterLast = 7,
  DropExtraTime = 8,
};

class ObjDrop : public rt::Kind<ObjDrop> {
 public:
  static constexpr const char* kName = "ObjDrop";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<ObjDrop>& c) { c.With(&ObjDrop::OnPlayer); }
  void OnPlayer(Player& p);

  double Grav = -1;
  double Type = 0;  // a DropPrize; the balloon sets it right after creating the drop
};

// The picture of prize 0-8 at (x, y); the extra-time hourglass stands lift px
// higher.
void DrawPrize(int type, double x, double y, double alpha, double lift);
