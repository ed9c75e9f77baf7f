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
// where the leak checker can no longer tell whose they are: what is
// allocated while a window is open is not checked for leaks.
void LeakChecksOff() {
#ifdef VELMORA_LSAN
  __lsan_disable();
#endif
}
void LeakChecksOn() {
#ifdef VELMORA_LSAN
  __lsan_enable();
#endif
}
}  // namespace

void GlWindow::Open(int w, int h, bool make_current, const std::string& data_dir) {
  current_ = make_current;
  LeakChecksOff();
  open_ = true;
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
  if (open_) LeakChecksOn();
  open_ = false;
}

}  // namespace testing_support
