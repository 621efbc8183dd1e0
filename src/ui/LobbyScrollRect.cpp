#include "ui/LobbyScrollRect.h"

#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"

namespace nox {
namespace {

using Self = LobbyScrollRect;

constexpr float HORIZONTAL_DRAG_RANGE = 0.01f;

} // namespace

NOX_DESCRIBE(LobbyScrollRect, "LobbyScrollRect") {
    c.Field("verticalDragRange", &Self::verticalDragRange);
    c.Field("m_KickBack", &Self::m_KickBack);
    c.Property("onDragEvent", &Self::onDragEvent);
    c.Method("addDragListener(callback)", &Self::addDragListener);
    c.Method("LerpToLeft()", &Self::LerpToLeft);
    c.Method("OnInitializePotentialDrag(eventData)", &Self::OnInitializePotentialDrag);
    c.Method("OnBeginDrag(eventData)", &Self::OnBeginDrag);
    c.Method("OnDrag(eventData)", &Self::OnDrag);
    c.Method("OnEndDrag(eventData)", &Self::OnEndDrag);
    c.Method("OnScroll(eventData)", &Self::OnScroll);
    Self::DescribeStoredNames(c);
    Self::DescribeLayout(c);
}

/// The lobby's scene files know the scroll view's fields by these names.
void LobbyScrollRect::DescribeStoredNames(ClassBuilder<LobbyScrollRect>& c) {
    c.Property("m_Content", &Self::content);
    c.Property("m_Horizontal", &Self::horizontal);
    c.Property("m_Vertical", &Self::vertical);
    c.Property("m_MovementType", &Self::movementType);
    c.Property("m_Elasticity", &Self::elasticity);
    c.Property("m_Inertia", &Self::inertia);
    c.Property("m_DecelerationRate", &Self::decelerationRate);
    c.Property("m_ScrollSensitivity", &Self::scrollSensitivity);
    c.Property("m_OnValueChanged", &Self::onValueChanged);

    const auto part = [&c](const std::string& name, auto find) {
        using Value = std::remove_pointer_t<decltype(find(std::declval<Self&>()))>;
        c.Property(
            name, [find](Self& self) { return *find(self); },
            [find](Self& self, Value value) {
                *find(self) = value;
                self.OnPartsChanged();
            });
    };
    part("m_Viewport", [](Self& self) { return &self._viewport; });
    for (const int axis : {0, 1}) {
        const std::string bar = axis == 0 ? "m_HorizontalScrollbar" : "m_VerticalScrollbar";
        part(bar, [axis](Self& self) { return &self.BarOf(axis).scrollbar; });
        part(bar + "Visibility", [axis](Self& self) { return &self.BarOf(axis).visibility; });
        part(bar + "Spacing", [axis](Self& self) { return &self.BarOf(axis).spacing; });
    }
}

/// Its part in a layout, for scripts. It asks nothing of the layout above it.
void LobbyScrollRect::DescribeLayout(ClassBuilder<LobbyScrollRect>& c) {
    for (const char* wish :
         {"minWidth", "preferredWidth", "flexibleWidth", "minHeight", "preferredHeight", "flexibleHeight"})
        c.ReadOnly(wish, [](Self&) { return -1.0f; });
    c.ReadOnly("layoutPriority", [](Self&) { return -1; });
    c.Method("Rebuild(phase)", [](Self& self, int phase) { self.Rebuild(static_cast<LayoutPhase>(phase)); });
    c.Method("SetLayoutHorizontal()", [](Self& self) { self.Arrange(0); });
    c.Method("SetLayoutVertical()", [](Self& self) { self.Arrange(1); });
    for (const char* idle : {"CalculateLayoutInputHorizontal()", "CalculateLayoutInputVertical()",
                             "LayoutComplete()", "GraphicUpdateComplete()"})
        c.Method(idle, [](Self&) {});
}

void LobbyScrollRect::LerpToLeft() {
    if (content)
        content->SetAnchoredPosition({-0.5f * content->GetRect().width, content->AnchoredPosition().y});
}

void LobbyScrollRect::OnBeginDrag(PointerEvent& event) {
    if (m_KickBack || !event.IsPrimary() || !IsActive())
        return;
    ScrollView::OnBeginDrag(event);
    onDragEvent("OnBeginDrag");
    LuaManager::Instance().Emit("evt_LobbyDrag");
}

void LobbyScrollRect::OnDrag(PointerEvent& event) {
    if (!m_KickBack)
        ScrollView::OnDrag(event);
}

void LobbyScrollRect::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (event.IsPrimary())
        onDragEvent("OnEndDrag");
}

float LobbyScrollRect::RubberFactor(int axis, float offset) const {
    if (axis == 0)
        return HORIZONTAL_DRAG_RANGE;
    return offset > 0 ? verticalDragRange : 0;
}

} // namespace nox
