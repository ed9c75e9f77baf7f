// One headless step of a world of 2,000 instances of 10 kinds that collide
// with each other, with realistic overlap. Reports time per step and the
// number of box tests the collision phase made.
#include <benchmark/benchmark.h>

#include <array>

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
  double vx = 0, vy = 0;
  void Create() override {
    this->sprite_index = BenchSprite();
    vx = rt::random_range(-2, 2);
    vy = rt::random_range(-2, 2);
  }
  void Step() override {
    this->x += vx;
    this->y += vy;
    if (this->x < 0 || this->x > 4000) vx = -vx;
    if (this->y < 0 || this->y > 2000) vy = -vy;
  }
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

}  // namespace

BENCHMARK_MAIN();
