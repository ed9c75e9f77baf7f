#pragma once
// The cave bat and the two swarmers (cave bat and wasp), the flyers of the
// main level set. The bat patrols between turn markers of the attribute grid
// and is spent on its first hit; the swarmers hover round a home point, chase
// a hero who comes close and is not hiding, and after a hit vanish to their
// home for 400 steps. Being seen by a swarmer spoils the level's stealth
// (RadarLove 2). All fly through walls; none can be stomped, and the ball
// passes through them.
#include "enemies/enemy_base.h"
#include "play/player.h"
#include "runtime/core/instance.h"
#include "runtime/video/sprite.h"
#include "sprite_ids.h"

class Enemy_CaveBat : public rt::Kind<Enemy_CaveBat> {
 public:
  static constexpr const char* kName = "Enemy_CaveBat";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_CaveBat>& c) { c.With(&Enemy_CaveBat::OnPlayer); }
  void OnPlayer(Player& hero);

  double XVel = 3;        // px per step, positive right
  double XTargetVel = 3;  // the speed XVel eases toward; its sign is the patrol's way
  double AnimFrame = 0;
};

// What sets one swarmer kind apart; each kind holds its own as kRules.
struct SwarmerRules {
  rt::SpriteId sprite;
  bool wasp;  // the wasp's frames, and it leaves a hero of the Corvane skin alone
};

// The swarmers' shared record, step, touch and drawing.
template <typename T>
class Swarmer : public rt::Kind<T>, public SwarmRecord {
 public:
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<T>& c) { c.template With<Player>(&T::OnPlayer); }
  void OnPlayer(Player& hero);

 private:
  double Frame() const;
  void Chase(Player& hero);
};

class Enemy_CaveBatSwarmer : public Swarmer<Enemy_CaveBatSwarmer> {
 public:
  static constexpr const char* kName = "Enemy_CaveBatSwarmer";
  static constexpr SwarmerRules kRules{.sprite = spr::Spr_CaveBat, .wasp = false};
};

class Enemy_WaspSwarmer : public Swarmer<Enemy_WaspSwarmer> {
 public:
  static constexpr const char* kName = "Enemy_WaspSwarmer";
  static constexpr SwarmerRules kRules{.sprite = spr::Spr_Wasp, .wasp = true};
};

// The bats' flap: frames 0, 1, 2, 3, 4, 3, 2, 1, four counts each.
double BatFlapFrame(double anim_frame);
