#pragma once
// Instances and object kinds. An object kind is a class deriving from
// rt::Kind<T>; its events are virtual operations, its collisions an ordered
// list of (partner kind, handler) declared in a static Collisions().
#include <cstdint>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/geom/box.h"
#include "runtime/video/sprite.h"

namespace rt {

using InstanceId = int64_t;
inline constexpr InstanceId kNoInstance = -4;
using KindId = int32_t;
inline constexpr KindId kNoKind = -1;

class World;

// An answer of a service or dialog, delivered as an event in a later step.
struct AsyncEvent {
  nlohmann::json map;
};

class Instance {
 public:
  Instance() = default;
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // Events. Create runs at once when the instance is made.
  virtual void Create() {}
  virtual void Step() {}
  virtual void Draw() { DrawSelf(); }
  virtual void PostDraw() {}
  virtual void AsyncDialog(const AsyncEvent&) {}
  virtual void AsyncStore(const AsyncEvent&) {}
  virtual void AsyncSocial(const AsyncEvent&) {}

  // Draws the instance's sprite with its own image fields.
  void DrawSelf();
  // Marks the instance: it leaves every query, collision and draw at once and
  // is removed at the end of the step.
  void Destroy();

  bool Destroyed() const { return destroyed_; }
  bool Active() const { return active_ && !destroyed_; }
  KindId Kind() const { return kind_; }
  const std::string& KindName() const;

  // The collision box at the current position, scale and angle: the mask
  // sprite's rectangle (the own sprite unless mask_index is set), or the box
  // the kind declared with SetBox.
  Box GetBox() const;
  void SetBox(const MaskRect& rect, Vec2 origin = {});
  void ClearBox() {
    own_box_.reset();
    ++own_box_version_;
  }

  // Built-in fields.
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  double xstart = 0, ystart = 0;
  SpriteId sprite_index = kNoSprite;
  double image_index = 0;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  uint32_t image_blend = 0xFFFFFF;
  double image_alpha = 1;
  SpriteId mask_index = kNoSprite;
  // The box turns with image_angle; a round kind whose picture spins clears
  // this so its box stays upright.
  bool box_turns = true;
  double depth = 0;
  bool visible = true;
  InstanceId id = kNoInstance;

 protected:
  KindId kind_ = kNoKind;

 private:
  friend class World;
  World* world_ = nullptr;
  bool destroyed_ = false;
  bool active_ = true;
  bool has_post_draw_ = true;  // false when the kind keeps the empty PostDraw
  struct OwnBox {
    MaskRect rect;
    Vec2 origin;
  };
  std::optional<OwnBox> own_box_;
  uint32_t own_box_version_ = 0;  // grows with every SetBox or ClearBox

  // The collision phase's record of the box: computed once a step, again only
  // when a field it is made from changes. Kept small, as the phase reads it
  // for every partner it meets; the corners of a turned box are made again
  // when an exact test needs them.
  struct BoxMemo {
    double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;  // what it was made from
    SpriteId sprite = kNoSprite, mask = kNoSprite;
    uint32_t own_version = 0;
    uint32_t version = 0;  // grows whenever the bounds change
    int64_t step = -1;
    Bounds bounds;
    uint64_t handled = 0;  // the last pass (instance and declaration) that ran a handler on it
    uint64_t seen = 0;     // the last broad-phase query that returned it
  };
  BoxMemo memo_;
};

// One collision declaration: the partner kind and the handler.
struct CollisionDecl {
  KindId partner;
  std::function<void(Instance& self, Instance& other)> handler;
};

template <typename T>
class CollisionList {
 public:
  template <typename Partner>
  void With(void (T::*handler)(Partner&));
  std::vector<CollisionDecl> decls;
};

struct KindInfo {
  std::string name;
  std::function<Instance*()> factory;  // null when the kind cannot be made by name
  std::function<void(std::vector<CollisionDecl>&)> declare;
  std::vector<CollisionDecl> collisions;
  bool collisions_built = false;
  bool has_post_draw = true;  // the kind (or a base) has a PostDraw of its own
};

// Every kind the program knows, by id and by name. Code names kinds as types
// (KindOf<T>()); a lower folder that must reach a higher folder's kind by name
// goes through rt::ByName (runtime/core/kind_lookup.h), not through Find.
class KindRegistry {
 public:
  static KindRegistry& Get();
  KindId Add(KindInfo info);
  // The first kind registered under the name; kNoKind when there is none.
  KindId Find(std::string_view name) const;
  const KindInfo& Info(KindId id) const { return kinds_[static_cast<size_t>(id)]; }
  // The kind's collision list, built on first use (after every kind has an id).
  const std::vector<CollisionDecl>& Collisions(KindId id);
  size_t Size() const { return kinds_.size(); }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::deque<KindInfo> kinds_;  // a deque: references stay valid as kinds are added
  std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> by_name_;
};

template <typename T>
KindId KindOf();

// Base of every object kind: gives the instance its kind id.
template <typename T>
class Kind : public Instance {
 public:
  Kind() { kind_ = KindOf<T>(); }
};

template <typename T>
KindId KindOf() {
  static const KindId id = [] {
    KindInfo info;
    info.name = T::kName;
    info.has_post_draw = !std::is_same_v<decltype(&T::PostDraw), void (Instance::*)()>;
    if constexpr (std::is_default_constructible_v<T>) info.factory = [] { return new T(); };
    if constexpr (requires(CollisionList<T> & c) { T::Collisions(c); }) {
      info.declare = [](std::vector<CollisionDecl>& out) {
        CollisionList<T> list;
        T::Collisions(list);
        out = std::move(list.decls);
      };
    }
    return KindRegistry::Get().Add(std::move(info));
  }();
  return id;
}

template <typename T>
template <typename Partner>
void CollisionList<T>::With(void (T::*handler)(Partner&)) {
  decls.push_back(CollisionDecl{KindOf<Partner>(), [handler](Instance& self, Instance& other) {
                                  (static_cast<T&>(self).*handler)(static_cast<Partner&>(other));
                                }});
}

}  // namespace rt

// Registers a kind by name at start-up, so level tables can create it.
#define RT_REGISTER_KIND(T) \
  [[maybe_unused]] static const ::rt::KindId rt_kind_registration_##T = ::rt::KindOf<T>()
