/*
 * Draws the sprites of a skeleton's slots as one mesh, each quad placed by the pose of its bone.
 * Changing the slots marks the mesh dirty at once, while moved bones are found in OnLateUpdate by
 * comparing the present poses with those of the last build. The mesh has a single main texture, so
 * every change of slots goes through SetSlots, which checks that the attachments share one.
 */
#include "engine/motion/UiSkeleton.h"

#include "engine/reflect/ClassBuilder.h"

#include <algorithm>

namespace nox {
namespace {

// Empty slots are passed over; null when no slot shows a sprite.
std::shared_ptr<Texture> FirstTextureOf(const std::vector<SkeletonSlot>& slots) {
    for (const SkeletonSlot& slot : slots) {
        if (slot.attachment)
            return slot.attachment->texture;
    }
    return nullptr;
}

} // namespace

NOX_DESCRIBE(SkeletonSlot, "Engine.SkeletonSlot") {
    c.About("A place on a bone, which shows one sprite or none; copied when it crosses into or out of Lua.");
    c.Constructor("(name, bone, attachment)", [](std::string name, Transform* bone,
                                                 std::shared_ptr<Sprite> attachment) {
         return SkeletonSlot{std::move(name), bone, std::move(attachment)};
     }).About("Makes one.");
    c.Field("name", &SkeletonSlot::name).About("The name that GetAttachment and SetAttachment find it by.");
    c.Field("bone", &SkeletonSlot::bone)
        .About("The transform that it moves with: the skeleton's own, or one below it.");
    c.Field("attachment", &SkeletonSlot::attachment)
        .About("The sprite that it shows, with its pivot at the bone's origin; nil shows nothing.");
}

NOX_DESCRIBE(UiSkeleton, "Engine.UiSkeleton") {
    c.About("A figure of sprites on a canvas: its bones are objects below it, which an Animator or anything "
            "else moves, and its slots are drawn in their order.");
    c.Field("slots", &UiSkeleton::Slots, &UiSkeleton::SetSlots)
        .About("Its slots, in drawing order; all attachments must be of one texture.");
    c.Method("GetAttachment(slotName)", [](const UiSkeleton& self, std::string_view slotName) {
         return self._slots[self.RequireSlot(slotName)].attachment;
     }).About("The sprite in that slot; an unknown slot is an error.");
    c.Method("SetAttachment(slotName, attachment)", [](UiSkeleton& self, std::string_view slotName,
                                                       std::shared_ptr<Sprite> attachment) {
         self.SetAttachment(self.RequireSlot(slotName), std::move(attachment));
     }).About("Shows the sprite in that slot, or nothing for nil; it must be of the texture of the others.");
}

// Checks everything before it assigns, so a throw leaves the old slots and mesh as they were.
void UiSkeleton::SetSlots(std::vector<SkeletonSlot> slots) {
    const std::shared_ptr<Texture> texture = FirstTextureOf(slots);
    for (const SkeletonSlot& slot : slots) {
        if (slot.attachment && slot.attachment->texture != texture)
            throw ArgumentError("the attachments of a skeleton must all be of one texture");
    }
    _slots = std::move(slots);
    MarkMeshDirty();
}

// Names are not checked for duplicates; the first slot of that name wins.
std::optional<size_t> UiSkeleton::FindSlot(std::string_view slotName) const {
    const auto found = std::ranges::find(_slots, slotName, &SkeletonSlot::name);
    return found == _slots.end() ? std::nullopt : std::optional<size_t>(found - _slots.begin());
}

size_t UiSkeleton::RequireSlot(std::string_view slotName) const {
    const std::optional<size_t> slot = FindSlot(slotName);
    if (!slot)
        throw ArgumentError("the skeleton of {} has no slot \"{}\"", GetSceneObject().Path(), slotName);
    return *slot;
}

// Works on a copy, so that SetSlots can refuse it without harm. With two filled slots, neither can
// change to another texture alone; SetSlots must swap both at once. An index out of range throws
// from at().
void UiSkeleton::SetAttachment(size_t slot, std::shared_ptr<Sprite> attachment) {
    std::vector<SkeletonSlot> slots = _slots;
    slots.at(slot).attachment = std::move(attachment);
    SetSlots(std::move(slots));
}

std::shared_ptr<Texture> UiSkeleton::MainTexture() const {
    return FirstTextureOf(_slots);
}

// Climbs from the bone to the skeleton, putting each parent's matrix on the left: a hand below an
// arm gives arm * hand. The skeleton's own matrix stays out, since the mesh is in its space. A
// missing or inactive bone, or one that is not below the skeleton, gives none.
std::optional<Matrix4> UiSkeleton::PoseOf(const SkeletonSlot& slot) const {
    if (!slot.attachment)
        return std::nullopt;
    Matrix4 pose;
    for (const Transform* bone = slot.bone.Get(); bone != &GetTransform(); bone = bone->Parent()) {
        if (!bone || !bone->GetSceneObject().IsActive())
            return std::nullopt;
        pose = bone->LocalToParent() * pose;
    }
    return pose;
}

void UiSkeleton::OnLateUpdate() {
    if (!std::ranges::equal(_slots, _builtPoses, {}, [this](const auto& slot) { return PoseOf(slot); }))
        MarkMeshDirty();
}

void UiSkeleton::OnPopulateMesh(Geometry& mesh) {
    // Takes one entry for each slot, even one that shows nothing. Were those skipped, the lengths
    // would differ and OnLateUpdate would rebuild the mesh in every frame.
    _builtPoses.clear();
    for (const SkeletonSlot& slot : _slots) {
        const std::optional<Matrix4>& pose = _builtPoses.emplace_back(PoseOf(slot));
        if (!pose)
            continue;
        const Sprite& sprite = *slot.attachment;
        const Vector2 size = sprite.rect.Size() * Sprite::USUAL_PIXELS_PER_UNIT / sprite.pixelsPerUnit;
        // Sets the pivot at the origin: a size of 40 by 60 with the pivot (0.5, 0) spans (-20, 0)
        // to (20, 60).
        mesh.AddQuad(Rect::Between(-sprite.pivot * size, (1.0f - sprite.pivot) * size), sprite.UvRect(),
                     ByteColor::From(GetColor()));
        // The last four vertices are the quad just added; those of earlier slots are already
        // posed.
        for (Vertex& vertex : std::span(mesh.vertices).last(4))
            vertex.position = *pose * Vector4(vertex.position, 1);
    }
}

} // namespace nox
