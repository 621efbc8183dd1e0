#include "engine/base/Text.h"
#include "engine/canvas/UiEvents.h"
#include "support/Widgets.h"

#include <span>

namespace nox::test {
namespace {

/// An interactive widget, and what to watch of it.
struct Widget {
    const char* name;
    std::string scene;
    /// Where its gestures begin, and the target of the guide's hole.
    const char* at;
    const char* hole;
    /// The way its gestures go, and how far from `at` they may go.
    Vector2 axis;
    float reach;
    /// Lua that has its events call `note`.
    const char* watch;
    /// The expressions of the values that it ends a gesture with.
    const char* state;
    /// Lua that brings it back to where it was before a gesture.
    const char* reset = "";
    /// For one that takes no drag: what a gesture that drags gives it beneath an overlay, which takes the
    /// drag, so that the press beneath ends at its start and clicks nothing.
    const char* swipedUnderOverlay = nullptr;
    /// Whether it keeps a drag of its own, which no other pointer may change.
    bool drags = false;
};

std::string Plate(const std::string& components, const std::string& size = "[100, 100]",
                  const std::string& children = "") {
    return R"({"name": "It", "transform": {"sizeDelta": )" + size +
           R"(}, "components": [{"type": "Image"}, )" + components + "], \"children\": [" + children + "]}";
}

/// A part of a track control, which spans it as the value says.
std::string Part(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "transform": {"sizeDelta": [0, 0]}, "components": [{"type": "Image"}]})";
}

