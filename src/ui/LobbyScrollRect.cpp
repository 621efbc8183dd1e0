/*
 * Adapts the general scroll view to the lobby and registers it with the scripts. The drag handlers
 * filter events by pointer and by m_KickBack, leave the moving to ScrollView, and report the start
 * and end of a drag through onDragEvent; the start also goes out as an event of LuaManager.
 * RubberFactor sets how the content gives at each edge. The two Describe methods run as part of
 * the registration and add further names for the same members, along with layout calls.
 */
#include "ui/LobbyScrollRect.h"

#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {
namespace {

using Self = LobbyScrollRect;

// Small but not 0, so the sides still yield a little, whereas the bottom does not yield at all.
constexpr float HORIZONTAL_DRAG_RANGE = 0.01f;

} // namespace

NOX_DESCRIBE(LobbyScrollRect, "LobbyScrollRect") {
    c.About("The lobby's scroll view: it barely gives at its sides, gives at its top and stops hard at its "
            "bottom, and tells the scripts of its drags.");
    c.Field("verticalDragRange", &Self::verticalDragRange)
        .About("How readily the content follows a drag past its top.");
    c.Field("m_KickBack", &Self::m_KickBack)
        .About("While it is true, the start and the moves of a drag are ignored, but not its end.");
    c.Property("onDragEvent", &Self::onDragEvent)
        .About("The function called with \"OnBeginDrag\" or \"OnEndDrag\"; nil for none.");
    c.Method("addDragListener(callback)", &Self::addDragListener)
        .About("Makes callback onDragEvent, in place of the one before: despite its name it adds none "
               "beside it; nil for none.");
    c.Method("LerpToLeft()", &Self::LerpToLeft)
        .About("Puts the content half its width to the left of its anchor, at once.");
    c.Method("OnInitializePotentialDrag(eventData)", &Self::OnInitializePotentialDrag)
        .About("What a press does, with its PointerEvent.");
    c.Method("OnBeginDrag(eventData)", &Self::OnBeginDrag)
        .About("What the start of a drag does, with its PointerEvent.");
    c.Method("OnDrag(eventData)", &Self::OnDrag).About("What a move of a drag does, with its PointerEvent.");
    c.Method("OnEndDrag(eventData)", &Self::OnEndDrag)
        .About("What the end of a drag does, with its PointerEvent.");
    c.Method("OnScroll(eventData)", &Self::OnScroll).About("What the wheel does, with its PointerEvent.");
    Self::DescribeStoredNames(c);
    Self::DescribeLayout(c);
}

/// The lobby's scene files know the scroll view's fields by these names.
void LobbyScrollRect::DescribeStoredNames(ClassBuilder<LobbyScrollRect>& c) {
    // The names in this group reach their member directly, without the call to OnPartsChanged that
    // the viewport and the scrollbars below need.
    c.Property("m_Content", &Self::content).About("The same as content.");
    c.Property("m_Horizontal", &Self::horizontal).About("The same as horizontal.");
    c.Property("m_Vertical", &Self::vertical).About("The same as vertical.");
    c.Property("m_MovementType", &Self::movementType).About("The same as movementType.");
    c.Property("m_Elasticity", &Self::elasticity).About("The same as elasticity.");
    c.Property("m_Inertia", &Self::inertia).About("The same as inertia.");
    c.Property("m_DecelerationRate", &Self::decelerationRate).About("The same as decelerationRate.");
    c.Property("m_ScrollSensitivity", &Self::scrollSensitivity).About("The same as scrollSensitivity.");
    c.Property("m_OnValueChanged", &Self::onValueChanged).About("The same as onValueChanged.");

    const auto part = [&c](const std::string& name, auto find, const std::string& about) {
        using Value = std::remove_pointer_t<decltype(find(std::declval<Self&>()))>;
        // The find function returns a pointer to the value inside a given view, and the property's
        // type is taken from that pointer. One helper can therefore serve handles, visibilities
        // and spacings alike.
        c.Property(
             name, [find](Self& self) { return *find(self); },
             [find](Self& self, Value value) {
                 *find(self) = value;
                 // Called after the new value is stored, so that the view takes notice of the part
                 // it now has.
                 self.OnPartsChanged();
             })
            .About(about);
    };
    part(
        "m_Viewport", [](Self& self) { return &self._viewport; }, "The same as viewport.");
    // Axis 0 is across and 1 is up and down. Axis 1, for example, yields m_VerticalScrollbar,
    // m_VerticalScrollbarVisibility and m_VerticalScrollbarSpacing. The lambdas capture the axis
    // by value, because they are called after the loop is over.
    for (const int axis : {0, 1}) {
        const std::string bar = axis == 0 ? "m_HorizontalScrollbar" : "m_VerticalScrollbar";
        const std::string prefix = axis == 0 ? "horizontal" : "vertical";
        part(
            bar, [axis](Self& self) { return &self.BarOf(axis).scrollbar; },
            "The same as " + prefix + "Scrollbar.");
        part(
            bar + "Visibility", [axis](Self& self) { return &self.BarOf(axis).visibility; },
            "The same as " + prefix + "ScrollbarVisibility.");
        part(
            bar + "Spacing", [axis](Self& self) { return &self.BarOf(axis).spacing; },
            "The same as " + prefix + "ScrollbarSpacing.");
    }
}

