// The hero's Draw: the skin or football kit, immunity tint and flashing,
// the skin-power glow, pointer arrows, level-start stars, keys and the
// game-over fade.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "play/exit.h"
#include "play/football.h"
#include "play/hud.h"
#include "play/pickups.h"
#include "play/player.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/checked_index.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/services.h"

namespace {

// The skin number is the position in this table, and Draw compares that same number with SkinGnome
// and SkinCorvane, so the order must not change on its own.
constexpr rt::SpriteId kSkinSprites[] = {spr::Dino,         spr::Dino_Dotty,   spr::Dino_Afro,
                                         spr::Dino_Gnome,   spr::Dino_Corvane, spr::Dina,
                                         spr::Dino_Vantorp, spr::Dino_Drusset};

// Pixels below this alpha are not drawn while the hero is fully opaque.
constexpr double kAlphaCut = 249.0 / 255.0;
constexpr double kPi = 3.14159265358979323846;

// The immunity tint: halfway between white and pure green.
const rt::Colour kImmuneTint = rt::MixColour(rt::kWhite, 65280, 0.5);

// Casting a negative double straight to an unsigned type is undefined, so the value goes through
// int64_t first and wraps instead.
rt::Colour KitColour(double v) { return static_cast<rt::Colour>(static_cast<int64_t>(v)); }

}  // namespace

rt::SpriteId SkinSprite(double skin) {
  return kSkinSprites[TableIndex(skin, std::size(kSkinSprites)).Or(0)];
}

// The arrow sits on a circle of 48 px around the hero. Screen y grows downward, hence the minus
// before the sine: a target straight above gives 90 degrees and puts the arrow at y - 48. The sine
// makes it pulse, one pulse per 31 or so counts of Framecount.
void Player::DrawArrow(double tx, double ty, rt::Colour colour) {
  const double a = rt::PointDirection(x, y, tx, ty);
  const double r = a * kPi / 180;
  rt::GetRenderer().DrawSprite(spr::Spr_UpArrow, 0, x + 48 * std::cos(r), y - 48 * std::sin(r), 0.4,
                               0.4, a, colour, std::fabs(std::sin(0.1 * Framecount)));
}

// Body and kit layers share frame, place, scale, angle and alpha, so they stay aligned. Only the
// body takes image_blend; the kit keeps its own colours under the immunity tint.
void Player::DrawBodyAndKit(double xscale, double yscale) {
  rt::Renderer& r = rt::GetRenderer();
  const double frame = std::floor(image_index);
  r.DrawSprite(sprite_index, frame, x, y, xscale, yscale, image_angle, image_blend, image_alpha);
  const GlobalState& g = G();
  if (g.OXALUNE_DLC != 1) return;
  const auto& kit = g.StripColours[KitIndex().row];
  r.DrawSprite(spr::DinoShorts, frame, x, y, xscale, yscale, image_angle, KitColour(kit[1]),
               image_alpha);
  r.DrawSprite(spr::DinoShirt, frame, x, y, xscale, yscale, image_angle, KitColour(kit[0]),
               image_alpha);
  // A third colour of -1 means a kit without stripes.
  if (kit[2] != -1)
    r.DrawSprite(spr::DinoStripes, frame, x, y, xscale, yscale, image_angle, KitColour(kit[2]),
                 image_alpha);
}

