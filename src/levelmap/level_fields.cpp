/*
 * Keeps a table from kind name and field name to an accessor that yields a pointer into a given
 * instance. Static initializers fill it through registration; lookups by instance or by kind name
 * read it. Built-in names are answered first, hiding a registered field of the same name.
 */
#include "levelmap/level_fields.h"

#include <map>

namespace {

using FieldMap =
    std::map<std::string, std::map<std::string, FieldAccessor, std::less<>>, std::less<>>;

// Built on first call, because registrations in other files' static initializers may run before
// this file's own.
FieldMap& Fields() {
  static FieldMap fields;
  return fields;
}

// Must match BuiltIn: a name only listed here would count as known yet give an empty reference.
constexpr std::string_view kBuiltIn[] = {
    "x", "y", "image_xscale", "image_yscale", "image_angle", "image_index", "depth"};

bool IsBuiltIn(std::string_view field) {
  for (auto b : kBuiltIn)
    if (b == field) return true;
  return false;
}

FieldRef BuiltIn(rt::Instance& i, std::string_view f) {
  if (f == "x") return MakeFieldRef(i.x);
  if (f == "y") return MakeFieldRef(i.y);
  if (f == "image_xscale") return MakeFieldRef(i.image_xscale);
  if (f == "image_yscale") return MakeFieldRef(i.image_yscale);
  if (f == "image_angle") return MakeFieldRef(i.image_angle);
  if (f == "image_index") return MakeFieldRef(i.image_index);
  if (f == "depth") return MakeFieldRef(i.depth);
  return {};
}

}  // namespace

bool RegisterLevelField(std::string_view kind, std::string_view field, FieldAccessor access) {
  // Registering the same pair again replaces the earlier accessor.
  Fields()[std::string(kind)][std::string(field)] = access;
  return true;
}

FieldRef FindLevelField(rt::Instance& inst, std::string_view field) {
  if (IsBuiltIn(field)) return BuiltIn(inst, field);
  const auto kind = Fields().find(inst.KindName());
  if (kind == Fields().end()) return {};
  const auto it = kind->second.find(field);
  if (it == kind->second.end()) return {};
  return it->second(inst);
}

bool LevelFieldKnown(std::string_view kind, std::string_view field) {
  if (IsBuiltIn(field)) return true;
  const auto k = Fields().find(kind);
  return k != Fields().end() && k->second.find(field) != k->second.end();
}
