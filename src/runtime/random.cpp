/*
 * Draws evenly spread reals and whole numbers from one seeded Mersenne Twister, putting swapped
 * bounds in order.
 */
#include "runtime/random.h"

#include <cmath>

namespace rt {

double Random::Real(double n) {
  // Negated so that NaN returns 0 too.
  if (!(n > 0)) return 0;
  std::uniform_real_distribution<double> d(0.0, n);
  double v = d(gen_);
  return v < n ? v : 0.0;
}

double Random::Range(double a, double b) {
  if (a > b) std::swap(a, b);
  if (a == b) return a;
  // The distribution leaves out its upper end, so the end moves one step up to let b be drawn.
  std::uniform_real_distribution<double> d(a, std::nextafter(b, b + 1));
  double v = d(gen_);
  return v > b ? b : v;
}

int64_t Random::Whole(int64_t n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<int64_t> d(0, n);
  return d(gen_);
}

int64_t Random::WholeRange(int64_t a, int64_t b) {
  if (a > b) std::swap(a, b);
  std::uniform_int_distribution<int64_t> d(a, b);
  return d(gen_);
}

Random& Rng() {
  static Random r(1);
  return r;
}

}  // namespace rt