// A dying hero gets neither body nor arrows, but the stars, fade, keys and circle below run in
// every state.
void Player::Draw() {
  GlobalState& g = G();
  rt::Renderer& r = rt::GetRenderer();
  const bool living = g.PlayerDead == 0 && g.LevelIsComplete == 0;

  if (living) {
    // Drawn before the body so that the glow lies behind it.
    if (SpecialThing > 0) {
      r.DrawSprite(spr::Spr_Godfingers, 0, x, y, 0.7, 0.7, -5 * Framecount, rt::kWhite,
                   0.05 * SpecialThing);
      r.SetBlendMode(rt::BlendMode::Additive);
      r.DrawSprite(spr::Spr_Starburst, 0, x, y, 0.7, 0.7, -9 * Framecount, rt::kWhite,
                   0.1 * SpecialThing);
      r.SetBlendMode(rt::BlendMode::Normal);
    }
    if (Invunerable >= 50) {
      image_blend = kImmuneTint;
      image_alpha = 0.5;
    } else if (Invunerable > 0) {
      // Tint and transparency fade out together: at 25 the blend is halfway to the tint and alpha
      // is 0.75, and both ends meet the neighbouring branches without a jump.
      image_blend = rt::MixColour(rt::kWhite, kImmuneTint, Invunerable / 50);
      image_alpha = 0.5 + (50 - Invunerable) / 100;
    } else {
      image_blend = rt::kWhite;
      image_alpha = 1;
      r.SetAlphaTest(true, kAlphaCut);
    }
    const int skin = static_cast<int>(SkinIndex().row);
    sprite_index = SkinSprite(skin);
    if (skin == SkinCorvane) SteamAwardAchievement(AchCorvane);
    if (g.OXALUNE_DLC == 1) sprite_index = spr::DinoFooty;
    image_yscale = 1;
    if (SpecialThing != 0 && (skin == SkinGnome || skin == SkinCorvane)) image_alpha = 0.5;
    // Flashes white for two counts out of four: 144 and 145 are white, 146 and 147 are not. It
    // comes after the tint so that it overrides colour and alpha.
    if (Invunerable > 140 && rt::BitAnd(Invunerable, 3) < 2) {
      sprite_index = spr::DinoWhite;
      image_alpha = 1;
      image_blend = rt::kWhite;
    }
    DrawBodyAndKit(image_xscale, 1);
    r.SetBlendMode(rt::BlendMode::Normal);
    // The test must be off again before the arrows and stars, whose faint pixels it would cut.
    r.SetAlphaTest(false, 0);
  } else if (g.LevelIsComplete != 0) {
    image_index = 0;
    image_angle -= 5;
    // Full size up to 100, half size at 250, nothing left at 400.
    const double s = std::max(0.0, g.LevelIsComplete - 100) / 300;
    image_xscale = image_yscale = 1 - s;
    r.SetAlphaTest(true, kAlphaCut);
    DrawBodyAndKit(image_xscale, image_yscale);
    r.SetBlendMode(rt::BlendMode::Normal);
    r.SetAlphaTest(false, 0);
  }

  if (living) {
    // Pointer to the open exit, else to the ball, once it is out of reach.
    rt::Instance* target = rt::W().First<EXIT_LevelExit>();
    if (!target) target = rt::W().First<Obj_Football>();
    if (target && rt::Gap(GetBox(), target->GetBox()) > 120)
      DrawArrow(target->x, target->y, rt::kWhite);
    const bool exit_open = rt::W().Exists<EXIT_LevelExit>();
    const size_t level = LevelIndex(g.LevelTypes).row;
    if (g.PlayerSkin == static_cast<double>(SkinDino) && exit_open &&
        g.LevelTypes[level] != static_cast<double>(ExitLevel))
      DrawArrow(g.ExitPosX, g.ExitPosY, rt::kWhite);
    if (g.PlayerSkin == static_cast<double>(SkinDotty)) {
      // The last gem of a colour gets an arrow in that colour.
      const struct {
        rt::KindId kind;
        // Blue is in the high byte: 16711680 is 0xFF0000 and 255 is red.
        rt::Colour colour;
      } gems[] = {{rt::KindOf<Obj_BlueGem>(), 16711680},
                  {rt::KindOf<Obj_RedGem>(), 255},
                  {rt::KindOf<Obj_GreenGem>(), 32768}};
      for (const auto& gem : gems) {
        if (rt::W().Count(gem.kind) != 1) continue;
        // The count of exactly one guarantees a result, so the pointer is used unchecked.
        const rt::Instance* last = rt::W().Nearest(gem.kind, x, y);
        DrawArrow(last->x, last->y, gem.colour);
        SteamAwardAchievement(AchDotty);
      }
    }
  }

  // Five stars, 72 degrees apart, spiral outward from 32 px, opaque until 50 and at half alpha by
  // 75. Revival sets Framecount to 0, which plays them again.
  if (Framecount < 100) {
    const double radius = 32 + 2 * Framecount;
    const double alpha = Framecount <= 50 ? 1 : 1 - (Framecount - 50) / 50;
    for (int k = 0; k < 5; ++k) {
      const double th = (3 * Framecount + 72 * k) * kPi / 180;
      r.DrawSprite(spr::Spr_ExitStar, 0, x + radius * std::sin(th), y - radius * std::cos(th), 0.5,
                   0.5, -Framecount / 15, 255, alpha);
    }
  }

  // The bomb hint: a message at the start of a bomb run (only heard, never drawn).
  if (g.HotBombTimer != -1 && !rt::W().Exists<EXIT_LevelExit>() && g.DoNotRegenerate == 0 &&
      g.HotBombTimer == 750 && g.MessageTimer == 0) {
    // A running timer also fails the condition above, so the message is not set again on the next
    // draw.
    g.MessageTimer = 400;
    g.MessageString = GetTranslation(Txt::FuseBurning);
    g.MessageString2 = GetTranslation(Txt::GrabNextBomb);
  }

  if (g.DNRTime > 175) {
    // DeathCountdown raises DNRTime each step after game over; the value passed falls from 1 at
    // 175 to 0 at 200, and the clamp holds it there.
    const double d = std::clamp(g.DNRTime, 175.0, 200.0);
    DrawFade((200 - d) / 25);
  }

  // Keys stack upward 11 px apart, the third at y - 53.
  for (int k = 0; k < static_cast<int>(g.PlayerKeys); ++k)
    r.DrawSprite(spr::Spr_Key, 0, x, y - 31 - 11 * k, 0.5, 0.5, 0, rt::kWhite, 1);

  CircleZoom();
}
