#pragma once
// Tolerant comparisons of reals for game logic. Speeds stepped by 0.1 or 0.05
// from whole numbers must still reach their whole-number targets, so every
// equality or "reached" test of a real goes through these.
#include <cmath>
#include <cstdint>

namespace rt {

inline constexpr double kRealEpsilon = 1e-5;

inline bool Eq(double a, double b) { return std::fabs(a - b) <= kRealEpsilon; }
inline bool Ne(double a, double b) { return !Eq(a, b); }
inline bool Lt(double a, double b) { return a < b - kRealEpsilon; }
inline bool Gt(double a, double b) { return a > b + kRealEpsilon; }
inline bool Le(double a, double b) { return a <= b + kRealEpsilon; }
inline bool Ge(double a, double b) { return a >= b - kRealEpsilon; }

// True in the step in which a value moving from `before` to `after` reaches or
// crosses `target` (in either direction), but not when it was already there.
inline bool ReachedOrCrossed(double before, double after, double target) {
  if (Eq(before, target)) return false;
  if (Eq(after, target)) return true;
  return (before < target) != (after < target);
}

// Eases a speed toward its target by rate a step. Two separate tests: a
// speed that overshoots is put back in the same step and stays steady.
inline void EaseToward(double& speed, double target, double rate) {
  if (Gt(speed, target)) speed -= rate;
  if (Lt(speed, target)) speed += rate;
}

// Bit operations on reals: the value is made whole first (floor) and the
// operation works in two's complement; a right shift keeps the sign.
inline int64_t Whole(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18) return INT64_MAX;
  if (v <= -9.2e18) return INT64_MIN;
  // A value within rounding of a whole number counts as that number.
  const double r = std::round(v);
  return static_cast<int64_t>(std::fabs(v - r) <= kRealEpsilon ? r : std::floor(v));
}
inline double BitAnd(double a, double b) { return double(Whole(a) & Whole(b)); }
inline double BitOr(double a, double b) { return double(Whole(a) | Whole(b)); }
inline double BitXor(double a, double b) { return double(Whole(a) ^ Whole(b)); }
inline double BitNot(double a) { return double(~Whole(a)); }
inline double ShiftLeft(double a, int n) {
  return double(static_cast<int64_t>(static_cast<uint64_t>(Whole(a)) << n));
}
inline double ShiftRight(double a, int n) { return double(Whole(a) >> n); }

}  // namespace rt
