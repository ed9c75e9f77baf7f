#pragma once
// The collapsing and sneaky bridges and the timed platforms: still platforms
// that carry the hero only part of the time, through the platforms' carry
// check with a solidity test of their own.
#include "play/platforms.h"

// --- bridges: fall away once landed on, come back after a fixed time ---------

struct BridgeRecord {
  double Touched = 0;       // 0 at rest; 1 on the first landing, then one more every step
  double RenderOrigin = 0;  // y at which the falling bridge is drawn
  double Grav = 0;          // falling speed of the drawn bridge
};

// What tells the four bridges apart.
struct BridgeRow {
  double ReturnAt;  // the count at which the bridge is back
  bool Sneaky;      // no warning sparkles, drawn as a plain lift
};

// Counts below this the bridge still holds.
inline constexpr double kBridgeFallsAt = 50;

void BridgeSetup(rt::Instance& self, BridgeRecord& b);
void BridgeStep(rt::Instance& self, BridgeRecord& b, const BridgeRow& row);
void BridgeDraw(const rt::Instance& self, const BridgeRecord& b, const BridgeRow& row);
// The first landing starts the count.
void BridgeLanded(const rt::Instance& self, BridgeRecord& b);

template <typename T>
class CollapsingBridge : public MovingPlatform<T>, public BridgeRecord {
 public:
  static constexpr double kScale = 2;
  void Create() override {
    MovingPlatform<T>::Create();
    BridgeSetup(*this, *this);
  }
  void Step() override { BridgeStep(*this, *this, T::kRow); }
  void Draw() override { BridgeDraw(*this, *this, T::kRow); }
  bool Solid() const { return Touched < kBridgeFallsAt; }
  void Carried(Player&) { BridgeLanded(*this, *this); }
};

class MOVING_PLATFORM_CollapseBridge : public CollapsingBridge<MOVING_PLATFORM_CollapseBridge> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_CollapseBridge";
  static constexpr BridgeRow kRow{800, false};
};
class MOVING_PLATFORM_CollapseBridge_Short
    : public CollapsingBridge<MOVING_PLATFORM_CollapseBridge_Short> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_CollapseBridge_Short";
  static constexpr BridgeRow kRow{400, false};
};
// The sneaky pair's return times are the other way round from their names.
class MOVING_PLATFORM_SneakyBridge : public CollapsingBridge<MOVING_PLATFORM_SneakyBridge> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_SneakyBridge";
  static constexpr BridgeRow kRow{400, true};
};
class MOVING_PLATFORM_SneakyBridge_Short
    : public CollapsingBridge<MOVING_PLATFORM_SneakyBridge_Short> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_SneakyBridge_Short";
  static constexpr BridgeRow kRow{800, true};
};

// --- timed platforms: a fixed 400-step cycle of solid, fading and gone -------

// Counts below this the platform holds.
inline constexpr double kTimedSolidUntil = 150;

void TimedSetup(rt::Instance& self, double& frame_count, double phase);
void TimedStep(const rt::Instance& self, double& frame_count);
void TimedDraw(const rt::Instance& self, double frame_count);

template <typename T>
class TimedPlatform : public MovingPlatform<T> {
 public:
  static constexpr double kScale = 2;
  void Create() override {
    MovingPlatform<T>::Create();
    TimedSetup(*this, FrameCount, T::kPhase);
  }
  void Step() override { TimedStep(*this, FrameCount); }
  void Draw() override { TimedDraw(*this, FrameCount); }
  bool Solid() const { return FrameCount < kTimedSolidUntil; }

  double FrameCount = 0;  // place in the cycle, 0 to 399
};

class MOVING_PLATFORM_PartialPlatform_0 : public TimedPlatform<MOVING_PLATFORM_PartialPlatform_0> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_PartialPlatform_0";
  static constexpr double kPhase = 0;
};
class MOVING_PLATFORM_PartialPlatform_1 : public TimedPlatform<MOVING_PLATFORM_PartialPlatform_1> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_PartialPlatform_1";
  static constexpr double kPhase = 100;
};
class MOVING_PLATFORM_PartialPlatform_2 : public TimedPlatform<MOVING_PLATFORM_PartialPlatform_2> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_PartialPlatform_2";
  static constexpr double kPhase = 200;
};
class MOVING_PLATFORM_PartialPlatform_3 : public TimedPlatform<MOVING_PLATFORM_PartialPlatform_3> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_PartialPlatform_3";
  static constexpr double kPhase = 300;
};
