#pragma once
// The kinds of higher folders that levelmap reaches by name (it may not
// include their headers). Reach them only through rt::ByName with these
// entries; a test resolves every entry (pending: not built yet, not even as a
// stand-in). The kinds the level load places are named by the placement
// tables (placement_tables.h), which have a resolve test of their own.
#include "runtime/core/kind_lookup.h"

namespace levelmap_seams {

// The hero: placed in the level room, moved to the start cell, followed by
// the camera.
inline constexpr rt::SeamKind Player{"Player"};
// Made at the end of the level load.
inline constexpr rt::SeamKind Message_GetGoing{"Message_GetGoing"};
inline constexpr rt::SeamKind GIANTENDGAMEMOLLUSK{"GIANTENDGAMEMOLLUSK"};
inline constexpr rt::SeamKind Obj_Football{"Obj_Football"};
// While the suspend hold screen is up the controller and the tile animator
// stand still.
inline constexpr rt::SeamKind PauseMenu{"PauseMenu"};
// The ambient sound markers that the tile bake puts on animated cells.
inline constexpr rt::SeamKind LAVA_EMITTER{"LAVA_EMITTER"};
inline constexpr rt::SeamKind FLAME_EMITTER{"FLAME_EMITTER"};
inline constexpr rt::SeamKind WATERFALL_EMITTER{"WATERFALL_EMITTER"};

inline constexpr rt::SeamKind kAll[] = {
    Player,    Message_GetGoing, GIANTENDGAMEMOLLUSK, Obj_Football,
    PauseMenu, LAVA_EMITTER,     FLAME_EMITTER,       WATERFALL_EMITTER,
};

}  // namespace levelmap_seams
