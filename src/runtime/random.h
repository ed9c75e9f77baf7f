#pragma once
// The one random generator of the run: seeded from the time in the game and
// fixed in tests.
#include <cstdint>
#include <initializer_list>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // A real drawn evenly from [0, n).
  double Real(double n);
  // A real drawn evenly from [a, b].
  double Range(double a, double b);
  // A whole number from 0 to n inclusive.
  int64_t Whole(int64_t n);
  // A whole number from a to b inclusive.
  int64_t WholeRange(int64_t a, int64_t b);

  template <typename T>
  T Choose(std::initializer_list<T> values) {
    const auto i = static_cast<size_t>(Whole(static_cast<int64_t>(values.size()) - 1));
    return *(values.begin() + i);
  }

 private:
  std::mt19937_64 gen_;
};

Random& Rng();

// The game's names for the generator's draws.
inline double random(double n) { return Rng().Real(n); }
inline double random_range(double a, double b) { return Rng().Range(a, b); }
inline int64_t irandom(int64_t n) { return Rng().Whole(n); }
inline int64_t irandom_range(int64_t a, int64_t b) { return Rng().WholeRange(a, b); }
template <typename T, typename... More>
T choose(T first, More... more) {
  return Rng().Choose<T>({first, static_cast<T>(more)...});
}

}  // namespace rt
