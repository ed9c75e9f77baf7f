/*
 * Works out an instance's collision box, draws its sprite and holds the table of kinds that
 * instances refer to by id. Destroy and SetBox only leave a mark, a flag or a raised version,
 * which World reads later to remove the instance or compute its box again. Kinds enter the table
 * through Add, and a kind's collision list is filled in when it is first asked for.
 */
#include "runtime/core/instance.h"

#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/video/renderer.h"

namespace rt {

void Instance::DrawSelf() {
  if (sprite_index == kNoSprite) return;
  GetRenderer().DrawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                           image_blend, image_alpha);
}

void Instance::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Raises the flag that makes RunStep call RemoveDestroyed; the phases still hold pointers to
  // this instance, so it is not deleted here.
  if (world_) world_->any_destroyed_ = true;
}

const std::string& Instance::KindName() const {
  static const std::string none = "<no kind>";
  if (kind_ == kNoKind) return none;
  return KindRegistry::Get().Info(kind_).name;
}

void Instance::SetBox(const MaskRect& rect, Vec2 origin) {
  own_box_ = OwnBox{rect, origin};
  ++own_box_version_;
}

Box Instance::GetBox() const {
  if (own_box_) {
    return MakeBox(own_box_->rect, own_box_->origin, {x, y}, image_xscale, image_yscale,
                   box_turns ? image_angle : 0);
  }
  const SpriteId mask = mask_index != kNoSprite ? mask_index : sprite_index;
  const SpriteInfo* info = Sprites().Get(mask);
  if (!info) return MakeAabb(x, y, x, y);
  return MakeBox(info->mask, {double(info->xorigin), double(info->yorigin)}, {x, y}, image_xscale,
                 image_yscale, box_turns ? image_angle : 0);
}

KindRegistry& KindRegistry::Get() {
  static KindRegistry r;
  return r;
}

KindId KindRegistry::Add(KindInfo info) {
  const auto id = static_cast<KindId>(kinds_.size());
  // A repeated name keeps its first id in by_name_, but the later kind still gets an id of its
  // own.
  if (!by_name_.emplace(info.name, id).second)
    LogWarning("kinds: the name " + info.name + " is registered twice");
  kinds_.push_back(std::move(info));
  return id;
}

KindId KindRegistry::Find(std::string_view name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? kNoKind : it->second;
}

const std::vector<CollisionDecl>& KindRegistry::Collisions(KindId id) {
  KindInfo& k = kinds_[static_cast<size_t>(id)];
  if (!k.collisions_built) {
    k.collisions_built = true;
    std::vector<CollisionDecl> decls;
    if (k.declare) k.declare(decls);  // may add partner kinds
    k.collisions = std::move(decls);
  }
  return k.collisions;
}

}  // namespace rt
