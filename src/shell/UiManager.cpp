/*
 * Works out one match value from the screen's shape and hands it to canvas scalers on request.
 * Instance and the start hook both go through init, so whichever comes first does the calculation
 * and later ones leave it. ResizeBuffers is apart from this and only passes its scales to the
 * renderer.
 */
#include "shell/UiManager.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/canvas/Canvas.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

namespace nox {

NOX_DESCRIBE(UiManager, "UiManager") {
    c.About("Fits the canvases to the screen's shape.");
    c.StaticReadOnly("Instance", &UiManager::Instance)
        .About("The one UiManager; its first reading works out the match value.");
    c.Method("SetScreenMatchValue()", &UiManager::SetScreenMatchValue)
        .About(
            "Makes the match value 1, to fit heights, when the screen is less than twice as high as it is "
            "wide (its height divided by its width in whole numbers is at most 1); otherwise it leaves it.");
    c.Method("showUI(name)", &UiManager::showUI)
        .About("Only logs \"[UiManager] showUI\" followed by the name.");
    c.Method("ResetScreenMatch(canvas)", &UiManager::ResetScreenMatch)
        .About("Gives the canvas scaler on that object the match value; nil or an object without one does "
               "nothing.");
    c.Static("ResizeBuffers(widthScale, heightScale)", &UiManager::ResizeBuffers)
        .About("Has the cameras of the screen draw at these shares of its width and height, from 0 to 1; the "
               "overlay stays sharp.");
}

UiManager& UiManager::Instance() {
    UiManager& instance = Service<UiManager>();
    instance.init();
    return instance;
}

void UiManager::start() {
    Log::Info("[UiManager] start");
    Service<UiManager>().init();
}

void UiManager::init() {
    if (!std::exchange(_init, true))
        SetScreenMatchValue();
}

void UiManager::SetScreenMatchValue() {
    const Screen& screen = Screen::Instance();
    // The division drops the remainder: 1080 wide by 1920 high gives 1 and sets the match to 1,
    // while 1080 by 2160 gives 2 and leaves it. The width is tested first, since dividing by zero
    // is undefined.
    if (screen.width == 0 || screen.height / screen.width <= 1)
        screenMatchValue = 1;
}

void UiManager::showUI(std::string_view name) {
    Log::Info("[UiManager] showUI {}", name);
}

void UiManager::ResetScreenMatch(SceneObject* canvas) const {
    // The value is copied at the moment of the call, so a later SetScreenMatchValue does not reach
    // this scaler.
    if (auto* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr)
        scaler->match = screenMatchValue;
}

void UiManager::ResizeBuffers(float widthScale, float heightScale) {
    Renderer::Instance().SetBufferScale({widthScale, heightScale});
}

} // namespace nox
