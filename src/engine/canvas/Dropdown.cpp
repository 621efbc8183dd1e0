/*
 * Opens a list by copying the template, stacking one toggle for each option in it, and laying a
 * clear button over the canvas beneath it that closes it. Choosing an item sets the value, which
 * may call listeners, and then hides the list. The stored index can lie outside the options, so it
 * is read through Value, which clamps it. Disabling the dropdown closes the list as well.
 */
#include "engine/canvas/Dropdown.h"

#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

// The blocker takes one less, 29999, which puts it just under the list and above canvases of a
// lower order.
constexpr int LIST_SORTING_ORDER = 30000;

void SortOnTop(SceneObject& object, int sortingOrder) {
    Canvas& canvas = object.GetOrAddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.SetOverridesSorting(true);
}

/// Hangs a list that would leave the canvas above its dropdown instead.
void KeepOnScreen(UiTransform& list, const Canvas& root) {
    // Only the lower edge is tested, and the flipped list is not tested again.
    if (list.BoundsIn(root.GetTransform()).y >= root.GetRect().y)
        return;
    // Mirrors anchors, pivot and offset vertically. A list with both anchors at 0, its pivot at 1
    // and an offset of -2 gets anchors at 1, pivot 0 and offset 2. The maximum supplies the new
    // minimum because 1 - y reverses their order.
    list.SetAnchors(1, 1 - list.AnchorMax().y, 1 - list.AnchorMin().y);
    list.SetPivot({list.Pivot().x, 1 - list.Pivot().y});
    list.SetAnchoredPosition(list.AnchoredPosition() * Vector2(1, -1));
}

} // namespace

NOX_DESCRIBE(Dropdown, "Engine.Dropdown") {
    c.About("Shows one of several options, and opens a list of them to choose from.");
    c.Field("listTemplate", &Dropdown::listTemplate)
        .About("An inactive object with one toggle below it, copied as the list; the toggle's object is "
               "copied for each option, and its first label shows the text.");
    c.WatchedField("caption", &Dropdown::_caption, &Dropdown::ShowCaption)
        .About("The label that shows the chosen option.");
    c.WatchedField("options", &Dropdown::_options, &Dropdown::ShowCaption)
        .About("The texts of the options, in order.");
    c.Field("value", &Dropdown::Value, &Dropdown::SetValue)
        .About("The index of the chosen option, from 0, held within the options; setting it calls "
               "onValueChanged when it changes.");
    c.Field("onValueChanged", &Dropdown::onValueChanged)
        .About("The event of a choice; listeners get the index of the option, from 0.");
    c.Method("Show()", &Dropdown::Show)
        .About(
            "Opens the list: a copy of listTemplate, its child \"Dropdown List\", with an item \"Item 0\", "
            "\"Item 1\" and on for each option beside the toggle of the template.");
    c.Method("Hide()", &Dropdown::Hide)
        .About("Closes the list, which is destroyed at once, so that nothing held of it lasts.");
}

int Dropdown::Value() const {
    // The lower limit is applied last, so that an empty list of options gives 0 and not -1. With
    // three options, a stored 7 reads as 2.
    return std::max(std::min(_value, static_cast<int>(_options.size()) - 1), 0);
}

void Dropdown::SetValue(int value) {
    const int before = Value();
    _value = value;
    // While a scene file or a clone sets the fields, the raw number stays: clamped against options
    // that are not set yet, a 2 would turn into 0.
    if (!RaisesEvents())
        return;
    _value = Value();
    ShowCaption();
    // Both sides are clamped, so with three options, setting 5 while the value is 2 calls no
    // listener.
    if (_value != before)
        onValueChanged.Invoke(_value);
}

void Dropdown::Show() {
    if (_list || !IsUsable() || !GetCanvas())
        return;
    SceneObject& original = Required(listTemplate, "listTemplate");
    // The toggle must lie below the template because its copies become its siblings, and their
    // parent has to be part of the list.
    if (original.GetComponent<Toggle>() || original.GetComponentsInChildren<Toggle>(true).empty())
        throw Error("the list template of {} has no toggle below it", GetSceneObject().Path());
    const Handle<Canvas> root = GetCanvas()->Root();

    SceneObject& list = CreateDropdownList(original);
    // It is kept before the list is filled, so that Hide can still find and destroy the list if a
    // later step throws.
    _list = list;
    SortOnTop(list, LIST_SORTING_ORDER);
    AddItems(list, *list.GetComponentsInChildren<Toggle>(true).at(0));
    // This has to follow AddItems, which settles the height of the list.
    KeepOnScreen(*UiTransform::Of(&list), *root);
    _blocker = CreateBlocker(*root);
    list.SetActive(true);
}

