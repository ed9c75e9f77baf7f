#pragma once
// Kinds reached by name. Code names a kind as a type wherever it may include
// the kind's header (W().First<Player>(), With(&X::OnBall)); a lower folder
// that needs a kind of a higher one, which it must not include, reaches it
// by name through this one lookup, with the name taken from the folder's
// seam table (src/<folder>/seam_kinds.h), which a test resolves.
//
// A name that no kind holds answers "none" (no id, no instance, count 0,
// creation skipped) and logs one line, once per name and run.
#include <string_view>

#include "runtime/core/instance.h"

namespace rt {

class World;

// A name of a seam table: a kind of a higher folder. A pending name is one
// whose kind has not been built yet (not even as a stand-in): reaching it
// does nothing and logs that it is not built yet.
struct SeamKind {
  const char* name;
  bool pending = false;
};
inline constexpr bool kPending = true;

class NamedKind {
 public:
  explicit NamedKind(std::string_view name);
  explicit NamedKind(const SeamKind& kind);

  KindId Id() const { return id_; }
  bool Known() const { return id_ != kNoKind; }
  // Queries on the current world's active instances.
  bool Exists() const;
  int Count() const;
  Instance* First() const;
  // Makes an instance (its Create runs at once); null when the name is unknown.
  Instance* Create(double x, double y) const;

 private:
  KindId id_;
};

inline NamedKind ByName(std::string_view name) { return NamedKind(name); }
inline NamedKind ByName(const SeamKind& kind) { return NamedKind(kind); }

// ByName looked up once a run, for a kind that is asked for every step: the
// step then goes by the id. Every kind registers before the first step.
template <const SeamKind& K>
const NamedKind& ByNameOnce() {
  static const NamedKind kind(K);
  return kind;
}

// Forgets which unknown names were logged (tests start from a clean log).
void ResetKindLookupLog();

}  // namespace rt
