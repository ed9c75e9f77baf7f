// The recording backend, the batching rule, sprite ids, image slots and the
// font table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "harness/harness.h"
#include "runtime/log.h"
#include "runtime/video/atlas.h"
#include "runtime/video/fonts.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/recording_renderer.h"
#include "sprite_ids.h"
#include "state/game_data.h"

namespace {

TEST(VideoRecording, CommandsAndArgumentsAreKeptInOrder) {
  testing_support::Harness h;
  rt::RecordingRenderer& r = h.renderer();
  r.BeginFrame(rt::View{10, 20, 640, 360, 1280, 720});
  r.DrawSprite(spr::Spr_HourGlass, 3, 100, 50, -1, 2, 45, 0x0000FF, 0.5);
  r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawText("font1", 5, 6, "A#B", rt::kWhite, 1, 2, rt::HAlign::Centre, rt::VAlign::Bottom);
  r.DrawImageStretched(BackdropImage, 0, 0, 640, 360, rt::kWhite, 1);
  r.SetColourWriteMask(true, false, true, false);
  r.DrawRoundRect(1, 2, 3, 4, 5, 0x00FF00, 0.7, false);
  r.EndFrame();

  const auto& c = r.Commands();
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].op, "sprite");
  EXPECT_EQ(c[0].args,
            (std::vector<double>{double(spr::Spr_HourGlass), 3, 100, 50, -1, 2, 45, 255, 0.5}));
  EXPECT_EQ(c[1].op, "blend");
  EXPECT_EQ(c[1].args[0], double(static_cast<int>(rt::BlendMode::Additive)));
  EXPECT_EQ(c[2].text, "font1|A#B");
  EXPECT_EQ(c[3].op, "image_stretched");
  EXPECT_EQ(c[3].args[0], double(BackdropImage));
  EXPECT_EQ(c[4].args, (std::vector<double>{1, 0, 1, 0}));
  EXPECT_EQ(c[5].op, "round_rect");
  EXPECT_EQ(r.LastView().x, 10);
  EXPECT_EQ(r.CurrentBlend(), rt::BlendMode::Additive);

  // Window requests are kept for the backend and recorded.
  r.SetFullScreen(true);
  r.SetWindowSize(1280, 720);
  r.SetCursorVisible(false);
  r.SetAppSurfaceEnabled(false);
  EXPECT_TRUE(r.Window().full_screen);
  EXPECT_FALSE(r.Window().cursor_visible);
  EXPECT_EQ(r.Window().width, 1280);
  EXPECT_EQ(r.Commands().back().op, "app_surface");
}

TEST(VideoRecording, BatchingMergesSameStateAndSplitsOnChanges) {
  testing_support::Harness h;
  rt::RecordingRenderer& r = h.renderer();
  r.BeginFrame({});
  for (int i = 0; i < 50; ++i) r.DrawSprite(spr::Spr_HudCoin, i, i, 0, 1, 1, 0, rt::kWhite, 1);
  EXPECT_EQ(r.DrawCalls(), 1);
  // Setting the state it already has splits nothing, nor does a change that
  // is undone before the next draw.
  r.SetBlendMode(rt::BlendMode::Normal);
  r.SetAlphaBlend(false);
  r.SetAlphaBlend(true);
  r.DrawSprite(spr::Spr_HudCoin, 0, 0, 0, 1, 1, 0, rt::kWhite, 1);
  EXPECT_EQ(r.DrawCalls(), 1);
  // Normal and additive draws share a batch; subtractive ones do not.
  r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawSprite(spr::Spr_HudCoin, 0, 0, 0, 1, 1, 0, rt::kWhite, 1);
  EXPECT_EQ(r.DrawCalls(), 1);
  r.SetBlendMode(rt::BlendMode::Subtractive);
  r.DrawSprite(spr::Spr_HudCoin, 0, 0, 0, 1, 1, 0, rt::kWhite, 1);
  r.DrawSprite(spr::Spr_HudCoin, 1, 0, 0, 1, 1, 0, rt::kWhite, 1);
  EXPECT_EQ(r.DrawCalls(), 2);
  // Another texture splits; primitives share the white texture.
  r.DrawImage(PanelImage, 0, 0, rt::kWhite, 1);
  r.DrawRect(0, 0, 1, 1, rt::kBlack, 1, false);
  r.DrawLine(0, 0, 5, 5, 1, rt::kBlack, 1);
  EXPECT_EQ(r.DrawCalls(), 4);
  r.SetAlphaTest(true, 0.5);
  r.DrawRect(0, 0, 1, 1, rt::kBlack, 1, false);
  r.SetAlphaBlend(false);
  r.DrawRect(0, 0, 1, 1, rt::kBlack, 1, false);
  EXPECT_EQ(r.DrawCalls(), 6);
  r.BeginFrame({});
  EXPECT_EQ(r.DrawCalls(), 0);
  // Shapes and text share the first atlas page with its sprites.
  r.DrawSprite(spr::Spr_HudCoin, 0, 0, 0, 1, 1, 0, rt::kWhite, 1);
  r.DrawRect(0, 0, 1, 1, rt::kBlack, 1, true);
  r.DrawText("DebugFont", 0, 0, "label", rt::kWhite, 1, 1, rt::HAlign::Left, rt::VAlign::Top);
  r.DrawCircle(5, 5, 3, rt::kWhite, 1, false);
  EXPECT_EQ(r.DrawCalls(), 1);
}

