/*
 * Looks each name up in the kind registry first, so the world is asked only about registered
 * kinds.
 */
#include "state/kind_lookup.h"

bool KindExists(std::string_view name) {
  const rt::KindId kind = rt::KindRegistry::Get().Find(name);
  return kind != rt::kNoKind && rt::W().Exists(kind);
}

int KindCount(std::string_view name) {
  const rt::KindId kind = rt::KindRegistry::Get().Find(name);
  return kind == rt::kNoKind ? 0 : rt::W().Count(kind);
}
