#pragma once
// The title sequence: the maker's logo drops in while the options are read
// and the handheld service signs in, then the main menu opens.
//
// Stand-in until the screen lands: it does what the rest of the game relies
// on (options, sign-in, the front-end tune, the star totals, the room change) and draws only a
// caption.
#include "runtime/core/instance.h"

class TitleScreens : public rt::Kind<TitleScreens> {
 public:
  static constexpr const char* kName = "TitleScreens";
  void Create() override;
  void Step() override;
  void Draw() override;
  void AsyncSocial(const rt::AsyncEvent& e) override;

 private:
  int steps_ = 0;  // counted up at the start of every step
};