TEST(VideoRecording, VertexBuffersFillFreezeSubmitAndDelete) {
  testing_support::Harness h;
  rt::RecordingRenderer& r = h.renderer();
  const rt::VertexBufferId vb = r.CreateVertexBuffer();
  r.BeginVertexBuffer(vb);
  for (int i = 0; i < 6; ++i) r.AppendVertex(vb, rt::MakeVertex(i, i, rt::kWhite, 1, 0, 0));
  r.EndVertexBuffer(vb);
  r.FreezeVertexBuffer(vb);
  r.AppendVertex(vb, rt::Vertex{});  // frozen: ignored
  EXPECT_EQ(r.VertexCount(vb), 6u);
  r.BeginFrame({});
  // Frozen buffers with one image and state go out together, apart from the
  // streamed draws of the same image.
  r.SubmitVertexBuffer(vb, TilesetImage);
  r.SubmitVertexBuffer(vb, TilesetImage);
  EXPECT_EQ(r.DrawCalls(), 1);
  r.DrawImage(TilesetImage, 0, 0, rt::kWhite, 1);
  r.SubmitVertexBuffer(vb, TilesetImage);
  EXPECT_EQ(r.DrawCalls(), 3);
  r.SubmitVertexBuffer(vb, BackdropImage);
  EXPECT_EQ(r.DrawCalls(), 4);
  // An unfrozen buffer is a call of its own.
  const rt::VertexBufferId open = r.CreateVertexBuffer();
  r.BeginVertexBuffer(open);
  for (int i = 0; i < 3; ++i) r.AppendVertex(open, rt::Vertex{});
  r.SubmitVertexBuffer(open, BackdropImage);
  EXPECT_EQ(r.DrawCalls(), 5);
  r.BeginFrame({});
  r.SubmitVertexBuffer(vb, TilesetImage);
  r.SubmitVertexBuffer(vb, TilesetImage);
  r.DeleteVertexBuffer(vb);
  EXPECT_FALSE(r.VertexBufferExists(vb));
  EXPECT_EQ(r.VertexCount(vb), 0u);
  const rt::VertexBufferId vb2 = r.CreateVertexBuffer();
  EXPECT_NE(vb2, vb);                       // ids are not reused
  r.SubmitVertexBuffer(vb, BackdropImage);  // a deleted buffer draws nothing
  EXPECT_EQ(r.DrawCalls(), 1);
}

TEST(VideoSprites, GeneratedTableMatchesTheIds) {
  testing_support::Harness h;
  const rt::SpriteInfo* hg = rt::Sprites().Get(spr::Spr_HourGlass);
  ASSERT_NE(hg, nullptr);
  EXPECT_EQ(hg->name, "Spr_HourGlass");
  EXPECT_EQ(hg->frames, 8);
  EXPECT_EQ(hg->width, 32);
  EXPECT_EQ(hg->mask.right, 26);  // exclusive
  EXPECT_EQ(rt::Sprites().Find("WIBWIB"), spr::WIBWIB);
  // Registering again changes nothing.
  const size_t n = rt::Sprites().Size();
  RegisterGameSprites();
  EXPECT_EQ(rt::Sprites().Size(), n);
}

TEST(VideoSprites, EveryFrameIsInTheAtlasAndFramesWrap) {
  testing_support::Harness h;
  rt::SpriteAtlas atlas;
  ASSERT_TRUE(atlas.Load(std::string(VELMORA_DATA_DIR) + "/sprites"));
  for (rt::SpriteId id = 0; id < kGameSpriteCount; ++id) {
    const rt::SpriteInfo* s = rt::Sprites().Get(id);
    for (int f = 0; f < s->frames; ++f) {
      const rt::AtlasFrame* a = atlas.Frame(id, f);
      ASSERT_NE(a, nullptr) << s->name;
      EXPECT_EQ(a->w, s->width);
      EXPECT_EQ(a->h, s->height);
    }
  }
  // 8 frames: 9 is frame 1, -1 is frame 7.
  EXPECT_EQ(atlas.Frame(spr::Spr_HourGlass, 9), atlas.Frame(spr::Spr_HourGlass, 1));
  EXPECT_EQ(atlas.Frame(spr::Spr_HourGlass, -1), atlas.Frame(spr::Spr_HourGlass, 7));
  EXPECT_EQ(atlas.Frame(spr::Spr_HourGlass, 2.7), atlas.Frame(spr::Spr_HourGlass, 2));
  // Indices no integer can hold still give a frame.
  for (double bad : {1e300, -1e300, HUGE_VAL, -HUGE_VAL, std::nan("")})
    EXPECT_LT(rt::WrapFrame(bad, 8), 8) << bad;
  EXPECT_EQ(rt::WrapFrame(8e15 + 3, 8), 3);
}

