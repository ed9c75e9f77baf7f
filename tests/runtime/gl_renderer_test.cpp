// The GL backend on a real (headless) context: pixels of drawn frames.
// ctest runs these with SDL_VIDEODRIVER=offscreen (Mesa llvmpipe over EGL).
#include "runtime/video/gl_renderer.h"

#include <gtest/gtest.h>

#include <array>

#include "harness/gl_fixture.h"
#include "harness/harness.h"
#include "runtime/video/image_slots.h"
#include "sprite_ids.h"
#include "state/game_data.h"

namespace {

constexpr int kSize = 128;

struct Rgb {
  int r, g, b;
};

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override { gl_.Open(kSize, kSize, /*make_current=*/false); }
  void TearDown() override { gl_.Close(); }

  void Begin(rt::View v = {0, 0, kSize, kSize, kSize, kSize}) { gl_->BeginFrame(v); }
  void End() {
    gl_->EndFrame();
    int w = 0, h = 0;
    ASSERT_TRUE(gl_->ReadPixels(pixels_, w, h));
    ASSERT_EQ(w, kSize);
    ASSERT_EQ(h, kSize);
  }
  Rgb At(int x, int y) const {
    const uint8_t* p = &pixels_[(size_t(y) * kSize + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  int Lit(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb c = At(x, y);
        n += (c.r + c.g + c.b > 200) ? 1 : 0;
      }
    return n;
  }
  // Rows that hold a lit pixel.
  int LitRows() const {
    int n = 0;
    for (int y = 0; y < kSize; ++y) n += Lit(0, y, kSize, y + 1) > 0 ? 1 : 0;
    return n;
  }

  testing_support::Harness h_;
  testing_support::GlWindow gl_;
  std::vector<uint8_t> pixels_;
};

#define EXPECT_RGB(c, R, G, B, tol)       \
  do {                                    \
    const Rgb c_ = (c);                   \
    EXPECT_NEAR(c_.r, R, tol) << "red";   \
    EXPECT_NEAR(c_.g, G, tol) << "green"; \
    EXPECT_NEAR(c_.b, B, tol) << "blue";  \
  } while (0)

TEST_F(GlTest, SpriteLandsWithScaleAngleTintAndAlpha) {
  Begin();
  // A 16x16 white square, origin top-left, scaled 2x1 and tinted red.
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 20, 20, 2, 1, 0, rt::MakeColour(255, 0, 0), 1);
  // Turned 90 degrees counterclockwise: it now extends up from (64, 100).
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 64, 100, 2, 1, 90, rt::MakeColour(0, 255, 0), 1);
  // Mirrored: it extends to the left of (120, 110), at half alpha in blue.
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 120, 110, -1, 1, 0, rt::MakeColour(0, 0, 255), 0.5);
  End();
  EXPECT_RGB(At(22, 22), 255, 0, 0, 2);
  EXPECT_RGB(At(50, 34), 255, 0, 0, 2);
  EXPECT_RGB(At(54, 22), 0, 0, 0, 2);    // past 2x16 across
  EXPECT_RGB(At(22, 38), 0, 0, 0, 2);    // past 16 down
  EXPECT_RGB(At(70, 72), 0, 255, 0, 2);  // 16 across, 32 up
  EXPECT_RGB(At(60, 90), 0, 0, 0, 2);
  EXPECT_RGB(At(70, 104), 0, 0, 0, 2);
  EXPECT_RGB(At(110, 115), 0, 0, 128, 3);
  EXPECT_RGB(At(122, 115), 0, 0, 0, 2);
  EXPECT_EQ(gl_->DrawCalls(), 1);  // one atlas page, one state
}

TEST_F(GlTest, FramesOutsideTheSpriteWrapAndAlphaTestDropsFaintTexels) {
  Begin();
  gl_->DrawSprite(spr::Spr_WhiteBox, -7, 0, 0, 1, 1, 0, rt::kWhite,
                  1);  // one frame: any index shows it
  gl_->SetAlphaTest(true, 0.5);
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 40, 0, 1, 1, 0, rt::kWhite, 0.4);
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 80, 0, 1, 1, 0, rt::kWhite, 0.6);
  End();
  EXPECT_RGB(At(8, 8), 255, 255, 255, 2);
  EXPECT_RGB(At(48, 8), 0, 0, 0, 2);
  EXPECT_RGB(At(88, 8), 153, 153, 153, 3);
}

