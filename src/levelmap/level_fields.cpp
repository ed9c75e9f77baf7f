#include "levelmap/level_fields.h"

#include <map>
#include <utility>

namespace {

using FieldMap = std::map<std::pair<std::string, std::string>, FieldAccessor, std::less<>>;

FieldMap& Fields() {
  static FieldMap fields;
  return fields;
}

constexpr std::string_view kBuiltIn[] = {"x",           "y",           "image_xscale", "image_yscale",
                                         "image_angle", "image_index", "depth"};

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
  Fields()[{std::string(kind), std::string(field)}] = access;
  return true;
}

FieldRef FindLevelField(rt::Instance& inst, std::string_view field) {
  if (IsBuiltIn(field)) return BuiltIn(inst, field);
  const auto it = Fields().find(std::pair<std::string, std::string>(inst.KindName(), field));
  if (it == Fields().end()) return {};
  return it->second(inst);
}

bool LevelFieldKnown(std::string_view kind, std::string_view field) {
  if (IsBuiltIn(field)) return true;
  return Fields().count(std::pair<std::string, std::string>(kind, field)) != 0;
}