// A hand-edited atlas: entries of the wrong type are skipped, not thrown on,
// and a page name that leaves the sprite folder is never opened.
TEST(VideoSprites, AtlasWithBadEntriesLoadsWhatIsSound) {
  testing_support::Harness h;
  rt::SpriteTable saved = rt::Sprites();
  rt::Sprites().Clear();
  auto add = [](std::string_view name) {
    rt::SpriteInfo info;
    info.name = name;
    return rt::Sprites().Add(info);
  };
  const rt::SpriteId good = add("Good"), text = add("Text"), escaped = add("Escaped");
  h.WriteDataFile("sprites/atlas.json", R"({"page_width": "wide", "page_height": 64,
    "pages": ["page0.png", "../../outside.png"],
    "sprites": {"Good": [[0, 1, 2, 3, 4], ["0", 1, 2, 3, 4]],
                "Text": [["a", "b", "c", "d", "e"]],
                "Escaped": [[1, 0, 0, 8, 8]]}})");
  rt::SpriteAtlas atlas;
  ASSERT_TRUE(atlas.Load(h.data_dir() + "/sprites"));
  EXPECT_EQ(atlas.PageWidth(), 0);
  EXPECT_EQ(atlas.PageHeight(), 64);
  ASSERT_EQ(atlas.PageCount(), 2);
  EXPECT_EQ(atlas.PageFile(0), h.data_dir() + "/sprites/page0.png");
  EXPECT_EQ(atlas.PageFile(1), "");
  const rt::AtlasFrame* f = atlas.Frame(good, 1);  // one frame survives: 1 wraps to 0
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->x, 1);
  EXPECT_EQ(f->h, 4);
  EXPECT_EQ(atlas.Frame(text, 0), nullptr);
  EXPECT_EQ(atlas.Frame(escaped, 0), nullptr);
  EXPECT_TRUE(h.Logged("files: file name leaving its folder refused: ../../outside.png"));
  rt::Sprites() = saved;
}

// Frames that animate must differ: compare each frame with the next.
TEST(VideoSprites, AnimatedSpritesChangeFromFrameToFrame) {
  testing_support::Harness h;
  rt::SpriteAtlas atlas;
  ASSERT_TRUE(atlas.Load(std::string(VELMORA_DATA_DIR) + "/sprites"));
  std::vector<std::vector<uint8_t>> pages(static_cast<size_t>(atlas.PageCount()));
  for (int p = 0; p < atlas.PageCount(); ++p) {
    int w = 0, hh = 0;
    ASSERT_TRUE(rt::LoadPng(atlas.PageFile(p), w, hh, pages[size_t(p)]));
    ASSERT_EQ(w, atlas.PageWidth());
  }
  auto pixels = [&](const rt::AtlasFrame* f) {
    std::vector<uint8_t> out;
    const auto& page = pages[size_t(f->page)];
    for (int y = 0; y < f->h; ++y) {
      const size_t row = (size_t(f->y + y) * size_t(atlas.PageWidth()) + size_t(f->x)) * 4;
      out.insert(out.end(), page.begin() + long(row), page.begin() + long(row) + f->w * 4);
    }
    return out;
  };
  for (rt::SpriteId id = 0; id < kGameSpriteCount; ++id) {
    const rt::SpriteInfo* s = rt::Sprites().Get(id);
    const auto first = pixels(atlas.Frame(id, 0));
    int opaque = 0;
    for (size_t i = 3; i < first.size(); i += 4) opaque += first[i] > 0 ? 1 : 0;
    EXPECT_GT(opaque, 0) << s->name << " frame 0 is empty";
    for (int f = 0; f + 1 < s->frames; ++f)
      EXPECT_NE(pixels(atlas.Frame(id, f)), pixels(atlas.Frame(id, f + 1)))
          << s->name << " frames " << f << " and " << f + 1 << " are the same";
  }
}