TEST_F(GlTest, AdditiveSubtractiveAndTheWriteMaskChangePixels) {
  Begin();
  gl_->DrawRect(0, 0, kSize, kSize, rt::MakeColour(128, 128, 128), 1, false);
  gl_->SetBlendMode(rt::BlendMode::Additive);
  gl_->DrawRect(0, 0, 32, 32, rt::MakeColour(64, 0, 0), 1, false);
  gl_->SetBlendMode(rt::BlendMode::Subtractive);
  gl_->DrawRect(32, 0, 64, 32, rt::MakeColour(64, 64, 0), 1, false);
  gl_->DrawRect(64, 0, 96, 32, rt::MakeColour(255, 255, 255), 0.5, false);  // scaled by alpha
  gl_->SetBlendMode(rt::BlendMode::Normal);
  gl_->SetColourWriteMask(false, true, false, true);
  gl_->DrawRect(0, 64, 32, 96, rt::kWhite, 1, false);
  gl_->SetColourWriteMask(true, true, true, true);
  // Blending off: the colour replaces what lies beneath whatever its alpha.
  gl_->SetAlphaBlend(false);
  gl_->DrawRect(64, 64, 96, 96, rt::MakeColour(0, 0, 255), 0.25, false);
  gl_->SetAlphaBlend(true);
  End();
  EXPECT_RGB(At(10, 10), 192, 128, 128, 2);
  EXPECT_RGB(At(40, 10), 64, 64, 128, 2);
  EXPECT_RGB(At(70, 10), 0, 0, 0, 2);
  EXPECT_RGB(At(10, 70), 128, 255, 128, 2);
  EXPECT_RGB(At(70, 70), 0, 0, 255, 2);
  EXPECT_RGB(At(110, 110), 128, 128, 128, 2);
}

