#pragma once
// What the hero calls in other subsystems. Each block is replaced by the
// owner's header once that subsystem lands; until then the definitions in
// hero_links_standins.cpp keep the hero building and testable.
#include <cstdint>

// --- input flags (touch zones and gamepad) ------------------------------------
void CheckForLeftVButton();
void CheckForRightVButton();
void CheckForJumpVButton();

// --- services ------------------------------------------------------------------
void SteamAwardAchievement(double number);

// --- sound ---------------------------------------------------------------------
// Plays a sound effect by id; the handle of the playing sound, or -1.
int64_t PlaySFX(double id);
void SetSoundGain(int64_t handle, double gain);
void Audio_StartLevelMusic(double tune);
void ProcessAudioPositional();

// --- level map -----------------------------------------------------------------
enum AttrCode : int {
  AttrEmpty = 0,
  AttrSolid = 1,
  AttrPlatform = 2,
  AttrPlayerStart = 3,
  AttrPlayerSolid = 4,
  AttrCheckpoint = 9,
  AttrHazard = 10,
};
double GetAttribAtTile(double y, double x, double mode);
double GetAnimAtTile(double y, double x);

// --- camera --------------------------------------------------------------------
void AddScreenShake();

// --- in-level display ------------------------------------------------------------
void DrawFade(double a);
void CircleZoom();
