#pragma once

#include "engine/canvas/ScrollView.h"

namespace nox {

/// The lobby's scroll view. It barely gives at its sides, gives at its top and stops hard at its bottom, and
/// it tells the scripts of its drags.
class LobbyScrollRect : public ScrollView {
    NOX_CLASS(LobbyScrollRect, ScrollView);

public:
    /// How readily the content follows a drag past its top.
    float verticalDragRange = 0.1f;
    /// With "OnBeginDrag" or "OnEndDrag".
    Callback<void(std::string_view)> onDragEvent;
    /// While it is set, the start and the moves of a drag are ignored, but not its end.
    bool m_KickBack = false;

    void addDragListener(Callback<void(std::string_view)> callback) { onDragEvent = std::move(callback); }
    /// Puts the content half its width to the left of its anchor, at once.
    void LerpToLeft();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    static void DescribeStoredNames(ClassBuilder<LobbyScrollRect>& c);
    static void DescribeLayout(ClassBuilder<LobbyScrollRect>& c);

    float RubberFactor(int axis, float offset) const override;
};

} // namespace nox
