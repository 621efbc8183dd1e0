/*
 * Feeds the inventory carousel from script data: it registers the item, card, view and loader with
 * the scripts, parses items from JSON and draws the cards. InventTLoader gathers items and gives a
 * copy of the list to InventCarouselView; a CellNew then fills its labels and pictures from one
 * item. The selected index lives in the Context that the view and its cards share, so a card can
 * tell by itself whether to show its frame. SelectCell and OnSelectionChanged both end in
 * UpdateSelection, which writes that index first and tells the listeners last.
 */
#include "ui/InventCarousel.h"

#include "assets/ResManager.h"
#include "engine/base/Json.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

constexpr int STAR_COUNT = 5;
constexpr int MIDDLE_SORTING_ORDER = 105;
constexpr float SCROLL_SECONDS = 0.35f;

// Ties a name to the member behind it. The name is both the script field and the JSON key, so
// changing it changes both.
template <class Value>
struct ItemField {
    const char* name;
    Value InventItemData::*member;
    const char* about;
};

constexpr ItemField<std::string> TEXT_FIELDS[] = {
    {"Description", &InventItemData::Description, "The text of the card."},
    {"Url", &InventItemData::Url, "The name of the card's picture."},
    {"Value", &InventItemData::Value, "The text beside the description."},
    {"Owner", &InventItemData::Owner, "The owner's name."},
    {"Location", &InventItemData::Location, "The location's name."},
    {"Area", &InventItemData::Area, "The area, as text."},
    {"Square", &InventItemData::Square, "The square, as text."},
    {"Time", &InventItemData::Time, "When it was got, as text."},
    {"TypeFrame", &InventItemData::TypeFrame, "The name of the picture of the type's frame."},
    {"TypeName", &InventItemData::TypeName, "The type's name."},
};

constexpr ItemField<int> NUMBER_FIELDS[] = {
    {"Quality", &InventItemData::Quality, "From 0 to 15: five stars, in three grades."},
    {"Count", &InventItemData::Count, "How many there are."},
};

/// Scripts do not always turn a price or a time into a text first.
std::string TextOf(const JsonValue& json) {
    // Asked first, so that a whole number keeps its plain digits: 1500 becomes "1500", while 2.5
    // takes the next line and becomes "2.5".
    if (json.IsInteger())
        return std::to_string(json.AsInteger());
    return json.IsNumber() ? fmt::format("{}", json.AsNumber()) : json.AsText();
}

} // namespace

NOX_DESCRIBE(InventItemData, "InventItemData") {
    c.About("One item of the inventory carousel; copied when it crosses into or out of Lua.");
    c.Constructor("()", [] { return InventItemData(); }).About("Makes an empty one.");
    c.Constructor("(title, description, url, value)", [](std::string_view, std::string description,
                                                         std::string url, std::string value) {
         // The braces fill the struct's first three members in declared order: Description, Url,
         // Value. Reordering them there would silently put texts in the wrong fields, as all are
         // strings. The other members keep their defaults.
         return InventItemData{std::move(description), std::move(url), std::move(value)};
     }).About("Makes one of a description, a picture's name and a value; the title is not kept.");
    for (const auto& [name, member, about] : TEXT_FIELDS)
        c.Field(name, member).About(about);
    for (const auto& [name, member, about] : NUMBER_FIELDS)
        c.Field(name, member).About(about);
}

NOX_DESCRIBE(CellNew, "CellNew") {
    c.About(
        "A card of the inventory carousel; the state \"scroll\" of its animator is its way across the view.");
    c.Field("animator", &CellNew::animator).About("The animator whose state \"scroll\" places the card.");
    c.Field("Owner", &CellNew::Owner).About("The label of the owner.");
    c.Field("getTime", &CellNew::getTime).About("The label of the time.");
    c.Field("Area", &CellNew::Area).About("The label of the area.");
    c.Field("Location", &CellNew::Location).About("The label of the location.");
    c.Field("square", &CellNew::square).About("The label of the square.");
    c.Field("description", &CellNew::description).About("The label of the description.");
    c.Field("descripValue", &CellNew::descripValue).About("The label of the value.");
    c.Field("typeName", &CellNew::typeName).About("The label of the type's name.");
    c.Field("count", &CellNew::count).About("The label of the count.");
    c.Field("image", &CellNew::image).About("The image of the item's picture.");
    c.Field("expandFrame", &CellNew::expandFrame).About("The image shown on the selected card.");
    c.Field("typeFrame", &CellNew::typeFrame).About("The image of the type's frame.");
    c.Field("canvas", &CellNew::canvas)
        .About("The card's own canvas, through which the middle card is drawn on top.");
    c.Field("starObjList", &CellNew::starObjList)
        .About("The five stars, each with the children \"Icon2\" and \"Icon3\".");
    c.ReadOnly("data", &CellNew::data).About("The item that it shows.");
    c.ReadOnly("currentPosition", &CellNew::currentPosition).About("Where it is in the view, from 0 to 1.");
    c.Method("UpdateContent(item)", &CellNew::UpdateContent).About("Shows the item.");
}

