/*
 * Turns a kind's name into an id once, at construction, and passes later queries to the current
 * world by that id. With an unknown name those queries answer false, 0 or null without calling
 * W().
 */
#include "runtime/core/kind_lookup.h"

#include <set>
#include <string>

#include "runtime/core/world.h"
#include "runtime/log.h"

namespace rt {

namespace {

std::set<std::string, std::less<>>& LoggedNames() {
  static std::set<std::string, std::less<>> names;
  return names;
}

KindId Lookup(std::string_view name, bool pending) {
  const KindId id = KindRegistry::Get().Find(name);
  if (id != kNoKind) return id;
  // The insertion succeeds only for a new name. Pending and unknown names share this set, so one
  // logged either way is not logged again.
  if (LoggedNames().emplace(name).second)
    LogAt(pending ? LogLevel::Info : LogLevel::Warning,
          std::string(pending ? "kinds: not built yet: " : "kinds: unknown kind ") +
              std::string(name));
  return kNoKind;
}

}  // namespace

NamedKind::NamedKind(std::string_view name) : id_(Lookup(name, false)) {}
NamedKind::NamedKind(const SeamKind& kind) : id_(Lookup(kind.name, kind.pending)) {}

bool NamedKind::Exists() const { return Known() && W().Exists(id_); }
int NamedKind::Count() const { return Known() ? W().Count(id_) : 0; }
Instance* NamedKind::First() const { return Known() ? W().First(id_) : nullptr; }
Instance* NamedKind::Create(double x, double y) const {
  return Known() ? W().CreateKind(id_, x, y) : nullptr;
}

void ResetKindLookupLog() { LoggedNames().clear(); }

}  // namespace rt
