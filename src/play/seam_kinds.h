#pragma once
// The kinds of higher folders that play reaches by name (it may not include
// their headers). Reach them only through rt::ByName with these entries; a
// test resolves every entry (pending: not built yet, not even as a stand-in).
#include "runtime/core/kind_lookup.h"

namespace play_seams {

// The rock a popped rock balloon lets loose.
inline constexpr rt::SeamKind Enemy_RollingRock{"Enemy_RollingRock"};

inline constexpr rt::SeamKind kAll[] = {
    Enemy_RollingRock,
};

}  // namespace play_seams
