#include "play/props.h"

#include <cmath>
#include <limits>

#include "effects/labels.h"
#include "levelmap/level_fields.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/global_state.h"

// --- checkpoint -------------------------------------------------------------

namespace {

constexpr double kSpotDrawDY = 32;
constexpr double kSpotScale = 0.75;
constexpr double kSpeckEvery = 4;  // steps
constexpr double kSpeckSpread = 10;
constexpr rt::Colour kInactiveGrey = 8421504;

}  // namespace

// The lit spot's sprite is the box, at the spot's own position.
void Zombie_memorySpot::Create() { sprite_index = spr::Spr_MemorySpot; }

void Zombie_memorySpot::Step() {
  FrameCounter += 1;
  if (itsme != 1 || std::fmod(FrameCounter, kSpeckEvery) != 0) return;
  for (int i = 0; i < 2; ++i) {
    auto* b = rt::W().Create<FloatyBit>(x + rt::random_range(-kSpeckSpread, kSpeckSpread), y);
    b->RotationSpeed = rt::random_range(-10, 10);
    b->FrameCounter = rt::random_range(-20, 0);  // a later start of its 30-step life
  }
}

// Alive or not: a spot touched during the death still takes the restart.
void Zombie_memorySpot::OnPlayer(Player&) {
  rt::W().ForEach<Zombie_memorySpot>([](Zombie_memorySpot& s) { s.itsme = 0; });
  GlobalState& g = G();
  g.PlayerRestartX = x;
  g.PlayerRestartY = y;
  itsme = 1;
}

void Zombie_memorySpot::Draw() {
  image_xscale = image_yscale = kSpotScale;
  auto& r = rt::GetRenderer();
  if (itsme == 1) {
    // 0, 0, 1, 2, 3, 3, 4, 5 over eight steps.
    const double frame = std::floor(kSpotScale * std::fmod(FrameCounter, 8));
    r.DrawSprite(spr::Spr_MemorySpot, frame, x, y + kSpotDrawDY, kSpotScale, kSpotScale, 0,
                 rt::kWhite, 1);
  } else {
    r.DrawSprite(spr::Spr_BlankMemory, 0, x, y + kSpotDrawDY, kSpotScale, kSpotScale, 0,
                 kInactiveGrey, 1);
  }
}
RT_REGISTER_KIND(Zombie_memorySpot);

// --- props ------------------------------------------------------------------

namespace {

constexpr double kPropDepth = 99;  // behind the hero and the things of the level

// The strip of the set being played: the football set has its own pictures.
rt::SpriteId FixSprite(FixStrip strip) {
  const bool football = G().OXALUNE_DLC == 1;
  if (strip == FixStrip::Trunk) return football ? spr::OxaTrunkFixes : spr::TrunkFixes;
  return football ? spr::OxaTubeFixes : spr::TubeFixes;
}

}  // namespace

void FixSetup(rt::Instance& self, double& fix_frame, FixStrip strip) {
  self.depth = kPropDepth;
  fix_frame = 0;
  if (strip == FixStrip::Trunk) self.sprite_index = FixSprite(strip);
}

void FixDraw(const rt::Instance& self, double fix_frame, FixStrip strip) {
  rt::GetRenderer().DrawSprite(FixSprite(strip), fix_frame, self.x, self.y, 1, 1, 0, rt::kWhite, 1);
}

RT_REGISTER_KIND(TrunkFix);
LEVEL_FIELD(TrunkFix, FixFrame);
RT_REGISTER_KIND(TubeFix);
LEVEL_FIELD(TubeFix, FixFrame);

// --- hint arrow -------------------------------------------------------------

namespace {

constexpr double kArrowFullWithin = 160;  // px of box gap
constexpr double kArrowGoneBeyond = 260;
constexpr double kArrowRock = 10;        // degrees either way
constexpr double kArrowRockRate = 0.05;  // radians per step
constexpr double kArrowScale = 0.5;

}  // namespace

void HelperArrow::Create() {
  sprite_index = spr::Spr_HelperArrow;
  w = 0;
}

void HelperArrow::Step() {
  double d = std::numeric_limits<double>::infinity();
  if (const Player* hero = rt::W().First<Player>()) d = rt::Gap(GetBox(), hero->GetBox());
  if (d < kArrowFullWithin)
    Visibility = 1;
  else if (d > kArrowGoneBeyond)
    Visibility = 0;
  else
    Visibility = (kArrowGoneBeyond - d) / (kArrowGoneBeyond - kArrowFullWithin);
  image_alpha = Visibility;
  image_angle = -(PointerAngle + kArrowRock * std::sin(w));
  image_xscale = image_yscale = kArrowScale;
  w += kArrowRockRate;
}
RT_REGISTER_KIND(HelperArrow);
LEVEL_FIELD(HelperArrow, PointerAngle);
