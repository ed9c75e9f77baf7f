#pragma once
// Named fields that the placement tables set on the kinds they create. A kind
// that the tables name registers each such field next to its own code:
//
//   LEVEL_FIELD(Enemy_Mouse, WalkSpeed);
//
// so the loader can set fields by name without including every kind.
#include <string>
#include <string_view>

#include "runtime/core/instance.h"

struct FieldRef {
  double* num = nullptr;
  std::string* str = nullptr;
  explicit operator bool() const { return num || str; }
};

inline FieldRef MakeFieldRef(double& v) { return FieldRef{&v, nullptr}; }
inline FieldRef MakeFieldRef(std::string& v) { return FieldRef{nullptr, &v}; }

using FieldAccessor = FieldRef (*)(rt::Instance&);

// Records a field of a kind; returns true so it can seed a static.
bool RegisterLevelField(std::string_view kind, std::string_view field, FieldAccessor access);

// The named field of an instance: a registered field of its kind, or one of
// the built-in fields (x, y, image_xscale, image_yscale, image_angle,
// image_index, depth); empty when the kind has no such field.
FieldRef FindLevelField(rt::Instance& inst, std::string_view field);
// The same, answered by kind name only (for checks that no instance is needed).
bool LevelFieldKnown(std::string_view kind, std::string_view field);

#define LEVEL_FIELD(T, F)                                                        \
  [[maybe_unused]] static const bool level_field_##T##_##F = RegisterLevelField( \
      T::kName, #F, [](::rt::Instance& i) { return MakeFieldRef(static_cast<T&>(i).F); })
