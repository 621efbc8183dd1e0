/*
 * Adds the canvas's reflected types to a ClassRegistry, with one Add call for each family: base
 * canvas parts, graphics, layout, input events, controls, scrolling and carousels. Enumerations
 * such as MovementType are listed as types of their own, beside the components whose fields use
 * them.
 */
#include "engine/canvas/Register.h"

#include "engine/canvas/Carousel.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/UiEvents.h"
#include "engine/canvas/UiParticles.h"
#include "engine/reflect/ClassRegistry.h"

namespace nox {

void RegisterCanvas(ClassRegistry& classes) {
    classes.Add<UiTransform, UiComponent, Canvas, CanvasMode, CanvasScaler, CanvasGroup, ClipRect>();
    classes
        .Add<Graphic, MeshEffect, Image, ImageType, ImageFill, TextureImage, Label, Alignment, UiParticles>();
    classes.Add<ChildLayout, StackLayout, GridLayout, SizeFitter, LayoutSize>();
    classes.Add<UiEvents, InputEvent, MoveEvent, PointerEvent>();
    classes.Add<Control, Button, Toggle, ToggleGroup, Dropdown>();
    classes.Add<TrackControl, TrackDirection, Slider, Scrollbar, ScrollView, MovementType,
                ScrollbarVisibility>();
    classes.Add<CarouselView, CarouselCell, SnapScroller>();
}

} // namespace nox
