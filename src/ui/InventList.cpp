/*
 * Shows the inventory list as a pile of cards and registers its classes with the scripts.
 * InventLoader collects items and passes a copy of them to InventListView, whose carousel base
 * hands them to the InventListCell cards. A card fills itself from its item and then restores the
 * stacking order among its siblings, while its position alone decides its tilt, height and fading.
 * The cards share no selection state: the view passes the selected index on, and a card's frame
 * follows the flag it is given.
 */
#include "ui/InventList.h"

#include "assets/ResManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/NLog.h"

#include <algorithm>

namespace nox {
namespace {

/// The share of the view in which the cards lie on the pile.
constexpr float PILE = 0.75f;
// The tilts are in degrees about the z axis, and both apply at the far ends of a card's way;
// between them the tilt passes through 0.
constexpr float BOTTOM_TILT = -15;
constexpr float LIFTED_TILT = 25;
constexpr float LIFTED_HEIGHT = 500;

} // namespace

NOX_DESCRIBE(InventListItem, "InventListItem") {
    c.About("One item of the inventory list; copied when it crosses into or out of Lua.");
    c.Constructor("(title, description, url, value, unlock)", [](std::string title, std::string description,
                                                                 std::string url, std::string value,
                                                                 bool unlock) {
         // The values follow the declared order of the struct's members. Four of them are strings,
         // so a reordering there would mix them up unnoticed.
         return InventListItem{std::move(title), std::move(description), std::move(url), std::move(value),
                               unlock};
     }).About("Makes one.");
    c.Field("Title", &InventListItem::Title).About("The title.");
    c.Field("Description", &InventListItem::Description).About("The text.");
    c.Field("Url", &InventListItem::Url).About("The name of the picture in the atlas.");
    c.Field("Value", &InventListItem::Value).About("The text beside the description.");
    c.Field("Unlock", &InventListItem::Unlock).About("Whether it is unlocked.");
}

NOX_DESCRIBE(InventListCell, "InventListCell") {
    c.About(
        "A card of the inventory list; the cards lie fanned on a pile, and the top one lifts off and fades.");
    c.Field("title", &InventListCell::title).About("The label of the title.");
    c.Field("description", &InventListCell::description).About("The label of the description.");
    c.Field("descripValue", &InventListCell::descripValue).About("The label of the value.");
    c.Field("image", &InventListCell::image).About("The image of the item's picture.");
    c.Field("background", &InventListCell::background).About("For the scripts; the host never reads it.");
    c.Field("expandFrame", &InventListCell::expandFrame).About("The image shown on the selected card.");
    c.Field("canvasGroup", &InventListCell::canvasGroup).About("What fades the card.");
    c.ReadOnly("data", &InventListCell::data).About("The item that it shows.");
    c.Method("UpdateContent(item)", &InventListCell::UpdateContent).About("Shows the item.");
}

NOX_DESCRIBE(InventListView, "InventListView") {
    c.About("The pile of inventory list cards.");
    c.Method("UpdateData(items)", &InventListView::UpdateData).About("Shows the list of InventListItem.");
    c.Method("OnSelectionChanged(index)", &InventListView::OnSelectionChanged)
        .About("What the scroller calls with the index of the item at rest, from 0.");
}

NOX_DESCRIBE(InventLoader, "InventLoader") {
    c.About("Collects the scripts' items for the inventory list.");
    c.Field("scrollView", &InventLoader::scrollView).About("The list that shows them.");
    c.Property("itemData", &InventLoader::itemData).About("The items added so far.");
    c.Method("AdditemData(title, description, url, value, unlock)", &InventLoader::AdditemData)
        .About("Adds an item.");
    c.Method("UpdateData()", &InventLoader::UpdateData).About("Shows all items added so far.");
}

void InventListCell::UpdateContent(const InventListItem& item) {
    data = item;
    Image& picture = Required(image, "image");
    picture.SetOverrideSprite(ResManager::Instance().GetAtlasSprite("inventProp", item.Url));
    Required(descripValue, "descripValue").SetText(item.Value);
    Required(title, "title").SetText(item.Title);
    Required(description, "description").SetText(item.Description);
    Log::Info("itemData.Unlock {}", ToTitleText(item.Unlock));
    // White leaves the picture's own colours as they are; a locked item is tinted dark.
    picture.SetColor(NLog::HexToColor(item.Unlock ? "#FFFFFF" : "#3A3939"));
    // A card that takes another item may become, or cease to be, the earliest or latest one, so
    // the order is set again after each update.
    SortSiblings();
}

void InventListCell::SortSiblings() {
    const SceneObject* parent = GetSceneObject().Parent();
    if (!parent)
        return;
    // The cards are gathered before one is moved, as SetSiblingIndex changes the order of the
    // children walked here.
    std::vector<InventListCell*> cells;
    for (const auto& sibling : parent->Children()) {
        // Inactive cards are left out, so that an Index they still hold cannot win a place at
        // either end.
        if (auto* cell = sibling->GetComponent<InventListCell>(); cell && sibling->IsActive())
            cells.push_back(cell);
    }
    if (cells.empty())
        return;
    // Compares by Index, not by the item's data. The cards in between are not moved themselves.
    const auto [earliest, latest] = std::ranges::minmax(cells, {}, &CarouselCell::Index);
    earliest->GetSceneObject().SetSiblingIndex(parent->ChildCount());
    latest->GetSceneObject().SetSiblingIndex(0);
}

// Position 1 is the bottom of the pile and 0 the end of the lift. At 0.625 the height is 0.375,
// half of PILE, so the tilt is -7.5 and the lift 0. At 0.25 the tilt is 0 from either formula, so
// there is no jump. At 0.125 the lift is 0.5: the tilt is 12.5, the card is 250 up and its alpha
// is about 0.97. At 0 it is fully transparent.
void InventListCell::UpdatePosition(float position) {
    const float height = 1 - position;
    const float lift = std::max(0.0f, height - PILE) / (1 - PILE);
    Transform& transform = GetTransform();
    transform.SetLocalEulerAngles(
        {0, 0, height < PILE ? (1 - height / PILE) * BOTTOM_TILT : lift * LIFTED_TILT});
    transform.SetLocalPosition({0, LIFTED_HEIGHT * lift, 0});
    Required(canvasGroup, "canvasGroup").SetAlpha(Eased(Ease::OutQuint, 1 - lift));
    Log::Info("{} {} {}            transform.localRotation.z {}", GetSceneObject().name, height, lift,
              transform.LocalRotation().z);
}

// Here the flag counts: true hides the frame and false shows it, whichever item is selected.
void InventListCell::HideExpandFrame(bool flag) {
    Required(expandFrame, "expandFrame").GetSceneObject().SetActive(!flag);
}

void InventListView::OnSelectionChanged(int index) {
    Log::Info("OnSelectionChanged{}", index);
    ExpandCellDetail(index);
}

void InventLoader::AdditemData(std::string title, std::string description, std::string url, std::string value,
                               bool unlock) {
    // Logged first, because the next line moves the texts out of the parameters.
    Log::Info("{} {} {} {}", title, description, url, ToTitleText(unlock));
    itemData.push_back({std::move(title), std::move(description), std::move(url), std::move(value), unlock});
}

} // namespace nox
