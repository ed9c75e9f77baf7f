#pragma once
// Cell attribute codes held in AttrArray, and the anim-type ranges that mean
// something outside the renderer. Header-only: the level compiler reads it.
#include <string_view>

enum AttrCode : int {
  AttrEmpty = 0,
  AttrSolid = 1,
  AttrPlatform = 2,
  AttrPlayerStart = 3,
  AttrPlayerSolid = 4,
  AttrTrackH = 5,
  AttrTrackV = 6,
  AttrExit = 7,
  AttrForeground = 8,
  AttrCheckpoint = 9,
  AttrHazard = 10,
  AttrBatTurn = 11,
  AttrPathLeft = 12,
  AttrPathRight = 13,
  AttrPathUp = 14,
  AttrPathDown = 15,
  AttrSolidSeeThru = 16,
  AttrFullBright = 30,
  AttrSeeThru = 31,
  AttrGiantMollusk = 32,
};

// Modes of GetAttribAtTile.
enum AttrQueryMode : int { AttrQueryRaw = 0, AttrQueryCollision = 1 };

// Anim type ranges (type = anim value - 1, 0..255).
inline constexpr bool AnimTypeLava(int t) { return (t >= 0 && t <= 7) || (t >= 32 && t <= 39); }
inline constexpr bool AnimTypeFlame(int t) { return t >= 8 && t <= 23; }
inline constexpr bool AnimTypeWaterfall(int t) { return t >= 72 && t <= 79; }
inline constexpr bool AnimTypeWater(int t) { return t >= 88 && t <= 95; }
inline constexpr bool AnimTypeWaterSurface(int t) { return t >= 96 && t <= 103; }

// Every named attribute code with the short name level sources use.
struct AttrName {
  int code;
  std::string_view name;
};
inline constexpr AttrName kAttrNames[] = {
    {AttrEmpty, "empty"},
    {AttrSolid, "solid"},
    {AttrPlatform, "platform"},
    {AttrPlayerStart, "start"},
    {AttrPlayerSolid, "playersolid"},
    {AttrTrackH, "trackh"},
    {AttrTrackV, "trackv"},
    {AttrExit, "exit"},
    {AttrForeground, "foreground"},
    {AttrCheckpoint, "checkpoint"},
    {AttrHazard, "hazard"},
    {AttrBatTurn, "batturn"},
    {AttrPathLeft, "pathleft"},
    {AttrPathRight, "pathright"},
    {AttrPathUp, "pathup"},
    {AttrPathDown, "pathdown"},
    {AttrSolidSeeThru, "solidseethru"},
    {AttrFullBright, "fullbright"},
    {AttrSeeThru, "seethru"},
    {AttrGiantMollusk, "giantmollusk"},
};

inline constexpr bool AttrCodeKnown(int code) {
  for (const auto& a : kAttrNames)
    if (a.code == code) return true;
  return false;
}