const char* const LOBBY = R"({"name": "Lobby", "transform": {"sizeDelta": [500, 900]},
 "components": [{"type": "Image"}, {"type": "ClipRect"},
   {"type": "LobbyScrollRect", "m_Content": {"object": "Ui/Lobby/Hall"},
    "m_VerticalScrollbar": {"object": "Ui/Lobby/Down"}, "m_HorizontalScrollbar": {"object": "Ui/Lobby/Across"}}],
 "children": [{"name": "Hall",
   "transform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [800, 1200]}},
  {"name": "Down", "transform": {"anchorMin": [1, 0], "anchorMax": [1, 1], "anchoredPosition": [-20, 0], "sizeDelta": [40, 0]},
   "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop", "handle": {"object": "Ui/Lobby/Down/Handle"}}],
   "children": [{"name": "Handle", "transform": {"sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]},
  {"name": "Across", "transform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "anchoredPosition": [0, 20], "sizeDelta": [0, 40]},
   "components": [{"type": "Image"}, {"type": "Scrollbar", "handle": {"object": "Ui/Lobby/Across/Handle"}}],
   "children": [{"name": "Handle", "transform": {"sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]}]})";

const char* const WATCH_LOBBY = R"(view = get('Lobby', 'LobbyScrollRect'); view:addDragListener(note)
    start = view.content.anchoredPosition)";
const char* const LOBBY_STATE = R"(('%.1f %.1f %.3f %.3f'):format(view.content.anchoredPosition.x,
    view.content.anchoredPosition.y, view.horizontalScrollbar.value, view.verticalScrollbar.value))";
const char* const RESET_VIEW = "view:StopMovement(); view.content.anchoredPosition = start";

Files Art() {
    Files files = GuideMaterials();
    files.merge(InventoryArt());
    return files;
}

std::vector<Widget> Widgets() {
    const Vector2 across(1, 0);
    const Vector2 up(0, 1);
    const Vector2 down(0, -1);
    return {
        {"a button", Plate(R"({"type": "Button"})"), "It", "It", across, 40,
         "get('It', 'Button').onClick:AddListener(function() note('onClick') end)", "''", "", "| "},
        {"an extended button", Plate(R"({"type": "ButtonEx", "onLongWaitTime": 0.5})"), "It", "It", across,
         40,
         R"(it = get('It', 'ButtonEx')
            for name in ('onDown onUp onEnter onExit onDoubleClick onLongClick onClick'):gmatch('%S+') do
                it[name]:AddListener(function() note(name) end)
            end)",
         "it.isDown, it.isEnter", "", "onEnter onDown onUp onExit | false false"},
        {"a toggle", Plate(R"({"type": "Toggle"})"), "It", "It", across, 40,
         "it = get('It', 'Toggle'); it.onValueChanged:AddListener(note)", "it.isOn", "it.isOn = false",
         "| false"},
        {"a slider",
         Plate(R"({"type": "Slider", "fill": {"object": "Ui/It/Fill"}})", "[400, 40]", Part("Fill")), "It",
         "It", across, 150,
         "it = get('It', 'Slider'); it.onValueChanged:AddListener(function(v) note(('%.2f'):format(v)) end)",
         "('%.2f'):format(it.value)", "it:SetValueSilently(0.5)", nullptr, true},
        {"a scrollbar",
         Plate(R"({"type": "Scrollbar", "direction": "BottomToTop", "handle": {"object": "Ui/It/Handle"}})",
               "[40, 400]", Part("Handle")),
         "It", "It", down, 150,
         "it = get('It', 'Scrollbar'); it.onValueChanged:AddListener(function(v) note(('%.2f'):format(v)) "
         "end)",
         "('%.2f'):format(it.value)", "it:SetValueSilently(0.5)", nullptr, true},
        {"a dropdown", WidgetGame::Example("Drop"), "Drop", "Drop", across, 80,
         R"(it = get('Drop', 'DropDownCustom'); it.onValueChanged:AddListener(note)
            it:AddClick(function() note('click') end); it:AddCancel(function() note('closed') end))",
         "find('Dropdown List') ~= nil", "it:Hide()", "| false"},
        {"a scroll view",
         R"({"name": "View", "transform": {"sizeDelta": [300, 500]},
             "components": [{"type": "Image"}, {"type": "ScrollView", "horizontal": false, "content": {"object": "Ui/View/Content"}}],
             "children": [{"name": "Content",
                 "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 2000]}}]})",
         "View", "View", up, 150, "view = get('View', 'ScrollView'); start = view.content.anchoredPosition",
         "('%.1f'):format(view.content.anchoredPosition.y)", RESET_VIEW, nullptr, true},
        {"a lobby view", LOBBY, "Lobby", "Lobby", up, 150, WATCH_LOBBY, LOBBY_STATE, RESET_VIEW, nullptr,
         true},
        {"a lobby view's vertical bar", LOBBY, "Down", "Down", down, 150, WATCH_LOBBY, LOBBY_STATE,
         RESET_VIEW, nullptr, true},
        {"a lobby view's horizontal bar", LOBBY, "Across", "Across", across, 150, WATCH_LOBBY, LOBBY_STATE,
         RESET_VIEW, nullptr, true},
        {"a page view", WidgetGame::Example("Pages"), "Pages", "Pages", across, 150,
         R"(it, view = get('Pages', 'PageView'), get('Pages', 'ScrollView')
            for i = 1, 3 do E.SceneObject('Page', it.content) end
            it:InitPosList(); it:PageTo(2); it:OnPageChange(note))",
         "it:GetCurIndex(), ('%.3f'):format(view.horizontalNormalizedPosition)", "it:PageTo(2)", nullptr,
         true},
        {"an inventory carousel", WidgetGame::Example("Shelf"), "Shelf", "Shelf", across, 150,
         R"(loader, view = get('Shelf', 'InventTLoader'), get('Shelf', 'InventCarouselView')
            for i = 1, 10 do loader:AdditemData('{"Url": "a", "TypeFrame": "a"}', 'D' .. i) end
            loader:UpdateData(); view.rollEvent:AddListener(function() note(view.SelectedIndex) end))",
         "('%.2f'):format(view.scroller.position)", "view.scroller:ScrollTo(0, 0)", nullptr, true},
        {"an event hub", Plate(R"({"type": "EventTriggerListener"})"), "It", "It", across, 40,
         R"(it = Host.EventTriggerListener.Get(find('It'))
            for name in ('onDown onUp onClick onDoubleClick onPress onEnter onExit onBeginDrag onDrag onEndDrag onDrop'):gmatch('%S+') do
                it[name]:AddListener(function() note(name) end)
            end)",
         "''"},
        {"a tree", WidgetGame::Example("Tree"), "TreeViewItem1", "Tree", up, 100,
         R"(tree = get('Tree', 'TreeViewControl'); view = get('Tree', 'ScrollView')
            for id = 1, 4 do tree:AddTreeData(id, 'Ann', 'Well played', id == 2 and 1 or -1) end
            tree:GenerateTreeView(); tree:RefreshTreeView()
            tree:ClickItemEvent('+', function(item) note(item.name) end)
            start = view.content.anchoredPosition)",
         "('%.1f'):format(view.content.anchoredPosition.y)", RESET_VIEW, nullptr, true},
    };
}

/// What may lie over a widget.
struct Cover {
    const char* name;
    bool hasOverlay;
    bool hasGuide;
};

constexpr Cover COVERS[] = {
    {"no cover", false, false},
    {"an overlay", true, false},
    {"a guide's hole", false, true},
    {"a guide's hole over an overlay", true, true},
};

const char* const OVERLAY =
    R"({"name": "Overlay", "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Image", "color": "#00000000"}, {"type": "UIPassEvent"}]})";

/// Touches along the widget's axis, in shares of its reach.
struct Gesture {
    const char* name;
    float from;
    int moves;
    float by;
    /// The frames that it stays down after its moves.
    int hold;
    /// The frame after the press at which its cover goes; 0 for none.
    int uncoverAt = 0;
    /// Whether the cover is hidden rather than disabled.
    bool hides = false;
    /// The widget's first event that hides the cover: "any", or "press" for the first but an enter.
    const char* goesAt = "nil";

    bool Drags() const { return moves > 0; }
};

constexpr Gesture GESTURES[] = {
    {"a tap", 0, 0, 0, 0},
    {"a hold", 0, 0, 0, 45},
    {"a quick swipe", 0, 3, 1 / 3.0f, 0},
    {"a slow swipe", 0, 20, 1 / 20.0f, 0},
    {"a drag", -1, 10, 0.2f, 5},
    {"a hold whose cover is disabled 3 frames in", 0, 0, 0, 45, 3},
    {"a drag whose cover is disabled 4 moves in", -1, 10, 0.2f, 5, 5},
    {"a drag whose cover is hidden 4 moves in", -1, 10, 0.2f, 5, 5, true},
    {"a hold whose cover is hidden by the widget's first event", 0, 0, 0, 45, 0, true, "'any'"},
    {"a hold whose cover is hidden by the widget's press", 0, 0, 0, 45, 0, true, "'press'"},
};

/// For each gesture, the widget's events and its state after it.
std::vector<std::string> Perform(const Widget& widget, const Cover& cover) {
    std::string scene = widget.scene;
    if (cover.hasOverlay)
        scene += ',' + std::string(OVERLAY);
    if (cover.hasGuide)
        scene += ',' + WidgetGame::Example("Mask");
    WidgetGame game(scene, Art());
    game.Run(fmt::format(R"(overlay, mask = find('Overlay'), find('Mask')
        if mask then mask:GetComponent('GuideController'):Guide(mask, find('{}'), 0) end
        function uncover(hides)
            if overlay then if hides then overlay:SetActive(false) else overlay:GetComponent('UIPassEvent').enabled = false end end
            if mask then mask:SetActive(false) end
        end
        function recover()
            if overlay then overlay:SetActive(true); overlay:GetComponent('UIPassEvent').enabled = true end
            if mask then mask:SetActive(true) end
        end
        function note(name, ...)
            record(name, ...)
            if goesAt == 'any' or goesAt == 'press' and name ~= 'onEnter' then goesAt = nil; uncover(true) end
        end)",
                         widget.hole));
    game.Run(widget.watch);
    game.Step();
    game.TakeTrace();
    const Vector2 at = CenterOf(widget.at);
    std::vector<std::string> results;
    for (const Gesture& gesture : GESTURES) {
        const Vector2 step = widget.axis * widget.reach * gesture.by;
        Vector2 position = at + widget.axis * widget.reach * gesture.from;
        game.Run(fmt::format("goesAt = {}", gesture.goesAt));
        game.Finger(0, TouchPhase::Began, position);
        for (int frame = 1; frame <= gesture.moves + gesture.hold; ++frame) {
            if (frame == gesture.uncoverAt)
                game.Run(fmt::format("uncover({})", gesture.hides));
            if (frame <= gesture.moves)
                game.Finger(0, TouchPhase::Moved, position += step);
            else
                game.Step();
        }
        game.Finger(0, TouchPhase::Ended, position);
        game.Step(40);
        game.Run(fmt::format("record('|', {}); {}; recover(); goesAt = nil", widget.state, widget.reset));
        results.push_back(Join(game.TakeTrace(), " "));
    }
    return results;
}

