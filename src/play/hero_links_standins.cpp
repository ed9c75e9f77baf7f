// Stand-ins for what the hero calls in subsystems that have not landed yet.
// Each goes when its owner's real definition arrives.
#include <cmath>

#include "play/hero_links.h"
#include "runtime/core/world.h"
#include "runtime/video/renderer.h"
#include "state/global_state.h"

void CheckForLeftVButton() { G().LeftButton = G().JoypadLeft == 1 ? 1 : 0; }
void CheckForRightVButton() { G().RightButton = G().JoypadRight == 1 ? 1 : 0; }
void CheckForJumpVButton() { G().JumpButton = G().JoypadJump == 1 ? 1 : 0; }

void SteamAwardAchievement(double) {}

int64_t PlaySFX(double) { return -1; }
void SetSoundGain(int64_t, double) {}
void Audio_StartLevelMusic(double) {}
void ProcessAudioPositional() {}

double GetAttribAtTile(double y, double x, double mode) {
  if (y < 0 || x < 0 || x >= kMapCols * 32.0) return 0;
  if (y >= kMapRows * 32.0) return 1;
  const int v = G().AttrArray[static_cast<size_t>(std::floor(y / 32))]
                             [static_cast<size_t>(std::floor(x / 32))];
  if (mode == 1 && !(v == 1 || v == 2 || v == 3 || v == 4 || v == 9)) return 0;
  return v;
}

double GetAnimAtTile(double y, double x) {
  if (y < 0 || x < 0 || x >= kMapCols * 32.0 || y >= kMapRows * 32.0) return 0;
  return G().AnimArray[static_cast<size_t>(std::floor(y / 32))]
                      [static_cast<size_t>(std::floor(x / 32))];
}

void AddScreenShake() {}

void DrawFade(double a) {
  const double v = a < 0 ? 0 : (a > 1 ? 1 : a);
  const rt::View& view = rt::W().View0();
  rt::GetRenderer().DrawRect(view.x, view.y, view.x + view.w, view.y + view.h, rt::kBlack, 1 - v,
                             false);
}
void CircleZoom() {}