TEST(VideoImages, ReplacingFromAMissingOrBrokenPngKeepsTheOldImage) {
  testing_support::Harness h;
  std::vector<uint8_t> red{255, 0, 0, 255, 255, 0, 0, 255};
  ASSERT_TRUE(rt::SavePng(h.data_dir() + "/two.png", 2, 1, red));
  ASSERT_TRUE(rt::Images().ReplaceFromPng(BackdropImage, "two.png"));
  EXPECT_EQ(rt::Images().Get(BackdropImage)->width, 2);
  const uint64_t v = rt::Images().Get(BackdropImage)->version;

  h.WriteDataFile("broken.png", "not a png at all");
  for (const char* name : {"missing.png", "broken.png", "../escape.png"}) {
    rt::LogCaptureClear();
    EXPECT_FALSE(rt::Images().ReplaceFromPng(BackdropImage, name));
    EXPECT_EQ(rt::Images().Get(BackdropImage)->width, 2);
    EXPECT_EQ(rt::Images().Get(BackdropImage)->version, v);
    EXPECT_TRUE(h.Logged(std::string("video: cannot load image ") + name +
                         " into BackdropImage; keeping the old image"));
  }
  // A named slot can be added and found again.
  const rt::ImageSlot s = rt::Images().FindOrAdd("ExtraImage");
  EXPECT_EQ(rt::Images().Find("ExtraImage"), s);
  EXPECT_EQ(rt::Images().Find("TilesetImage"), TilesetImage);
}

// Once a backend holds a slot's pixels the CPU copy can go; the next backend
// that needs them gets them again from the file. Pixels set directly stay.
TEST(VideoImages, ReleasedPixelsAreReadAgainFromTheirFile) {
  testing_support::Harness h;
  const std::vector<uint8_t> red{255, 0, 0, 255, 255, 0, 0, 255};
  ASSERT_TRUE(rt::SavePng(h.data_dir() + "/two.png", 2, 1, red));
  ASSERT_TRUE(rt::Images().ReplaceFromPng(BackdropImage, "two.png"));
  const uint64_t v = rt::Images().Get(BackdropImage)->version;
  rt::Images().ReleasePixels(BackdropImage);
  EXPECT_TRUE(rt::Images().Get(BackdropImage)->rgba.empty());
  EXPECT_EQ(rt::Images().Get(BackdropImage)->width, 2);
  ASSERT_NE(rt::Images().Pixels(BackdropImage), nullptr);
  EXPECT_EQ(*rt::Images().Pixels(BackdropImage), red);
  EXPECT_EQ(rt::Images().Get(BackdropImage)->version, v);  // the same picture

  ASSERT_TRUE(rt::Images().SetPixels(PanelImage, 2, 1, red));
  rt::Images().ReleasePixels(PanelImage);
  EXPECT_EQ(rt::Images().Get(PanelImage)->rgba, red);
}

// The game's slots go to the front in table order; a slot of the same name
// keeps its pixels, and slots added earlier move behind them.
TEST(VideoImages, GameSlotsGoToTheFrontByName) {
  testing_support::Harness h;
  rt::ImageSlots slots;
  slots.FindOrAdd("Early");
  ASSERT_TRUE(slots.SetPixels(slots.FindOrAdd("Second"), 2, 1, std::vector<uint8_t>(8, 255)));
  constexpr rt::ImageSlotDef kTable[] = {{"First", ""}, {"Second", "second.png"}};
  slots.InstallAtFront(kTable);
  EXPECT_EQ(slots.Find("First"), 0);
  EXPECT_EQ(slots.Find("Second"), 1);
  EXPECT_EQ(slots.Find("Early"), 2);
  EXPECT_EQ(slots.Get(1)->width, 2);
  EXPECT_TRUE(
      h.Logged("video: 1 image slots were added before the game's slots and moved behind them"));
  slots.InstallAtFront(kTable);  // already there: nothing moves
  EXPECT_EQ(slots.Size(), 3u);
  EXPECT_EQ(slots.Find("Early"), 2);
}

TEST(VideoFonts, EveryFontNameOfTheGameIsInTheTableAndItsFileIsBuilt) {
  RegisterGameData();
  for (const char* name : {"CrapHighscoreFont", "RUCrapHighScoreFont", "Font_Ingame", "DebugFont",
                           "font1", "BaseFont0", "BaseFont1", "BaseFont2", "Korean_font1", "Korean",
                           "Korean_MapScreenFont", "RUFont1"}) {
    const rt::FontInfo* f = rt::FindFont(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(std::filesystem::exists(std::string(VELMORA_DATA_DIR) + "/" + std::string(f->file)))
        << f->file;
  }
  EXPECT_EQ(rt::FindFont("NoSuchFont"), nullptr);
}

}  // namespace
