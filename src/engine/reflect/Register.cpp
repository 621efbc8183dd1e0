#include "engine/reflect/Register.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/LuaEnvironment.h"

namespace nox {

NOX_DESCRIBE(Log, "Engine.Log") {
    c.Static("Info(message)", [](const Printed& message) { Log::Info(message.text); });
    c.Static("Warning(message)", [](const Printed& message) { Log::Warning(message.text); });
    c.Static("Error(message)", [](const Printed& message) { Log::Error(message.text); });
}

NOX_DESCRIBE(Time, "Engine.Time") {
    c.StaticReadOnly("time", &Time::Now);
    c.StaticReadOnly("deltaTime", &Time::Delta);
    c.StaticReadOnly("unscaledTime", &Time::UnscaledNow);
    c.StaticReadOnly("unscaledDeltaTime", &Time::UnscaledDelta);
    c.Constant("fixedDeltaTime", Time::FIXED_DELTA);
    c.StaticProperty("timeScale", &Time::Scale, &Time::SetScale);
    c.StaticReadOnly("frameCount", &Time::FrameCount);
}

NOX_DESCRIBE(Settings, "Engine.Settings") {
    using Key = const std::string&;
    const auto getInt = [](Key key, int fallback) { return Settings::Instance().GetInt(key, fallback); };
    const auto getText = [](Key key, Key fallback) { return Settings::Instance().GetText(key, fallback); };
    c.Static("Has(key)", [](Key key) { return Settings::Instance().Has(key); });
    c.Static("GetInt(key, fallback)", getInt, 0);
    c.Static("GetText(key, fallback)", getText, "");
    c.Static("SetInt(key, value)", [](Key key, int value) { Settings::Instance().SetInt(key, value); });
    c.Static("SetText(key, value)", [](Key key, Key value) { Settings::Instance().SetText(key, value); });
    c.Static("Delete(key)", [](Key key) { Settings::Instance().Delete(key); });
}

void RegisterReflect(ClassRegistry& classes) {
    RegisterThreadSafe(classes);
    classes.Add<Object, EventBase, LuaEnvironment, Time, Settings>();
}

void RegisterThreadSafe(ClassRegistry& classes) {
    classes.Add<Vector2, Vector3, Vector4, Quaternion, Color, Rect, Ray, Log>();
}

} // namespace nox
