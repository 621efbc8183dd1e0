/*
 * Adds a callback at the end of a drag to the ordinary scroll view, and describes two scroll views
 * to the scripts.
 */
#include "ui/ScrollRects.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(UiScrollRectExtend, "UiScrollRectExtend") {
    c.About("A scroll view that tells when a drag ends.");
    c.Property("dargEnd", &UiScrollRectExtend::dargEnd)
        .About("The function called, with no arguments, at the end of each drag; nil for none.");
    c.Method("AddDragEnd(cb)", &UiScrollRectExtend::AddDragEnd)
        .About(
            "Makes cb the function called, with no arguments, at the end of each drag, in place of the one "
            "before: despite its name it adds none beside it; nil for none.");
}

NOX_DESCRIBE(RankScrollRect, "RankScrollRect") {
    c.About("A plain scroll view, under the name that the ranking screens give it.");
}

void UiScrollRectExtend::OnEndDrag(PointerEvent& event) {
    // Not at the end of another pointer's drag over the one that moves the content.
    const bool isOwn = Drag().IsFreeFor(event);
    // The hold is asked before this call, which ends the drag and may change the answer. dargEnd
    // comes after it, so the function called finds the base's work done.
    ScrollView::OnEndDrag(event);
    if (isOwn)
        dargEnd();
}

} // namespace nox
