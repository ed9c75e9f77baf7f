#pragma once
// Where each level's pin stands on the area maps of the loading screen, as
// stored positions: a position (x, y) is drawn at (0.8x, 0.8y - 29) in view
// pixels. The level-art painter lays each map's path through the same places,
// so this header has no game includes.
namespace loading_pins {

struct PinAt {
  double x, y;
};

// Main set: levels 1-50 (row 0 unused).
inline constexpr PinAt kMainPins[51] = {
    {0, 0},     {168, 306}, {277, 305},  {378, 273}, {478, 273}, {562, 369}, {640, 438}, {731, 529},
    {854, 539}, {940, 497}, {1058, 397}, {226, 214}, {288, 203}, {352, 235}, {416, 219}, {480, 187},
    {534, 187}, {588, 235}, {631, 297},  {671, 409}, {724, 449}, {434, 281}, {497, 376}, {550, 441},
    {598, 393}, {652, 338}, {721, 407},  {766, 522}, {853, 561}, {929, 549}, {990, 514}, {375, 471},
    {433, 438}, {483, 396}, {550, 384},  {620, 349}, {711, 394}, {749, 293}, {814, 324}, {874, 380},
    {944, 389}, {168, 296}, {248, 199},  {277, 281}, {434, 562}, {727, 554}, {759, 461}, {847, 250},
    {910, 315}, {950, 426}, {1009, 504},
};

// Football set: levels 1-20 (row 0 unused).
inline constexpr PinAt kFootballPins[21] = {
    {0, 0},     {753, 238}, {930, 179}, {946, 267}, {909, 311}, {861, 528}, {587, 451},
    {381, 340}, {287, 326}, {282, 228}, {302, 146}, {697, 353}, {643, 195}, {895, 210},
    {953, 233}, {932, 297}, {898, 330}, {813, 368}, {747, 562}, {791, 494}, {853, 445},
};

inline constexpr double kPinScale = 0.8;
inline constexpr double kPinLift = 29;

inline constexpr PinAt Drawn(PinAt stored) {
  return {stored.x * kPinScale, stored.y * kPinScale - kPinLift};
}

}  // namespace loading_pins
