// The sound markers: where the tile bake puts them, what they log, and that
// the ambient loops hear them.
#include "play/sound_markers.h"

#include <gtest/gtest.h>

#include <string>

#include "levelmap/render_fixture.h"
#include "levelmap/tile_buffers.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "state/audio.h"

namespace {

using render_test::RenderTest;

class Listener : public rt::Kind<Listener> {
 public:
  static constexpr const char* kName = "SoundMarkersTest_Listener";
};

class SoundMarkersTest : public RenderTest {
 protected:
  // The marker kinds standing at the top-left corner of cell (r, c).
  std::string MarkersAt(int r, int c) {
    std::string found;
    h_.world().ForAll([&](rt::Instance& i) {
      if (i.x == 32.0 * c && i.y == 32.0 * r) found += (found.empty() ? "" : "+") + i.KindName();
    });
    return found;
  }
  int Markers() {
    return h_.world().Count<LAVA_EMITTER>() + h_.world().Count<FLAME_EMITTER>() +
           h_.world().Count<WATERFALL_EMITTER>();
  }
};

TEST_F(SoundMarkersTest, FrameZeroOfTheBakeMarksLavaFlameAndWaterfallCells) {
  struct Case {
    int type;
    const char* kind;  // empty: no marker
  };
  const Case cases[] = {
      {0, "LAVA_EMITTER"},
      {7, "LAVA_EMITTER"},
      {32, "LAVA_EMITTER"},
      {39, "LAVA_EMITTER"},
      {8, "FLAME_EMITTER"},
      {23, "FLAME_EMITTER"},
      {72, "WATERFALL_EMITTER"},
      {79, "WATERFALL_EMITTER"},
      {24, ""},
      {31, ""},
      {40, ""},
      {47, ""},
      {80, ""},
      {87, ""},
      {88, ""},
      {255, ""},
  };
  int row = 3;
  for (const Case& c : cases) Anim(row++, 5, c.type);

  // Frames other than 0 and the foreground bake place none.
  FillAnimVBs(1);
  FillAnimVBsForeground(0);
  EXPECT_EQ(Markers(), 0);

  FillAnimVBs(0);
  row = 3;
  for (const Case& c : cases) EXPECT_EQ(MarkersAt(row++, 5), c.kind) << "anim type " << c.type;
  EXPECT_EQ(Markers(), 8);
  // Lava cell (row 3, column 5) and the first waterfall cell (row 9).
  EXPECT_TRUE(h_.Logged("LE->160 96"));
  EXPECT_TRUE(h_.Logged("FE->160 224"));
  EXPECT_TRUE(h_.Logged("WF->160 288"));
  for (const std::string& line : h_.Log()) EXPECT_NE(line.rfind("kinds:", 0), 0u) << line;

  // A rebuild marks the same cells again.
  FillAnimVBs(0);
  EXPECT_EQ(Markers(), 16);
  EXPECT_EQ(MarkersAt(9, 5), "WATERFALL_EMITTER+WATERFALL_EMITTER");
}

TEST_F(SoundMarkersTest, MarkersAreInvisibleCellBoxesThatTheAmbientLoopsHear) {
  ASSERT_TRUE(rt::Audio().OpenLoopback());
  rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
  h_.clock().Advance(1000000);
  Anim(10, 10, 75);  // a waterfall cell: x 320 to 352
  Anim(10, 200, 2);  // lava: x 6400 to 6432
  FillAnimVBs(0);
  const size_t lines = h_.Log().size();
  auto* water = h_.world().Create<AudioEmitter_Water>(3200, 320);
  EXPECT_EQ(h_.Log().size(), lines);  // the water marker writes nothing

  const WATERFALL_EMITTER* fall = h_.world().First<WATERFALL_EMITTER>();
  ASSERT_NE(fall, nullptr);
  const rt::Box b = fall->GetBox();
  EXPECT_EQ(rt::Gap(b, rt::MakeAabb(352, 320, 360, 352)), 0);  // touches its cell's right edge
  EXPECT_NEAR(rt::Gap(b, rt::MakeAabb(362, 320, 370, 352)), 10, 1e-9);
  EXPECT_FALSE(fall->visible);
  EXPECT_FALSE(water->visible);

  // A listener whose box starts 525 px right of the waterfall cell: half gain
  // (300 to 750); the lava far to the right is out of reach.
  Listener* ear = h_.world().Create<Listener>(352 + 525, 320);
  ear->SetBox({0, 0, 32, 32});
  ProcessAudioPositional(*ear);
  EXPECT_NEAR(rt::Audio().Gain(G().WaterfallChannel), 0.5, 1e-9);
  EXPECT_EQ(rt::Audio().Gain(G().LavaChannel), 0);
  ear->x = 6432 + 100;
  h_.clock().Advance(100000);
  ProcessAudioPositional(*ear);
  EXPECT_NEAR(rt::Audio().Gain(G().LavaChannel), 1, 1e-9);
  ear->x = 3200 - 32 - 500;
  h_.clock().Advance(100000);
  ProcessAudioPositional(*ear);
  EXPECT_NEAR(rt::Audio().Gain(G().WaterChannel), 0.5, 1e-9);
  rt::Audio().Close();
}

}  // namespace
