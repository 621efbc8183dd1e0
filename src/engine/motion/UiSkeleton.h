#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace nox {

/// A place on a bone, which shows one sprite or none.
struct SkeletonSlot {
    std::string name;
    /// The skeleton's own transform, or one below it.
    Handle<Transform> bone;
    /// Its pivot lies at the bone's origin.
    std::shared_ptr<Sprite> attachment;
};

NOX_DESCRIBED(SkeletonSlot);

/// A figure of sprites on a canvas. Its bones are objects below it, which an `Animator` or anything else
/// moves, and its slots are drawn in their own order, whatever the order of the bones.
class UiSkeleton : public Graphic {
    NOX_CLASS(UiSkeleton, Graphic);

public:
    const std::vector<SkeletonSlot>& Slots() const { return _slots; }
    /// Throws unless all the attachments are of one texture.
    void SetSlots(std::vector<SkeletonSlot> slots);

    std::optional<size_t> FindSlot(std::string_view slotName) const;
    /// Null empties the slot. Throws as `SetSlots` does.
    void SetAttachment(size_t slot, std::shared_ptr<Sprite> attachment);

    std::shared_ptr<Texture> MainTexture() const override;

private:
    void OnLateUpdate() override;
    void OnPopulateMesh(Geometry& mesh) override;

    size_t RequireSlot(std::string_view slotName) const;
    /// From the bone's space to the skeleton's; none when the slot shows nothing.
    std::optional<Matrix4> PoseOf(const SkeletonSlot& slot) const;

    std::vector<SkeletonSlot> _slots;
    /// For each slot, as of the mesh that was built last.
    std::vector<std::optional<Matrix4>> _builtPoses;
};

} // namespace nox
