#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Carousel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace nox {

struct InventListItem {
    std::string Title;
    std::string Description;
    /// The name of the picture in the atlas.
    std::string Url;
    std::string Value;
    bool Unlock = false;
};

NOX_DESCRIBED(InventListItem);

/// A card of the inventory list. The cards lie fanned on a pile, and the top one lifts off and fades.
class InventListCell : public CarouselCellOf<InventListItem> {
    NOX_CLASS(InventListCell, CarouselCell);

public:
    void UpdateContent(const InventListItem& item) override;
    void UpdatePosition(float position) override;
    void HideExpandFrame(bool flag) override;

private:
    /// Puts the earliest item on top of the pile, and the latest at its bottom.
    void SortSiblings();

    Handle<Label> title;
    Handle<Label> description;
    Handle<Label> descripValue;
    Handle<Image> image;
    /// For the scripts.
    Handle<Image> background;
    Handle<Image> expandFrame;
    Handle<CanvasGroup> canvasGroup;
    InventListItem data;
};

class InventListView : public CarouselViewOf<InventListItem> {
    NOX_CLASS(InventListView, CarouselView);

public:
    void UpdateData(std::vector<InventListItem> items) { UpdateContents(std::move(items)); }
    void OnSelectionChanged(int index) override;
};

/// Collects the scripts' items for the inventory list.
class InventLoader : public Component {
    NOX_CLASS(InventLoader, Component);

public:
    std::vector<InventListItem> itemData;
    Handle<InventListView> scrollView;

    void AdditemData(std::string title, std::string description, std::string url, std::string value,
                     bool unlock);
    /// Shows all items added so far.
    void UpdateData() { Required(scrollView, "scrollView").UpdateData(itemData); }
};

} // namespace nox
