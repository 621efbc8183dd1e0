#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Carousel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Event.h"

namespace nox {

struct InventItemData {
    /// From a JSON object with the fields' names as keys. Others are ignored.
    static InventItemData Parse(std::string_view json);

    std::string Description;
    /// The name of the picture.
    std::string Url;
    std::string Value;
    std::string Owner;
    std::string Location;
    std::string Area;
    std::string Square;
    std::string Time;
    std::string TypeFrame;
    std::string TypeName;
    /// From 0 to 15: five stars, in three grades.
    int Quality = 0;
    int Count = 0;
};

NOX_DESCRIBED(InventItemData);

struct InventCarouselContext {
    int SelectedIndex = -1;
};

/// A card of the inventory carousel. The state "scroll" of its animator is its way across the view.
class CellNew : public CarouselCellOf<InventItemData, InventCarouselContext> {
    NOX_CLASS(CellNew, CarouselCell);

public:
    void UpdateContent(const InventItemData& item) override;
    void UpdatePosition(float position) override;
    /// Shows the frame on the selected item, whatever the flag.
    void HideExpandFrame(bool flag) override;

private:
    void OnEnable() override { UpdatePosition(currentPosition); }

    void ShowStars(int quality);

    Handle<Animator> animator;
    Handle<Label> Owner;
    Handle<Label> getTime;
    Handle<Label> Area;
    Handle<Label> Location;
    Handle<Label> square;
    Handle<Label> description;
    Handle<Label> descripValue;
    Handle<Label> typeName;
    Handle<Label> count;
    Handle<Image> image;
    Handle<Image> expandFrame;
    Handle<Image> typeFrame;
    /// Its own, through which the middle card is drawn on top.
    Handle<Canvas> canvas;
    /// Five, each with the children "Icon2" and "Icon3".
    std::vector<Handle<SceneObject>> starObjList;
    InventItemData data;
    float currentPosition = 0;
};

/// A loop of inventory cards, one of which is selected. A single card neither moves nor is selected.
class InventCarouselView : public CarouselViewOf<InventItemData, InventCarouselContext> {
    NOX_CLASS(InventCarouselView, CarouselView);

public:
    /// The source index as of the last selection, and not the selected index: scripts allow for that.
    int selectIndex = 0;
    /// At every change of the selection.
    Event<> rollEvent;

    void UpdateData(std::vector<InventItemData> items);
    /// Selects the item and scrolls to it.
    void SelectCell(int index);

private:
    void UpdatePosition(float position) override;
    void OnSelectionChanged(int index) override { UpdateSelection(index); }
    void UpdateSelection(int index);
};

/// Collects the scripts' items for the inventory carousel.
class InventTLoader : public Component {
    NOX_CLASS(InventTLoader, Component);

public:
    std::vector<InventItemData> itemData;
    Handle<InventCarouselView> scrollView;

    void AdditemData(std::string_view jsParama, std::string Description);
    /// Shows all items added so far, and selects the first.
    void UpdateData();
    int GetSourceIndex() const { return Required(scrollView, "scrollView").selectIndex; }
};

} // namespace nox
