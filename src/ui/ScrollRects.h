#pragma once

#include "engine/canvas/ScrollView.h"

namespace nox {

/// A scroll view that tells when a drag ends.
class UiScrollRectExtend : public ScrollView {
    NOX_CLASS(UiScrollRectExtend, ScrollView);

public:
    Callback<void()> dargEnd;

    void AddDragEnd(Callback<void()> cb) { dargEnd = std::move(cb); }

    void OnEndDrag(PointerEvent& event) override;
};

/// A plain scroll view, under the name that the ranking screens give it.
class RankScrollRect : public ScrollView {
    NOX_CLASS(RankScrollRect, ScrollView);
};

} // namespace nox
