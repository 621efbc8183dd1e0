/*
 * Adds the classes of the UI to the registry that it is given, grouped by the feature they serve.
 * A class that is in none of the lists is not added here, so a new one needs both its header and
 * an entry.
 */
#include "ui/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "ui/ButtonEx.h"
#include "ui/ClickPlayAnimation.h"
#include "ui/Dropdowns.h"
#include "ui/EventTriggerListener.h"
#include "ui/GuideController.h"
#include "ui/GuideDragHelper.h"
#include "ui/InventCarousel.h"
#include "ui/InventList.h"
#include "ui/LobbyScrollRect.h"
#include "ui/PageView.h"
#include "ui/PassThrough.h"
#include "ui/ScrollRects.h"
#include "ui/SpriteAtlas.h"
#include "ui/TreeViewControl.h"

namespace nox {

void RegisterUi(ClassRegistry& classes) {
    using namespace Module::Guide;

    classes.Add<EventTriggerListener, UIPassEvent, PassClick, ClickPlayAnimation, ButtonEx, EventType>();
    // The last four include scroll views derived from ScrollView, which is not itself added here.
    classes.Add<DropDownCustom, UiDropDownExtend, UiScrollRectExtend, RankScrollRect, LobbyScrollRect>();
    // The base stands ahead of the two page views derived from it.
    classes.Add<PageSnapper, PageView, SimplePageView>();
    classes.Add<TreeViewControl, TreeViewItem, TreeViewData, TreeViewTest>();
    classes
        .Add<GuideController, GuideBase, CircleGuide, RectGuide, GuideType, TranslateType, GuideDragHelper>();
    classes.Add<InventItemData, CellNew, InventCarouselView, InventTLoader>();
    classes.Add<InventListItem, InventListCell, InventListView, InventLoader>();
    classes.Add<SpriteAtlas>();
}

} // namespace nox