void PrintTo(const Widget& widget, std::ostream* out) {
    *out << widget.name;
}

class UnderACoverTest : public testing::TestWithParam<Widget> {};

// Under an overlay, a widget that takes only the drag once got only the press, a scrollbar's drag went to its
// view, and an overlay that went in mid-press ended the press and the drag beneath at once. A swipe over an
// overlay once clicked the button beneath, even after the overlay had gone mid-drag.
TEST_P(UnderACoverTest, AWidgetDoesWhatItDoesBare) {
    const Widget& widget = GetParam();
    const std::vector<std::string> bare = Perform(widget, COVERS[0]);
    for (const Cover& cover : std::span(COVERS).subspan(1)) {
        const std::vector<std::string> covered = Perform(widget, cover);
        for (size_t index = 0; index < std::size(GESTURES); ++index) {
            const bool isSwipedOver =
                cover.hasOverlay && GESTURES[index].Drags() && widget.swipedUnderOverlay;
            EXPECT_EQ(covered[index], isSwipedOver ? widget.swipedUnderOverlay : bare[index])
                << GESTURES[index].name << " on " << widget.name << " under " << cover.name;
        }
    }
}

/// The widget's events and its state after a drag by the mouse or finger 0 across its reach, while finger 1
/// taps on it mid-drag or not.
std::string DragAlong(const Widget& widget, bool isByMouse, bool isTapped) {
    WidgetGame game(widget.scene, Art());
    game.Run("note = record");
    game.Run(widget.watch);
    game.Step();
    game.TakeTrace();
    const Vector2 at = CenterOf(widget.at);
    Vector2 position = at - widget.axis * widget.reach;
    const auto drag = [&](TouchPhase phase) {
        if (!isByMouse)
            game.Finger(0, phase, position);
        else if (phase == TouchPhase::Began)
            game.Press(position);
        else if (phase == TouchPhase::Moved)
            game.MoveTo(position);
        else
            game.Release();
    };
    drag(TouchPhase::Began);
    for (int move = 1; move <= 10; ++move) {
        position += widget.axis * widget.reach / 5.0f;
        drag(TouchPhase::Moved);
        if (move != 4)
            continue;
        // The first pointer holds still meanwhile. A real tap moves a little, here far enough to drag.
        if (!isTapped) {
            game.Step(4);
            continue;
        }
        const Vector2 wobble = widget.axis * (UiEvents::DRAG_THRESHOLD + 2) / 2.0f;
        game.Finger(1, TouchPhase::Began, at);
        game.Finger(1, TouchPhase::Moved, at + wobble);
        game.Finger(1, TouchPhase::Moved, at + wobble * 2.0f);
        game.Finger(1, TouchPhase::Ended, at + wobble * 2.0f);
    }
    game.Step(5);
    drag(TouchPhase::Ended);
    game.Step(40);
    game.Run(fmt::format("record('|', {})", widget.state));
    return Join(game.TakeTrace(), " ");
}