void Dropdown::Hide() {
    const bool wasOpen = _list || _blocker;
    // Each handle is emptied before its object is destroyed, so a Hide called again meanwhile does
    // not destroy the same object twice.
    SceneObject::Destroy(std::exchange(_list, nullptr).Get());
    if (const Handle<SceneObject> blocker = std::exchange(_blocker, nullptr))
        DestroyBlocker(*blocker);
    // The selection returns to the dropdown only if something was open; otherwise a needless Hide
    // would take it from another control.
    if (wasOpen && IsActiveAndEnabled())
        Select();
}

InputKind Dropdown::HandledKinds() const {
    return Control::HandledKinds() | InputKind::PointerClick | InputKind::Submit | InputKind::Cancel;
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary())
        Show();
}

void Dropdown::OnSubmit(InputEvent&) {
    Show();
    // The template's own toggle is inactive and must stay out of this search, or item and option
    // indices would be off by one. The vector is empty when Show opened nothing.
    const std::vector<Handle<Toggle>> items =
        _list ? _list->GetComponentsInChildren<Toggle>() : std::vector<Handle<Toggle>>();
    if (const auto current = static_cast<size_t>(Value()); current < items.size())
        items[current]->Select();
}

SceneObject& Dropdown::CreateDropdownList(SceneObject& original) {
    SceneObject& list = SceneObject::Instantiate(original, &GetSceneObject());
    list.name = LIST_NAME;
    return list;
}

SceneObject& Dropdown::CreateBlocker(Canvas& rootCanvas) {
    SceneObject& blocker = SceneObject::Create("Blocker", &rootCanvas.GetSceneObject());
    SortOnTop(blocker, LIST_SORTING_ORDER - 1);
    UiTransform::Of(&blocker)->FillParent();
    // The image gives the button something for a pointer to hit, while its clear colour adds
    // nothing to the drawing.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    // The blocker hangs below the root canvas and not below the dropdown, so it could outlive it;
    // the handle tells.
    blocker.AddComponent<Button>().onClick.AddListener([self = Handle<Dropdown>(this)] {
        if (self)
            self->Hide();
    });
    return blocker;
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Hide();
}

void Dropdown::ShowCaption() {
    // It does nothing while the fields are being loaded; OnEnable shows the text afterwards.
    if (_caption && RaisesEvents())
        _caption->SetText(_options.empty() ? "" : _options[static_cast<size_t>(Value())]);
}

/// Stacks the items, grows their parent to hold them, and shrinks the list when they do not fill it.
void Dropdown::AddItems(SceneObject& list, Toggle& item) {
    // The copies start inactive too, so AddItem can finish each one before it turns active.
    item.GetSceneObject().SetActive(false);
    UiTransform& frame = list.GetOrAddComponent<UiTransform>();
    UiTransform& holder = item.GetSceneObject().Parent()->GetOrAddComponent<UiTransform>();
    const Rect first = item.GetUiTransform().BoundsIn(holder);
    const float margin = std::max(holder.GetRect().Max().y - first.Max().y, 0.0f);

    // The gap above the template's item is kept at both ends. With a margin of 4, a height of 20
    // and three options, the items go to 4, 24 and 44, the loop ends at 64 and the holder becomes
    // 68 high.
    float inset = margin;
    for (int index = 0; index < static_cast<int>(_options.size()); ++index, inset += first.height)
        AddItem(item, index).GetUiTransform().Place(1, inset, first.height);
    // When the toggle's parent is the list itself, the next parent up is outside the list and must
    // not count as its window.
    const UiTransform* window =
        &holder == &frame ? nullptr : UiTransform::Of(holder.GetSceneObject().Parent());
    holder.SetSize(1, inset + margin);
    // A window of 150 around a holder of 68 leaves 82 to take off the frame. Items taller than the
    // window give a negative number, and the frame keeps its height.
    if (const float spare = window ? window->GetRect().height - holder.GetRect().height : 0; spare > 0)
        frame.SetSize(1, frame.GetRect().height - spare);
}

Toggle& Dropdown::AddItem(Toggle& item, int index) {
    const std::string text = _options[static_cast<size_t>(index)];
    SceneObject& object = SceneObject::Instantiate(item.GetSceneObject(), item.GetSceneObject().Parent());
    object.name = fmt::format("Item {}", index);
    if (const auto labels = object.GetComponentsInChildren<Label>(true); !labels.empty())
        labels.front()->SetText(text);
    Toggle& toggle = *object.GetComponent<Toggle>();
    // The mark is set before the listener is added, so showing the current choice does not count
    // as making one.
    toggle.SetOnSilently(index == Value());
    // The new state is ignored: picking the chosen item again switches it off, yet SetValue finds
    // no change and the list just closes.
    toggle.onValueChanged.AddListener([self = Handle<Dropdown>(this), index](bool) {
        if (self)
            Guarded([&] { self->SetValue(index); });
        // The handle is asked again because a listener of onValueChanged may have destroyed the
        // dropdown.
        if (self)
            self->Hide();
    });
    object.SetActive(true);
    return toggle;
}

} // namespace nox