NOX_DESCRIBE(InventCarouselView, "InventCarouselView") {
    c.About(
        "A loop of inventory cards, one of which is selected; a single card neither moves nor is selected.");
    using Self = InventCarouselView;
    c.Field("rollEvent", &Self::rollEvent)
        .About("The event of every change of the selection; listeners get no arguments.");
    c.Property("selectIndex", &Self::selectIndex)
        .About("The item's index as of the last selection, from 0, not the selected index; scripts allow for "
               "that.");
    c.ReadOnly("ItemCount", [](Self& self) { return self.CountItems(); }).About("How many items it has.");
    // It is -1 before the first selection, the starting value in InventCarouselContext.
    c.ReadOnly("SelectedIndex", [](Self& self) {
         return self.Context->SelectedIndex;
     }).About("The index of the selected item, from 0.");
    c.Method("UpdateData(items)", &Self::UpdateData).About("Shows the list of InventItemData.");
    c.Method("SelectCell(index)", &Self::SelectCell)
        .About("Selects the item at index, from 0, and scrolls to it.");
}

NOX_DESCRIBE(InventTLoader, "InventTLoader") {
    c.About("Collects the scripts' items for the inventory carousel.");
    c.Field("scrollView", &InventTLoader::scrollView).About("The carousel that shows them.");
    c.Property("itemData", &InventTLoader::itemData).About("The items added so far.");
    c.Method("AdditemData(jsParama, Description)", &InventTLoader::AdditemData)
        .About("Adds an item from a JSON object whose keys are InventItemData's field names, with the "
               "description given apart; other keys are ignored.");
    c.Method("UpdateData()", &InventTLoader::UpdateData)
        .About("Shows all items added so far, and selects the first.");
    c.Method("GetSourceIndex()", &InventTLoader::GetSourceIndex).About("The carousel's selectIndex.");
}

InventItemData InventItemData::Parse(std::string_view json) {
    const JsonValue object = JsonValue::Parse(json, "inventory item");
    if (!object.IsObject())
        object.Fail("expected an object");
    InventItemData item;
    for (const auto& [name, member, about] : TEXT_FIELDS) {
        // An absent key and a null are treated alike: the member keeps its default, an empty text
        // or 0.
        if (const auto value = object.Find(name); value && !value->IsNull())
            item.*member = TextOf(*value);
    }
    // Fractions are cut off, so a Quality of 7.9 becomes 7. The range of Quality is not enforced
    // here.
    for (const auto& [name, member, about] : NUMBER_FIELDS) {
        if (const auto value = object.Find(name); value && !value->IsNull())
            item.*member = Truncate(value->AsNumber());
    }
    return item;
}

void CellNew::UpdateContent(const InventItemData& item) {
    data = item;
    ResManager& assets = ResManager::Instance();
    // Url has neither folder nor extension: "lamp" asks for ArtRes/inventProp/lamp.jpg.
    Required(image, "image")
        .SetOverrideSprite(assets.GetSprite(fmt::format("ArtRes/inventProp/{}.jpg", item.Url)));
    Required(typeFrame, "typeFrame").SetOverrideSprite(assets.GetAtlasSprite("Property", item.TypeFrame));
    Required(typeName, "typeName").SetText(item.TypeName);
    Required(descripValue, "descripValue").SetText(item.Value);
    Required(getTime, "getTime").SetText(item.Time);
    Required(Owner, "Owner").SetText(item.Owner);
    Required(Area, "Area").SetText(item.Area);
    Required(Location, "Location").SetText(item.Location);
    Required(square, "square").SetText(item.Square);
    Required(description, "description").SetText(item.Description);
    // A Count of 3 gives "x3"; 1 or less gives an empty text, which also clears what an earlier
    // item left in the label.
    Required(count, "count").SetText(item.Count > 1 ? fmt::format("x{}", item.Count) : "");
    ShowStars(item.Quality);
}

