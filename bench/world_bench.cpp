// One headless step of a world of instances that collide with each other.
//
// WorldStep2000: 2,000 instances of 10 kinds with realistic overlap (the
// mixed case; target at most 0.25 ms a step).
// WorldStepMovingHandlers: 2,000, 8,000 and 32,000 instances whose handlers
// push both parties apart, at the same density, so the broad phase must take
// in moves as they happen (target: 32,000 at most 12 ms a step; box tests
// per instance stay flat as the count grows).
//
// Both report the box tests and handlers of the collision phase per step.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "harness/harness.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/video/sprite.h"

namespace {

rt::SpriteId BenchSprite() {
  static const rt::SpriteId id = [] {
    rt::SpriteInfo s;
    s.name = "bench_box";
    s.width = s.height = 24;
    s.xorigin = s.yorigin = 12;
    s.mask = {0, 0, 24, 24};
    return rt::Sprites().Add(s);
  }();
  return id;
}

int64_t g_hits = 0;

// What both test kinds do: a wanderer with a random speed that bounces off
// the edges of its area.
struct Wander {
  double vx = 0, vy = 0;
  void Start(rt::Instance& self, double speed) {
    self.sprite_index = BenchSprite();
    vx = rt::random_range(-speed, speed);
    vy = rt::random_range(-speed, speed);
  }
  void Move(rt::Instance& self, double width, double height) {
    self.x += vx;
    self.y += vy;
    if (self.x < 0 || self.x > width) vx = -vx;
    if (self.y < 0 || self.y > height) vy = -vy;
  }
};

// Ten kinds; kind N collides with kinds N+1 and N+2 (mod 10) and wanders.
template <int N>
class Mover : public rt::Kind<Mover<N>> {
 public:
  static constexpr const char* kName = N == 0   ? "BenchMover0"
                                       : N == 1 ? "BenchMover1"
                                       : N == 2 ? "BenchMover2"
                                       : N == 3 ? "BenchMover3"
                                       : N == 4 ? "BenchMover4"
                                       : N == 5 ? "BenchMover5"
                                       : N == 6 ? "BenchMover6"
                                       : N == 7 ? "BenchMover7"
                                       : N == 8 ? "BenchMover8"
                                                : "BenchMover9";
  Wander wander;
  void Create() override { wander.Start(*this, 2); }
  void Step() override { wander.Move(*this, 4000, 2000); }
  void Draw() override {}
  template <typename P>
  void Hit(P&) {
    ++g_hits;
  }
  static void Collisions(rt::CollisionList<Mover<N>>& c) {
    c.template With<Mover<(N + 1) % 10>>(&Mover<N>::template Hit<Mover<(N + 1) % 10>>);
    c.template With<Mover<(N + 2) % 10>>(&Mover<N>::template Hit<Mover<(N + 2) % 10>>);
  }
};

template <int N>
void Spawn(rt::World& w, int count) {
  for (int i = 0; i < count; ++i)
    w.Create<Mover<N>>(rt::random_range(0, 4000), rt::random_range(0, 2000));
}

void BM_WorldStep2000(benchmark::State& state) {
  testing_support::Harness h;
  rt::World& w = h.world();
  [&]<int... N>(std::integer_sequence<int, N...>) { (Spawn<N>(w, 200), ...); }
  (std::make_integer_sequence<int, 10>{});
  int64_t tests = 0;
  for (auto _ : state) {
    w.RunStep();
    tests += w.LastCollisionStats().box_tests;
  }
  state.counters["box_tests_per_step"] =
      benchmark::Counter(double(tests) / double(state.iterations()));
  state.counters["handlers_per_step"] = double(w.LastCollisionStats().handlers);
}
BENCHMARK(BM_WorldStep2000)->Unit(benchmark::kMillisecond);

// Four kinds; kind N collides with kind N+1 (mod 4). Each handler steps both
// parties one pixel apart, so most handlers move their own instance.
template <int N>
class Shover : public rt::Kind<Shover<N>> {
 public:
  static constexpr const char* kName = N == 0   ? "BenchShover0"
                                       : N == 1 ? "BenchShover1"
                                       : N == 2 ? "BenchShover2"
                                                : "BenchShover3";
  static inline double width = 4000, height = 2000;
  Wander wander;
  void Create() override { wander.Start(*this, 1.5); }
  void Step() override { wander.Move(*this, width, height); }
  void Draw() override {}
  void Shove(Shover<(N + 1) % 4>& other) {
    ++g_hits;
    const double dx = this->x < other.x ? -1 : 1, dy = this->y < other.y ? -1 : 1;
    this->x += dx;
    this->y += dy;
    other.x -= dx;
    other.y -= dy;
  }
  static void Collisions(rt::CollisionList<Shover<N>>& c) {
    c.template With<Shover<(N + 1) % 4>>(&Shover<N>::Shove);
  }
};

template <int N>
void SpawnShovers(rt::World& w, int count, double width, double height) {
  Shover<N>::width = width;
  Shover<N>::height = height;
  for (int i = 0; i < count; ++i)
    w.Create<Shover<N>>(rt::random_range(0, width), rt::random_range(0, height));
}

void BM_WorldStepMovingHandlers(benchmark::State& state) {
  testing_support::Harness h;
  rt::World& w = h.world();
  const int total = static_cast<int>(state.range(0));
  // The density of the mixed case: 2,000 in 4,000 x 2,000 pixels.
  const double side = std::sqrt(total / 2000.0);
  const double width = 4000 * side, height = 2000 * side;
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (SpawnShovers<N>(w, total / 4, width, height), ...);
  }
  (std::make_integer_sequence<int, 4>{});
  w.RunStep();  // settle the first overlaps
  int64_t tests = 0, handlers = 0;
  for (auto _ : state) {
    w.RunStep();
    tests += w.LastCollisionStats().box_tests;
    handlers += w.LastCollisionStats().handlers;
  }
  const double steps = double(state.iterations());
  state.counters["box_tests_per_step"] = double(tests) / steps;
  state.counters["box_tests_per_instance"] = double(tests) / steps / total;
  state.counters["handlers_per_step"] = double(handlers) / steps;
}
BENCHMARK(BM_WorldStepMovingHandlers)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
