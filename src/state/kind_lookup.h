#pragma once
// Queries on kinds known only by name (kinds of higher subsystems that this
// one must not include).
#include <string_view>

#include "runtime/core/world.h"

// True when an active instance of the named kind exists; false for a kind
// that is not registered.
bool KindExists(std::string_view name);
int KindCount(std::string_view name);
