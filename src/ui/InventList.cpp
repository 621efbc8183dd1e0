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
constexpr float BOTTOM_TILT = -15;
constexpr float LIFTED_TILT = 25;
constexpr float LIFTED_HEIGHT = 500;

} // namespace

NOX_DESCRIBE(InventListItem, "InventListItem") {
    c.Constructor(
        "(title, description, url, value, unlock)",
        [](std::string title, std::string description, std::string url, std::string value, bool unlock) {
            return InventListItem{std::move(title), std::move(description), std::move(url), std::move(value),
                                  unlock};
        });
    c.Field("Title", &InventListItem::Title);
    c.Field("Description", &InventListItem::Description);
    c.Field("Url", &InventListItem::Url);
    c.Field("Value", &InventListItem::Value);
    c.Field("Unlock", &InventListItem::Unlock);
}

NOX_DESCRIBE(InventListCell, "InventListCell") {
    c.Field("title", &InventListCell::title);
    c.Field("description", &InventListCell::description);
    c.Field("descripValue", &InventListCell::descripValue);
    c.Field("image", &InventListCell::image);
    c.Field("background", &InventListCell::background);
    c.Field("expandFrame", &InventListCell::expandFrame);
    c.Field("canvasGroup", &InventListCell::canvasGroup);
    c.ReadOnly("data", &InventListCell::data);
    c.Method("UpdateContent(item)", &InventListCell::UpdateContent);
}

NOX_DESCRIBE(InventListView, "InventListView") {
    c.Method("UpdateData(items)", &InventListView::UpdateData);
    c.Method("OnSelectionChanged(index)", &InventListView::OnSelectionChanged);
}

NOX_DESCRIBE(InventLoader, "InventLoader") {
    c.Field("scrollView", &InventLoader::scrollView);
    c.Property("itemData", &InventLoader::itemData);
    c.Method("AdditemData(title, description, url, value, unlock)", &InventLoader::AdditemData);
    c.Method("UpdateData()", &InventLoader::UpdateData);
}

void InventListCell::UpdateContent(const InventListItem& item) {
    data = item;
    Image& picture = Required(image, "image");
    picture.SetOverrideSprite(ResManager::Instance().GetAtlasSprite("inventProp", item.Url));
    Required(descripValue, "descripValue").SetText(item.Value);
    Required(title, "title").SetText(item.Title);
    Required(description, "description").SetText(item.Description);
    Log::Info("itemData.Unlock {}", ToTitleText(item.Unlock));
    picture.SetColor(NLog::HexToColor(item.Unlock ? "#FFFFFF" : "#3A3939"));
    SortSiblings();
}

void InventListCell::SortSiblings() {
    const SceneObject* parent = GetSceneObject().Parent();
    if (!parent)
        return;
    std::vector<InventListCell*> cells;
    for (const auto& sibling : parent->Children()) {
        if (auto* cell = sibling->GetComponent<InventListCell>(); cell && sibling->IsActive())
            cells.push_back(cell);
    }
    if (cells.empty())
        return;
    const auto [earliest, latest] = std::ranges::minmax(cells, {}, &CarouselCell::Index);
    earliest->GetSceneObject().SetSiblingIndex(parent->ChildCount());
    latest->GetSceneObject().SetSiblingIndex(0);
}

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

void InventListCell::HideExpandFrame(bool flag) {
    Required(expandFrame, "expandFrame").GetSceneObject().SetActive(!flag);
}

void InventListView::OnSelectionChanged(int index) {
    Log::Info("OnSelectionChanged{}", index);
    ExpandCellDetail(index);
}

void InventLoader::AdditemData(std::string title, std::string description, std::string url, std::string value,
                               bool unlock) {
    Log::Info("{} {} {} {}", title, description, url, ToTitleText(unlock));
    itemData.push_back({std::move(title), std::move(description), std::move(url), std::move(value), unlock});
}

} // namespace nox
