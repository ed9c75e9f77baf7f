#include "frontend/contact_screen.h"

#include <cmath>
#include <iterator>

#include "frontend/cursor_grid.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/services.h"

namespace {

constexpr double kDebounce = 20;

// The buttons' pointer boxes in view pixels, every bound excluded; the three
// share one band.
struct ButtonBox {
  double x1, x2;
};
constexpr ButtonBox kButtons[] = {{374, 506}, {574, 710}, {774, 904}};
constexpr double kButtonTop = 424, kButtonBottom = 540;

// How the buttons show: each picture centred in its box, the selected one
// pulsing at full size, the others smaller and faded.
constexpr rt::SpriteId kButtonPictures[] = {spr::NFE_ContactButton, spr::NFE_WebsiteButton,
                                            spr::NFE_BackLevel_SPAZ};
constexpr double kButtonScale[] = {1, 1, 0.75};  // the back button's picture is 160 px
constexpr double kIdleScale = 0.85, kIdleAlpha = 0.6;
constexpr int kShownLines = 8;  // the credits stay above the buttons

// clang-format off
constexpr InfoPanel::CreditText kCredits = {
    " ",
    "VELMORA FOOTBALL EDITION",
    "2025  Tumblefox Studio",
    " ", " ", " ", " ",
    "- CREDITS -",
    " ",
    "GAME DESIGN",
    "Orla Fenwick and Tobias Marchetti",
    " ",
    "PROGRAMMING",
    "Ines Calloway and Radek Vorsin",
    " ",
    "ART AND ANIMATION",
    "Saskia Brenholt and Juniper Okafor",
    " ",
    "MUSIC AND SOUND",
    "Elias Thornquist",
    " ",
    "LEVEL DESIGN",
    "Priya Lindqvist and Caspar Moreau",
    " ",
    "TESTING AND THANKS",
    "Mei-Lin Oduya and every player",
    " ", " ", " ", " ", " ",
    "PUBLISHED BY",
    "Tumblefox Studio",
    " ",
    "Sold and supported",
    "by the studio itself",
    " ", " ", " ",
    "SPECIAL THANKS",
    "Our families",
    "Our friends",
    "The Shell Hunt players",
    " ", " ", " ", " ",
    "Drawn, composed and coded by hand",
    " ",
    "Produced by Tumblefox Studio in 2025",
    " ", " ",
    "The follow-up to",
    "Velmora: Shell Hunt",
    " ", " ",
    "Made in a small studio by the sea",
    " ", " ",
    "Thank you for playing!",
    " ", " ", " ", " ",
};
// clang-format on

}  // namespace

void NEW_INFO2::Create() {
  MenuPosition = ButtonBack;
  jump_was_held_ = G().JoypadJump == 1;
  OpenPanel(kCredits);
}

void NEW_INFO2::Step() {
  BeginStep();
  const GlobalState& g = G();
  const rt::InputSnapshot& in = rt::Input();
  if (BackKeyPressed()) {
    what_to_do = ButtonBack;
    debounce = kDebounce;
  }
  const bool jump_pressed = g.JoypadJump == 1 && !jump_was_held_;
  jump_was_held_ = g.JoypadJump == 1;
  if (rt::Eq(debounce, 0)) {
    if (in.KeyPressed(rt::KeyLeft) || g.JoypadLeft == 1) {
      if (MenuPosition > 0) MenuPosition -= 1;
      debounce = kDebounce;
    }
    if (in.KeyPressed(rt::KeyRight) || g.JoypadRight == 1) {
      if (MenuPosition < ButtonBack) MenuPosition += 1;
      debounce = kDebounce;
    }
    if (in.KeyPressed(rt::KeySpace) || jump_pressed) {
      what_to_do = MenuPosition;
      debounce = kDebounce;
    }
  }
  if (debounce > 0) debounce -= 1;

  // A held pointer on a button keeps its command armed: it acts 20 steps
  // after the pointer lets go or leaves the box.
  const MenuPointerState p = MenuPointer();
  if (p.held) {
    const rt::View& v = rt::W().View0();
    const double px = p.x - v.x, py = p.y - v.y;
    for (int b = 0; b < static_cast<int>(std::size(kButtons)); ++b) {
      const ButtonBox& box = kButtons[b];
      if (box.x1 < px && px < box.x2 && kButtonTop < py && py < kButtonBottom) {
        what_to_do = b;
        debounce = kDebounce;
      }
    }
  }
  if (rt::Eq(debounce, 0) && !Act()) return;
  FrameCounter += 1;
}

bool NEW_INFO2::Act() {
  switch (static_cast<int>(what_to_do)) {
    case ButtonContact:
      // Leaving for the contact page stops every sound; the tune is cleared
      // with it, so the menu's next request starts its music again.
      StopAllAudio();
      DataGather("Contact us->" + rt::NumStr(G().LevelToLoad));
      rt::OpenUrl(kContactPage);
      break;
    case ButtonWebSite:
      DataGather("Info->launch website");
      rt::OpenUrl(kHomePage);
      break;
    case ButtonBack:
      ClosePanel(nullptr);
      return false;
    default:
      break;
  }
  return true;
}

void NEW_INFO2::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = rt::W().View0();
  DrawPanel();
  DrawCredits(kShownLines, v.x + v.w / 2, rt::kWhite, /*shadow=*/true);
  const double pulse = 0.9 + 0.1 * std::cos(FrameCounter / 10);
  for (int b = 0; b < static_cast<int>(std::size(kButtons)); ++b) {
    const bool chosen = rt::Eq(MenuPosition, b);
    const double s = kButtonScale[b] * (chosen ? pulse : kIdleScale);
    r.DrawSprite(kButtonPictures[b], 0, v.x + (kButtons[b].x1 + kButtons[b].x2) / 2,
                 v.y + (kButtonTop + kButtonBottom) / 2, s, s, 0, rt::kWhite,
                 chosen ? 1 : kIdleAlpha);
  }
  if (rt::IsDesktopPlatform(rt::Platform())) DrawDarkenOverlay();
}
RT_REGISTER_KIND(NEW_INFO2);