// A star of rank r shows from quality r, its Icon2 from r + 5 and its Icon3 from r + 10. Quality 7
// shows all five stars, with Icon2 on ranks 1 and 2 and no Icon3; quality 12 shows Icon2 on all
// five and Icon3 on ranks 1 and 2.
void CellNew::ShowStars(int quality) {
    for (int rank = 1; rank <= STAR_COUNT; ++rank) {
        const auto place = static_cast<size_t>(rank - 1);
        // A list shorter than five gives null here, so Required sees the gap and nothing is read
        // past the end.
        SceneObject& star = Required(place < starObjList.size() ? starObjList[place].Get() : nullptr,
                                     "one of the five in starObjList");
        star.SetActive(quality >= rank);
        // The icons of a hidden star may stay as they were: both are set again whenever the star
        // is shown.
        if (quality < rank)
            continue;
        Required(star.FindChild("Icon2"), "a star's child Icon2").SetActive(quality >= rank + STAR_COUNT);
        Required(star.FindChild("Icon3"), "a star's child Icon3").SetActive(quality >= rank + 2 * STAR_COUNT);
    }
}

// The position is kept even while the animator is inactive, because OnEnable passes it back in
// here to place the card.
void CellNew::UpdatePosition(float position) {
    currentPosition = position;
    Animator& player = Required(animator, "animator");
    // At speed 0 the animation does not run on by itself; the position given to Play sets the
    // pose.
    player.speed = 0;
    if (player.IsActiveAndEnabled()) {
        // Not held within the view: a script that places a card past an end gets an order below 100.
        const int64_t tenths = Truncate(double{position} * 10);
        // The order drops by one for each tenth away from the middle: position 0.5 gives 105, 0.25
        // gives tenths 2 and order 102, and both 0 and 1 give 100.
        Required(canvas, "canvas").sortingOrder =
            static_cast<int>(MIDDLE_SORTING_ORDER - std::abs(tenths - 5));
        player.Play("scroll", -1, position);
    }
}

void CellNew::HideExpandFrame(bool) {
    Required(expandFrame, "expandFrame")
        .GetSceneObject()
        .SetActive(Context && Index == Context->SelectedIndex);
}

void InventCarouselView::UpdateData(std::vector<InventItemData> items) {
    // The size is read before the list is moved away on the next line. One card or none does not
    // loop.
    loop = items.size() > 1;
    UpdateContents(std::move(items));
}

void InventCarouselView::SelectCell(int index) {
    if (index < 0 || index >= CountItems() || index == Context->SelectedIndex)
        return;
    // Checked before the selection changes, so that a missing scroller comes up while the old
    // selection still stands.
    Required(scroller, "scroller");
    UpdateSelection(index);
    // After the listeners of the selection, which may have taken the scroller away.
    if (scroller)
        scroller->ScrollTo(index, SCROLL_SECONDS, Ease::OutCubic);
}

void InventCarouselView::UpdatePosition(float position) {
    if (CountItems() >= 2)
        CarouselView::UpdatePosition(position);
}

// An index that is already selected ends here, so if the scroll begun by SelectCell later reports
// the same index, rollEvent does not fire twice.
void InventCarouselView::UpdateSelection(int index) {
    if (index == Context->SelectedIndex || CountItems() < 2)
        return;
    // Written before Refresh and ExpandCellDetail, since HideExpandFrame compares a card's Index
    // with it; set later, the frame could stay on the old card.
    Context->SelectedIndex = index;
    Refresh();
    ExpandCellDetail(index);
    // Set before rollEvent, so that a listener calling GetSourceIndex gets the value for this
    // selection.
    selectIndex = SourceIndex();
    rollEvent.Invoke();
}

void InventTLoader::AdditemData(std::string_view jsParama, std::string Description) {
    itemData.push_back(InventItemData::Parse(jsParama));
    // This replaces a "Description" key of the JSON, even if the text given apart is empty.
    itemData.back().Description = std::move(Description);
}

void InventTLoader::UpdateData() {
    InventCarouselView& view = Required(scrollView, "scrollView");
    // The view gets a copy, so itemData stays filled and the next call shows the old items along
    // with the new.
    view.UpdateData(itemData);
    // Does nothing for an empty list, or when index 0 is already selected.
    view.SelectCell(0);
}

} // namespace nox
