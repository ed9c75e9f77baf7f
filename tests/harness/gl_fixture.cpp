#include "harness/gl_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace testing_support {

void GlWindow::Open(int w, int h, bool make_current) {
  current_ = make_current;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  rt::GlOptions o;
  o.width = w;
  o.height = h;
  o.hidden = true;
  o.vsync = false;
  o.assets_dir = VELMORA_DATA_DIR;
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
