#pragma once
// The kinds of higher folders that state reaches by name (it may not include
// their headers). Reach them only through rt::ByName with these entries; a
// test resolves every entry (pending: not built yet, not even as a stand-in).
#include "runtime/core/kind_lookup.h"

namespace state_seams {

// The hero, whom the ambient sound hears from.
inline constexpr rt::SeamKind Player{"Player"};
// The pause menu and the suspend hold screen that the pause checks open.
inline constexpr rt::SeamKind NEW_PAUSEMENU{"NEW_PAUSEMENU"};
inline constexpr rt::SeamKind PauseMenu{"PauseMenu"};
// While the tally runs a suspend opens no hold screen.
inline constexpr rt::SeamKind LEVEL_COMPLETE_MASTER{"LEVEL_COMPLETE_MASTER"};

// The sources of the ambient loops.
inline constexpr rt::SeamKind Enemy_RollingRock{"Enemy_RollingRock"};
inline constexpr rt::SeamKind Enemy_LIttleRollingRock{"Enemy_LIttleRollingRock"};
inline constexpr rt::SeamKind Enemy_BigBuzzUD{"Enemy_BigBuzzUD"};
inline constexpr rt::SeamKind Enemy_BigBuzzLR{"Enemy_BigBuzzLR"};
inline constexpr rt::SeamKind Enemy_BigBuzzSaw{"Enemy_BigBuzzSaw"};
inline constexpr rt::SeamKind MOVING_PLATFORM_Truck{"MOVING_PLATFORM_Truck"};
inline constexpr rt::SeamKind MOVING_PLATFORM_CableCar{"MOVING_PLATFORM_CableCar"};
inline constexpr rt::SeamKind Enemy_WaspSwarmer{"Enemy_WaspSwarmer"};
inline constexpr rt::SeamKind AudioEmitter_Water{"AudioEmitter_Water"};
inline constexpr rt::SeamKind MOVING_PLATFORM_LiftCog{"MOVING_PLATFORM_LiftCog"};
inline constexpr rt::SeamKind Obj_PlasmaBall{"Obj_PlasmaBall"};
inline constexpr rt::SeamKind LAVA_EMITTER{"LAVA_EMITTER"};
inline constexpr rt::SeamKind FLAME_EMITTER{"FLAME_EMITTER"};
inline constexpr rt::SeamKind WATERFALL_EMITTER{"WATERFALL_EMITTER"};

inline constexpr rt::SeamKind kAll[] = {
    Player,
    NEW_PAUSEMENU,
    PauseMenu,
    LEVEL_COMPLETE_MASTER,
    Enemy_RollingRock,
    Enemy_LIttleRollingRock,
    Enemy_BigBuzzUD,
    Enemy_BigBuzzLR,
    Enemy_BigBuzzSaw,
    MOVING_PLATFORM_Truck,
    MOVING_PLATFORM_CableCar,
    Enemy_WaspSwarmer,
    AudioEmitter_Water,
    MOVING_PLATFORM_LiftCog,
    Obj_PlasmaBall,
    LAVA_EMITTER,
    FLAME_EMITTER,
    WATERFALL_EMITTER,
};

}  // namespace state_seams