class WithASecondFingerTest : public testing::TestWithParam<Widget> {};

// Each widget kept one drag whatever the pointer: a tap of a second finger mid-drag made a scroll view jump
// by the gap between the fingers and coast under the held one, a page view snap back, a lobby view tell of
// two drags and stop, a carousel rest on its first item, and the mouse lose its last moves.
TEST_P(WithASecondFingerTest, ADragBelongsToThePointerThatBeganIt) {
    const Widget& widget = GetParam();
    for (const bool isByMouse : {false, true})
        EXPECT_EQ(DragAlong(widget, isByMouse, true), DragAlong(widget, isByMouse, false))
            << widget.name << (isByMouse ? " dragged by the mouse" : " dragged by a finger");
}

std::string TestNameOf(const testing::TestParamInfo<Widget>& widget) {
    std::string name;
    for (const char letter : std::string_view(widget.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += letter;
    }
    return name;
}

std::vector<Widget> DraggingWidgets() {
    std::vector<Widget> widgets = Widgets();
    std::erase_if(widgets, [](const Widget& widget) { return !widget.drags; });
    return widgets;
}

INSTANTIATE_TEST_SUITE_P(EachWidget, UnderACoverTest, testing::ValuesIn(Widgets()), TestNameOf);
INSTANTIATE_TEST_SUITE_P(EachDraggingWidget, WithASecondFingerTest, testing::ValuesIn(DraggingWidgets()),
                         TestNameOf);

} // namespace
} // namespace nox::test
