#pragma once
// A hidden OpenGL window for tests that read back drawn pixels. ctest runs
// them with SDL_VIDEODRIVER=offscreen (Mesa llvmpipe over EGL).
#include <memory>
#include <string>

#include "runtime/video/gl_renderer.h"

namespace testing_support {

class GlWindow {
 public:
  // Starts SDL's video and opens a w x h window whose art comes from the
  // build's data folder (or another); a fatal test failure when there is no
  // GL 3.3 context. With make_current it is also the renderer game code
  // draws on.
  void Open(int w, int h, bool make_current, const std::string& data_dir = VELMORA_DATA_DIR);
  // Takes the renderer back (when it was made current), closes the window
  // and stops SDL's video.
  void Close();

  rt::GlRenderer* get() const { return gl_.get(); }
  rt::GlRenderer* operator->() const { return gl_.get(); }

 private:
  std::unique_ptr<rt::GlRenderer> gl_;
  bool current_ = false;
};

}  // namespace testing_support