TEST_F(GlTest, FrozenVertexBufferDrawsItsQuadsWithUvsAndVertexColours) {
  // A 2x2 image: red, green / blue, white.
  ASSERT_TRUE(rt::Images().SetPixels(
      TilesetImage, 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
  const rt::VertexBufferId vb = gl_->CreateVertexBuffer();
  gl_->BeginVertexBuffer(vb);
  auto quad = [&](double x0, double y0, double x1, double y1, double u0, double v0, double u1,
                  double v1, rt::Colour c) {
    const rt::Vertex a = rt::MakeVertex(x0, y0, c, 1, u0, v0),
                     b = rt::MakeVertex(x1, y0, c, 1, u1, v0),
                     d = rt::MakeVertex(x1, y1, c, 1, u1, v1),
                     e = rt::MakeVertex(x0, y1, c, 1, u0, v1);
    for (const rt::Vertex& v : {a, b, d, a, d, e}) gl_->AppendVertex(vb, v);
  };
  quad(0, 0, 32, 32, 0, 0, 1, 1, rt::kWhite);
  // Only the white texel, tinted cyan by the vertex colour.
  quad(64, 0, 96, 32, 0.75, 0.75, 0.75, 0.75, rt::MakeColour(0, 255, 255));
  gl_->EndVertexBuffer(vb);
  gl_->FreezeVertexBuffer(vb);
  Begin();
  gl_->SubmitVertexBuffer(vb, TilesetImage);
  End();
  EXPECT_RGB(At(8, 8), 255, 0, 0, 2);
  EXPECT_RGB(At(24, 8), 0, 255, 0, 2);
  EXPECT_RGB(At(8, 24), 0, 0, 255, 2);
  EXPECT_RGB(At(24, 24), 255, 255, 255, 2);
  EXPECT_RGB(At(80, 16), 0, 255, 255, 2);
  EXPECT_RGB(At(48, 16), 0, 0, 0, 2);
  EXPECT_EQ(gl_->DrawCalls(), 1);
  gl_->DeleteVertexBuffer(vb);
  Begin();
  gl_->SubmitVertexBuffer(vb, TilesetImage);
  End();
  EXPECT_EQ(gl_->DrawCalls(), 0);
  EXPECT_EQ(Lit(0, 0, kSize, kSize), 0);
}

TEST_F(GlTest, TextRendersLatinCyrillicAndHangul) {
  struct Case {
    const char* font;
    const char* text;
  };
  // The last case asks a Latin font for Hangul: the glyphs come from a font
  // file of the table that has them.
  for (const Case& c :
       {Case{"font1", "Ab"}, Case{"RUFont1", "Жд"}, Case{"Korean", "한글"}, Case{"font1", "한"}}) {
    Begin();
    gl_->DrawText(c.font, 10, 10, c.text, rt::kWhite, 1, 1, rt::HAlign::Left, rt::VAlign::Top);
    End();
    EXPECT_GT(Lit(0, 0, kSize, kSize), 40) << c.font << " " << c.text;
  }
  // '#' breaks the line: two lines light more rows than one.
  Begin();
  gl_->DrawText("font1", 64, 64, "H", rt::kWhite, 1, 1, rt::HAlign::Centre, rt::VAlign::Middle);
  End();
  const int one = LitRows();
  EXPECT_GT(Lit(54, 54, 74, 74), 20);  // centred on the point
  Begin();
  gl_->DrawText("font1", 64, 64, "H#H", rt::kWhite, 1, 1, rt::HAlign::Centre, rt::VAlign::Middle);
  End();
  EXPECT_GT(LitRows(), one * 3 / 2);
  // Right alignment ends the text at x.
  Begin();
  gl_->DrawText("font1", 60, 10, "HH", rt::kWhite, 1, 1, rt::HAlign::Right, rt::VAlign::Top);
  End();
  EXPECT_GT(Lit(30, 0, 62, kSize), 40);
  EXPECT_EQ(Lit(62, 0, kSize, kSize), 0);
}

TEST_F(GlTest, ReplacingASlotFromPngShowsItAndAMissingPngKeepsTheOldOne) {
  auto solid = [](int r, int g, int b) {
    std::vector<uint8_t> px;
    for (int i = 0; i < 16; ++i) px.insert(px.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 255});
    return px;
  };
  ASSERT_TRUE(rt::SavePng(h_.data_dir() + "/green.png", 4, 4, solid(0, 255, 0)));
  ASSERT_TRUE(rt::SavePng(h_.data_dir() + "/blue.png", 4, 4, solid(0, 0, 255)));
  ASSERT_TRUE(rt::Images().ReplaceFromPng(BackdropImage, "green.png"));
  Begin();
  gl_->DrawImageStretched(BackdropImage, 0, 0, kSize, kSize, rt::kWhite, 1);
  End();
  EXPECT_RGB(At(64, 64), 0, 255, 0, 2);

  EXPECT_FALSE(rt::Images().ReplaceFromPng(BackdropImage, "no_such.png"));
  EXPECT_TRUE(
      h_.Logged("video: cannot load image no_such.png into BackdropImage; keeping the old image"));
  Begin();
  gl_->DrawImageStretched(BackdropImage, 0, 0, kSize, kSize, rt::kWhite, 1);
  End();
  EXPECT_RGB(At(64, 64), 0, 255, 0, 2);

  ASSERT_TRUE(rt::Images().ReplaceFromPng(BackdropImage, "blue.png"));
  Begin();
  gl_->DrawImageStretched(BackdropImage, 0, 0, kSize, kSize, rt::kWhite, 1);
  End();
  EXPECT_RGB(At(64, 64), 0, 0, 255, 2);
}

TEST_F(GlTest, SpritePartsTiledImagesAndImmediateTriangles) {
  // A 2x2 image tiled with an offset: one copy's top-left corner at (1, 0),
  // each texel 1 px.
  ASSERT_TRUE(rt::Images().SetPixels(
      AnimSheetImage, 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
  Begin(rt::View{0, 0, 32, 32, kSize, kSize});  // 4 window px per room px
  gl_->DrawImageTiled(AnimSheetImage, 1, 0, rt::kWhite, 1);
  End();
  EXPECT_RGB(At(2, 2), 0, 255, 0, 1);    // room (0, 0) is texel (1, 0) of the copy at x -1
  EXPECT_RGB(At(6, 2), 255, 0, 0, 1);    // room (1, 0): texel (0, 0)
  EXPECT_RGB(At(6, 6), 0, 0, 255, 1);    // room (1, 1): texel (0, 1)
  EXPECT_RGB(At(122, 2), 0, 255, 0, 1);  // room (30, 0) repeats room (0, 0)

  Begin();
  // Pixels 4..12 of the 16x16 box at (10, 10), doubled: 10..26.
  gl_->DrawSpritePart(spr::Spr_WhiteBox, 0, 4, 4, 8, 8, 10, 10, 2, 2, rt::kWhite, 1);
  // A two-triangle black overlay at half opacity over a white field.
  gl_->DrawRect(64, 64, 128, 128, rt::kWhite, 1, false);
  const rt::Vertex q[6] = {
      rt::MakeVertex(64, 64, rt::kBlack, 0.5),   rt::MakeVertex(128, 64, rt::kBlack, 0.5),
      rt::MakeVertex(128, 128, rt::kBlack, 0.5), rt::MakeVertex(64, 64, rt::kBlack, 0.5),
      rt::MakeVertex(128, 128, rt::kBlack, 0.5), rt::MakeVertex(64, 128, rt::kBlack, 0.5)};
  gl_->DrawTriangles(q, 6, rt::kNoImage);
  End();
  EXPECT_RGB(At(11, 11), 255, 255, 255, 1);
  EXPECT_RGB(At(25, 25), 255, 255, 255, 1);
  EXPECT_RGB(At(27, 20), 0, 0, 0, 1);
  EXPECT_RGB(At(9, 20), 0, 0, 0, 1);
  EXPECT_RGB(At(100, 100), 128, 128, 128, 2);
}

TEST_F(GlTest, FilteringNearestOrLinear) {
  ASSERT_TRUE(rt::Images().SetPixels(PanelImage, 2, 1, {0, 0, 0, 255, 255, 255, 255, 255}));
  for (bool linear : {false, true}) {
    Begin();
    gl_->SetFiltering(linear);
    gl_->DrawImageStretched(PanelImage, 0, 0, kSize, kSize, rt::kWhite, 1);
    gl_->SetFiltering(false);
    End();
    const int mid = At(56, 64).r;  // just left of the texel boundary
    if (linear) {
      EXPECT_GT(mid, 60);
      EXPECT_LT(mid, 200);
    } else {
      EXPECT_EQ(mid, 0);
    }
  }
}

TEST_F(GlTest, ViewIsFittedIntoTheWindowKeepingItsShape) {
  // A 2:1 view in a square window: bars above and below.
  Begin(rt::View{100, 50, 200, 100, 200, 100});
  gl_->DrawRect(100, 50, 300, 150, rt::kWhite, 1, false);
  gl_->DrawRect(100, 50, 110, 60, rt::MakeColour(255, 0, 0), 1, false);
  End();
  EXPECT_RGB(At(64, 10), 0, 0, 0, 1);   // bar
  EXPECT_RGB(At(64, 120), 0, 0, 0, 1);  // bar
  EXPECT_RGB(At(64, 64), 255, 255, 255, 1);
  EXPECT_RGB(At(2, 34), 255, 0, 0, 1);       // room (100, 50) is the port's top-left
  EXPECT_RGB(At(10, 34), 255, 255, 255, 1);  // 10 room px are 6.4 window px
  const rt::PortRect p = rt::FitPort(200, 100, kSize, kSize);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 32);
  EXPECT_EQ(p.w, 128);
  EXPECT_EQ(p.h, 64);
}

TEST_F(GlTest, SurfacesAreDrawnLikeImagesTheRightWayUp) {
  const rt::SurfaceId s = gl_->CreateSurface(32, 32);
  ASSERT_NE(s, rt::kNoSurface);
  Begin();
  gl_->SetTarget(s);
  gl_->ClearTarget(rt::MakeColour(255, 0, 0), 1);
  gl_->DrawRect(0, 0, 32, 16, rt::MakeColour(0, 255, 0), 1, false);  // top half
  gl_->ResetTarget();
  gl_->DrawSurface(s, 0, 0, 64, 64, rt::kWhite, 1);
  End();
  EXPECT_RGB(At(10, 10), 0, 255, 0, 1);
  EXPECT_RGB(At(10, 50), 255, 0, 0, 1);
  EXPECT_RGB(At(80, 80), 0, 0, 0, 1);
  gl_->FreeSurface(s);
  EXPECT_FALSE(gl_->SurfaceExists(s));
}

TEST_F(GlTest, TheFrameSurfaceShowsTheFrame) {
  gl_->SetAppSurfaceEnabled(true);
  Begin();
  gl_->DrawRect(0, 0, 64, 64, rt::MakeColour(0, 0, 255), 1, false);
  End();
  EXPECT_RGB(At(10, 10), 0, 0, 255, 1);
  EXPECT_RGB(At(100, 100), 0, 0, 0, 1);
  gl_->SetAppSurfaceEnabled(false);
}

TEST_F(GlTest, TheFrameSurfaceCanBeShownByTheGameInWindowPixels) {
  gl_->SetAppSurfaceEnabled(true);
  gl_->SetAppSurfaceShown(false);
  Begin({0, 0, 256, 256, kSize, kSize});  // the view is twice the window
  gl_->DrawRect(0, 0, 128, 128, rt::MakeColour(0, 0, 255), 1, false);
  ASSERT_NE(gl_->AppSurface(), rt::kNoSurface);
  gl_->DrawSurfaceOnWindow(gl_->AppSurface(), 50, 0, kSize, kSize);
  gl_->DrawRect(0, 0, 256, 256, rt::MakeColour(255, 0, 0), 1, false);  // after: not shown
  End();
  EXPECT_RGB(At(10, 10), 0, 0, 0, 1);  // left of the shown surface
  EXPECT_RGB(At(60, 10), 0, 0, 255, 1);
  EXPECT_RGB(At(110, 60), 0, 0, 255, 1);
  EXPECT_RGB(At(120, 70), 0, 0, 0, 1);  // below the quarter the rectangle filled
  gl_->SetAppSurfaceShown(true);
  gl_->SetAppSurfaceEnabled(false);
  EXPECT_EQ(gl_->AppSurface(), rt::kNoSurface);
}

TEST_F(GlTest, BatchingMergesSameStateAndSplitsOnChanges) {
  Begin();
  // One sprite throughout: the atlas spreads the game's sprites over several
  // pages, and a change of page is a change of texture.
  for (int i = 0; i < 100; ++i) gl_->DrawSprite(spr::Spr_WhiteBox, 0, i, 0, 1, 1, 0, rt::kWhite, 1);
  gl_->SetBlendMode(rt::BlendMode::Normal);    // no change
  gl_->SetBlendMode(rt::BlendMode::Additive);  // changed and back before a draw: no change
  gl_->SetBlendMode(rt::BlendMode::Normal);
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 0, 0, 1, 1, 0, rt::kWhite, 1);
  gl_->SetBlendMode(rt::BlendMode::Additive);  // shares the batch with normal draws
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 0, 0, 1, 1, 0, rt::kWhite, 1);
  gl_->SetBlendMode(rt::BlendMode::Subtractive);
  gl_->DrawSprite(spr::Spr_WhiteBox, 0, 0, 0, 1, 1, 0, rt::kWhite, 1);
  gl_->SetBlendMode(rt::BlendMode::Normal);
  // Shapes and glyphs sample the sprites' page too.
  gl_->DrawRect(0, 0, 4, 4, rt::kWhite, 1, false);
  gl_->DrawText("DebugFont", 10, 10, "Ab", rt::kWhite, 1, 1, rt::HAlign::Left, rt::VAlign::Top);
  gl_->DrawCircle(30, 30, 5, rt::kWhite, 1, true);
  gl_->DrawImage(PanelImage, 0, 0, rt::kWhite, 1);  // another texture
  // Draws wholly outside the view are left out and split nothing.
  gl_->DrawSprite(spr::Spr_HudCoin, 0, 5000, 0, 1, 1, 0, rt::kWhite, 1);
  gl_->DrawImage(PanelImage, 0, 0, rt::kWhite, 1);
  End();
  // The sprites, the subtractive one, the shapes and text, the image.
  EXPECT_EQ(gl_->DrawCalls(), 4);
}

