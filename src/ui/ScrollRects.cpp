#include "ui/ScrollRects.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(UiScrollRectExtend, "UiScrollRectExtend") {
    c.Property("dargEnd", &UiScrollRectExtend::dargEnd);
    c.Method("AddDragEnd(cb)", &UiScrollRectExtend::AddDragEnd);
}

NOX_DESCRIBE(RankScrollRect, "RankScrollRect") {}

void UiScrollRectExtend::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    dargEnd();
}

} // namespace nox
