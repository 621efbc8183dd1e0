/*
 * Takes attachments off a UiSkeleton, from all slots at once or from one found by name, and leaves
 * the slots themselves in place.
 */
#include "fx/SkeletonHelper.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(SkeletonHelper, "SkeletonHelper") {
    c.About("Empties the slots of a skeleton.");
    c.Static("RemoveAllAttachment(graphic)", &SkeletonHelper::RemoveAllAttachment)
        .About("Empties every slot of the UiSkeleton.");
    c.Static("RemoveAttachment(graphic, name)", &SkeletonHelper::RemoveAttachment)
        .About("Empties the slot of that name; nothing happens when there is none.");
}

void SkeletonHelper::RemoveAllAttachment(UiSkeleton& graphic) {
    // Works on a copy and hands it back whole, so the graphic gets one change instead of one for
    // each slot.
    std::vector<SkeletonSlot> slots = graphic.Slots();
    for (SkeletonSlot& slot : slots)
        slot.attachment = nullptr;
    graphic.SetSlots(std::move(slots));
}

void SkeletonHelper::RemoveAttachment(UiSkeleton& graphic, std::string_view name) {
    if (const std::optional<size_t> slot = graphic.FindSlot(name))
        graphic.SetAttachment(*slot, nullptr);
}

} // namespace nox