// Frozen buffers submitted one after another with one image and state go out
// in one call, and a buffer wholly outside the view in none; what is in view
// still lands.
TEST_F(GlTest, FrozenBuffersOfOneImageShareACallAndAreCulledToTheView) {
  ASSERT_TRUE(rt::Images().SetPixels(TilesetImage, 1, 1, {255, 255, 255, 255}));
  auto square = [&](double x, double y, rt::Colour c) {
    const rt::VertexBufferId vb = gl_->CreateVertexBuffer();
    gl_->BeginVertexBuffer(vb);
    const rt::Vertex a = rt::MakeVertex(x, y, c, 1), b = rt::MakeVertex(x + 16, y, c, 1),
                     d = rt::MakeVertex(x + 16, y + 16, c, 1), e = rt::MakeVertex(x, y + 16, c, 1);
    const rt::Vertex quad[6] = {a, b, d, a, d, e};
    gl_->AppendVertices(vb, quad, 6);
    gl_->FreezeVertexBuffer(vb);
    return vb;
  };
  const rt::VertexBufferId red = square(8, 8, rt::MakeColour(255, 0, 0));
  const rt::VertexBufferId far = square(4000, 8, rt::MakeColour(0, 0, 255));
  const rt::VertexBufferId green = square(64, 64, rt::MakeColour(0, 255, 0));
  EXPECT_EQ(gl_->VertexCount(red), 6u);  // kept after the upload dropped the CPU copy
  Begin();
  gl_->SubmitVertexBuffer(red, TilesetImage);
  gl_->SubmitVertexBuffer(far, TilesetImage);
  gl_->SubmitVertexBuffer(green, TilesetImage);
  End();
  EXPECT_EQ(gl_->DrawCalls(), 1);
  EXPECT_RGB(At(16, 16), 255, 0, 0, 2);
  EXPECT_RGB(At(72, 72), 0, 255, 0, 2);
  Begin();
  gl_->SubmitVertexBuffer(far, TilesetImage);
  gl_->SetAlphaBlend(false);
  gl_->SubmitVertexBuffer(red, TilesetImage);
  gl_->SetAlphaBlend(true);
  gl_->SubmitVertexBuffer(green, TilesetImage);
  End();
  EXPECT_EQ(gl_->DrawCalls(), 2);
  // A freed place is taken again by the next buffer without harm.
  gl_->DeleteVertexBuffer(red);
  const rt::VertexBufferId blue = square(8, 8, rt::MakeColour(0, 0, 255));
  Begin();
  gl_->SubmitVertexBuffer(blue, TilesetImage);
  gl_->SubmitVertexBuffer(green, TilesetImage);
  End();
  EXPECT_RGB(At(16, 16), 0, 0, 255, 2);
  EXPECT_RGB(At(72, 72), 0, 255, 0, 2);
}

