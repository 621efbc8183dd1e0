#include "shell/UiManager.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/canvas/Canvas.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

namespace nox {

NOX_DESCRIBE(UiManager, "UiManager") {
    c.StaticReadOnly("Instance", &UiManager::Instance);
    c.Method("SetScreenMatchValue()", &UiManager::SetScreenMatchValue);
    c.Method("showUI(name)", &UiManager::showUI);
    c.Method("ResetScreenMatch(canvas)", &UiManager::ResetScreenMatch);
    c.Static("ResizeBuffers(widthScale, heightScale)", &UiManager::ResizeBuffers);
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
    if (screen.width == 0 || screen.height / screen.width <= 1)
        screenMatchValue = 1;
}

void UiManager::showUI(std::string_view name) {
    Log::Info("[UiManager] showUI {}", name);
}

void UiManager::ResetScreenMatch(SceneObject* canvas) const {
    if (auto* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr)
        scaler->match = screenMatchValue;
}

void UiManager::ResizeBuffers(float widthScale, float heightScale) {
    Renderer::Instance().SetBufferScale({widthScale, heightScale});
}

} // namespace nox
