#include "fx/SkeletonHelper.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(SkeletonHelper, "SkeletonHelper") {
    c.Static("RemoveAllAttachment(graphic)", &SkeletonHelper::RemoveAllAttachment);
    c.Static("RemoveAttachment(graphic, name)", &SkeletonHelper::RemoveAttachment);
}

void SkeletonHelper::RemoveAllAttachment(UiSkeleton& graphic) {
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