// With frame drawing off nothing reaches the frame, while the state follows
// the calls; the next drawn frame is whole.
TEST_F(GlTest, FramesThatAreNotDrawnLeaveNothingAndKeepTheState) {
  Begin();
  gl_->DrawRect(0, 0, kSize, kSize, rt::MakeColour(0, 0, 255), 1, false);
  End();
  gl_->SetFrameDrawing(false);
  Begin();
  gl_->SetBlendMode(rt::BlendMode::Additive);
  gl_->DrawRect(0, 0, kSize, kSize, rt::MakeColour(255, 0, 0), 1, false);
  gl_->DrawText("DebugFont", 10, 10, "Ab", rt::kWhite, 1, 1, rt::HAlign::Left, rt::VAlign::Top);
  End();
  EXPECT_EQ(gl_->DrawCalls(), 0);
  EXPECT_RGB(At(64, 64), 0, 0, 255, 2);  // the last drawn frame
  gl_->SetFrameDrawing(true);
  Begin();
  // Additive, as set in the frame that was not drawn.
  gl_->DrawRect(0, 0, kSize, kSize, rt::MakeColour(0, 128, 0), 1, false);
  gl_->DrawRect(0, 0, kSize, kSize, rt::MakeColour(128, 0, 0), 1, false);
  End();
  EXPECT_RGB(At(64, 64), 128, 128, 0, 2);
  EXPECT_EQ(gl_->DrawCalls(), 1);
}

TEST_F(GlTest, ScreenshotWritesThePng) {
  Begin();
  gl_->DrawCircle(64, 64, 30, rt::MakeColour(255, 200, 0), 1, false);
  gl_->DrawRoundRect(10, 10, 50, 30, 6, rt::kWhite, 1, true);
  gl_->DrawLine(0, 127, 127, 0, 3, rt::MakeColour(0, 200, 255), 1);
  End();
  EXPECT_RGB(At(64, 85), 255, 200, 0, 2);
  EXPECT_RGB(At(64, 63), 0, 200, 255, 2);    // the line over the circle
  EXPECT_RGB(At(30, 10), 255, 255, 255, 2);  // the outline's top edge
  EXPECT_RGB(At(30, 20), 0, 0, 0, 2);        // an outline is hollow
  const std::string path = h_.save_dir() + "/shot.png";
  ASSERT_TRUE(gl_->Screenshot(path));
  int w = 0, hh = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(rt::LoadPng(path, w, hh, px));
  EXPECT_EQ(w, kSize);
  EXPECT_EQ(px, pixels_);
}

}  // namespace
