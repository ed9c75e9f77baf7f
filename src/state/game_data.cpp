#include "state/game_data.h"

#include "game_fonts.h"
#include "runtime/video/fonts.h"
#include "sprite_ids.h"

namespace {

// Indexed by the slot constants of game_data.h. The painter makes the
// overlay, panel and pattern images; the others are replaced per level or
// screen.
constexpr rt::ImageSlotDef kGameImages[] = {
    {"TilesetImage", ""},
    {"BackdropImage", ""},
    {"AnimSheetImage", ""},
    {"LoadingImage", ""},
    {"PackBackdropImage", "__XJMENU.png"},  // the main set's map and character backdrops
    {"PackBackgroundImage", "area1b.png"},
    {"DarkenOverlayImage", "images/darken_overlay.png"},
    {"PanelImage", "images/panel.png"},
    {"TallyPatternImage", "images/tally_pattern.png"},
};
static_assert(std::size(kGameImages) == TallyPatternImage + 1);

}  // namespace

void RegisterGameData() {
  RegisterGameSprites();
  rt::InstallFonts(kGameFonts);
  rt::Images().InstallAtFront(kGameImages);
}