/// Its part in a layout, for scripts. It asks nothing of the layout above it.
void LobbyScrollRect::DescribeLayout(ClassBuilder<LobbyScrollRect>& c) {
    for (const char* wish :
         {"minWidth", "preferredWidth", "flexibleWidth", "minHeight", "preferredHeight", "flexibleHeight"})
        c.ReadOnly(wish, [](Self&) { return -1.0f; }).About("Always -1: the view asks nothing of a layout.");
    c.ReadOnly("layoutPriority", [](Self&) { return -1; }).About("Always -1.");
    c.Method("Rebuild(phase)", [](Self& self, int phase) { self.Rebuild(static_cast<LayoutPhase>(phase)); })
        .About("Runs the layout step of that number now: 0 before the layout pass, which does nothing, or 1 "
               "after it, which fits the bounds and the scrollbars to the content.");
    // Arrange takes the same axis numbers as BarOf, so 0 here and 1 below must not be swapped.
    c.Method("SetLayoutHorizontal()", [](Self& self) {
         self.Arrange(0);
     }).About("Lays out the scrollbars across.");
    c.Method("SetLayoutVertical()", [](Self& self) {
         self.Arrange(1);
     }).About("Lays out the scrollbars up and down.");
    for (const char* idle : {"CalculateLayoutInputHorizontal()", "CalculateLayoutInputVertical()",
                             "LayoutComplete()", "GraphicUpdateComplete()"})
        c.Method(idle, [](Self&) {}).About("Does nothing.");
}

void LobbyScrollRect::LerpToLeft() {
    // With a content 800 wide, x becomes -400 while y stays. Without a content nothing happens.
    if (content)
        content->SetAnchoredPosition({-0.5f * content->GetRect().width, content->AnchoredPosition().y});
}

void LobbyScrollRect::OnBeginDrag(PointerEvent& event) {
    if (m_KickBack || !event.IsPrimary() || !IsActive())
        return;
    ScrollView::OnBeginDrag(event);
    // The base may decline the drag. The scripts hear of a start only if this pointer really holds
    // it now.
    if (!Drag().IsHeldBy(event))
        return;
    onDragEvent("OnBeginDrag");
    LuaManager::Instance().Emit("evt_LobbyDrag");
}

// The flag is read at every move, so setting it in the middle of a drag stops the content from
// following, without ending the drag.
void LobbyScrollRect::OnDrag(PointerEvent& event) {
    if (!m_KickBack)
        ScrollView::OnDrag(event);
}

void LobbyScrollRect::OnEndDrag(PointerEvent& event) {
    // Even the end of a drag that `m_KickBack` kept from starting is told, but not that of another pointer.
    const bool isOwn = Drag().IsFreeFor(event);
    // The ownership is read above, before this call, because the base's handling of the end may
    // change who holds the drag. There is no test of m_KickBack, so a script must be ready for
    // "OnEndDrag" without an "OnBeginDrag" before it.
    ScrollView::OnEndDrag(event);
    if (event.IsPrimary() && isOwn)
        onDragEvent("OnEndDrag");
}

float LobbyScrollRect::RubberFactor(int axis, float offset) const {
    // Both sides give alike, whatever the sign of the offset.
    if (axis == 0)
        return HORIZONTAL_DRAG_RANGE;
    // A positive offset means the top, where verticalDragRange applies; any other gets 0, which
    // makes the bottom a hard stop. The size of the offset plays no part.
    return offset > 0 ? verticalDragRange : 0;
}

} // namespace nox
