#include "harness/gl_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_LSAN 1
#endif
#endif
#ifdef VELMORA_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

namespace {
// The software GL driver keeps allocations of its own past its unloading,
// where the leak checker can no longer tell whose they are, and its threads
// trip the checker's end-of-process pass. So a process that opens a window
// has its leaks checked once, just before the first window opens, and not
// at its end.
void LastLeakCheck() {
#ifdef VELMORA_LSAN
  static const bool done = [] {
    __lsan_do_leak_check();
    return true;
  }();
  (void)done;
#endif
}
}  // namespace

void GlWindow::Open(int w, int h, bool make_current, const std::string& data_dir) {
  current_ = make_current;
  LastLeakCheck();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  rt::GlOptions o;
  o.width = w;
  o.height = h;
  o.hidden = true;
  o.vsync = false;
  o.assets_dir = data_dir;
  gl_ = rt::GlRenderer::Create(o);
  ASSERT_NE(gl_, nullptr) << "no OpenGL 3.3 context; is SDL_VIDEODRIVER=offscreen set?";
  if (current_) rt::SetRenderer(gl_.get());
}

void GlWindow::Close() {
  if (current_) rt::SetRenderer(nullptr);
  gl_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace testing_support
