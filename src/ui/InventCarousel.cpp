#include "ui/InventCarousel.h"

#include "assets/ResManager.h"
#include "engine/base/Json.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

constexpr int STAR_COUNT = 5;
constexpr int MIDDLE_SORTING_ORDER = 105;
constexpr float SCROLL_SECONDS = 0.35f;

constexpr std::pair<const char*, std::string InventItemData::*> TEXT_FIELDS[] = {
    {"Description", &InventItemData::Description},
    {"Url", &InventItemData::Url},
    {"Value", &InventItemData::Value},
    {"Owner", &InventItemData::Owner},
    {"Location", &InventItemData::Location},
    {"Area", &InventItemData::Area},
    {"Square", &InventItemData::Square},
    {"Time", &InventItemData::Time},
    {"TypeFrame", &InventItemData::TypeFrame},
    {"TypeName", &InventItemData::TypeName},
};

constexpr std::pair<const char*, int InventItemData::*> NUMBER_FIELDS[] = {
    {"Quality", &InventItemData::Quality},
    {"Count", &InventItemData::Count},
};

/// Scripts do not always turn a price or a time into a text first.
std::string TextOf(const JsonValue& json) {
    if (json.IsInteger())
        return std::to_string(json.AsInteger());
    return json.IsNumber() ? fmt::format("{}", json.AsNumber()) : json.AsText();
}

} // namespace

NOX_DESCRIBE(InventItemData, "InventItemData") {
    c.Constructor("()", [] { return InventItemData(); });
    c.Constructor("(title, description, url, value)",
                  [](std::string_view, std::string description, std::string url, std::string value) {
                      return InventItemData{std::move(description), std::move(url), std::move(value)};
                  });
    for (const auto& [name, member] : TEXT_FIELDS)
        c.Field(name, member);
    for (const auto& [name, member] : NUMBER_FIELDS)
        c.Field(name, member);
}

NOX_DESCRIBE(CellNew, "CellNew") {
    c.Field("animator", &CellNew::animator);
    c.Field("Owner", &CellNew::Owner);
    c.Field("getTime", &CellNew::getTime);
    c.Field("Area", &CellNew::Area);
    c.Field("Location", &CellNew::Location);
    c.Field("square", &CellNew::square);
    c.Field("description", &CellNew::description);
    c.Field("descripValue", &CellNew::descripValue);
    c.Field("typeName", &CellNew::typeName);
    c.Field("count", &CellNew::count);
    c.Field("image", &CellNew::image);
    c.Field("expandFrame", &CellNew::expandFrame);
    c.Field("typeFrame", &CellNew::typeFrame);
    c.Field("canvas", &CellNew::canvas);
    c.Field("starObjList", &CellNew::starObjList);
    c.ReadOnly("data", &CellNew::data);
    c.ReadOnly("currentPosition", &CellNew::currentPosition);
    c.Method("UpdateContent(item)", &CellNew::UpdateContent);
}

NOX_DESCRIBE(InventCarouselView, "InventCarouselView") {
    using Self = InventCarouselView;
    c.Field("rollEvent", &Self::rollEvent);
    c.Property("selectIndex", &Self::selectIndex);
    c.ReadOnly("ItemCount", [](Self& self) { return self.CountItems(); });
    c.ReadOnly("SelectedIndex", [](Self& self) { return self.Context->SelectedIndex; });
    c.Method("UpdateData(items)", &Self::UpdateData);
    c.Method("SelectCell(index)", &Self::SelectCell);
}

NOX_DESCRIBE(InventTLoader, "InventTLoader") {
    c.Field("scrollView", &InventTLoader::scrollView);
    c.Property("itemData", &InventTLoader::itemData);
    c.Method("AdditemData(jsParama, Description)", &InventTLoader::AdditemData);
    c.Method("UpdateData()", &InventTLoader::UpdateData);
    c.Method("GetSourceIndex()", &InventTLoader::GetSourceIndex);
}

InventItemData InventItemData::Parse(std::string_view json) {
    const JsonValue object = JsonValue::Parse(json, "inventory item");
    if (!object.IsObject())
        object.Fail("expected an object");
    InventItemData item;
    for (const auto& [name, member] : TEXT_FIELDS) {
        if (const auto value = object.Find(name); value && !value->IsNull())
            item.*member = TextOf(*value);
    }
    for (const auto& [name, member] : NUMBER_FIELDS) {
        if (const auto value = object.Find(name); value && !value->IsNull())
            item.*member = Truncate(value->AsNumber());
    }
    return item;
}

void CellNew::UpdateContent(const InventItemData& item) {
    data = item;
    ResManager& assets = ResManager::Instance();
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
    Required(count, "count").SetText(item.Count > 1 ? fmt::format("x{}", item.Count) : "");
    ShowStars(item.Quality);
}

void CellNew::ShowStars(int quality) {
    for (int rank = 1; rank <= STAR_COUNT; ++rank) {
        const auto place = static_cast<size_t>(rank - 1);
        SceneObject& star = Required(place < starObjList.size() ? starObjList[place].Get() : nullptr,
                                     "one of the five in starObjList");
        star.SetActive(quality >= rank);
        if (quality < rank)
            continue;
        Required(star.FindChild("Icon2"), "a star's child Icon2").SetActive(quality >= rank + STAR_COUNT);
        Required(star.FindChild("Icon3"), "a star's child Icon3").SetActive(quality >= rank + 2 * STAR_COUNT);
    }
}

void CellNew::UpdatePosition(float position) {
    currentPosition = position;
    Animator& player = Required(animator, "animator");
    player.speed = 0;
    if (player.IsActiveAndEnabled()) {
        const int tenths = Truncate(Clamp01(position) * 10);
        Required(canvas, "canvas").sortingOrder = MIDDLE_SORTING_ORDER - std::abs(tenths - 5);
        player.Play("scroll", -1, position);
    }
}

void CellNew::HideExpandFrame(bool) {
    Required(expandFrame, "expandFrame")
        .GetSceneObject()
        .SetActive(Context && Index == Context->SelectedIndex);
}

void InventCarouselView::UpdateData(std::vector<InventItemData> items) {
    loop = items.size() > 1;
    UpdateContents(std::move(items));
}

void InventCarouselView::SelectCell(int index) {
    if (index < 0 || index >= CountItems() || index == Context->SelectedIndex)
        return;
    // First, so that a listener of the selection has the last word on where it goes.
    Required(scroller, "scroller").ScrollTo(index, SCROLL_SECONDS, Ease::OutCubic);
    UpdateSelection(index);
}

void InventCarouselView::UpdatePosition(float position) {
    if (CountItems() >= 2)
        CarouselView::UpdatePosition(position);
}

void InventCarouselView::UpdateSelection(int index) {
    if (index == Context->SelectedIndex || CountItems() < 2)
        return;
    Context->SelectedIndex = index;
    Refresh();
    ExpandCellDetail(index);
    selectIndex = SourceIndex();
    rollEvent.Invoke();
}

void InventTLoader::AdditemData(std::string_view jsParama, std::string Description) {
    itemData.push_back(InventItemData::Parse(jsParama));
    itemData.back().Description = std::move(Description);
}

void InventTLoader::UpdateData() {
    InventCarouselView& view = Required(scrollView, "scrollView");
    view.UpdateData(itemData);
    view.SelectCell(0);
}

} // namespace nox
