#pragma once
// The hero's movement numbers, in px and steps: the hero moves by them and the
// level compiler's reach model (level_checks.cpp) moves its hero by the same.
namespace hero_numbers {

constexpr double RunAccel = 0.17;
constexpr double RunFriction = 0.14;
constexpr double RunMax = 3.3;
constexpr double JumpSpeed = -5.6;
constexpr double Gravity = 0.25;
constexpr double FallMax = 8;
constexpr double WaterFactor = 0.75;

}  // namespace hero_numbers
