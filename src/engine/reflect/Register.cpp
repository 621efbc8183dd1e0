/*
 * Describes the host's log, clocks and stored settings to scripts, and adds the classes of this
 * folder to a registry. Each NOX_DESCRIBE body names a class for Lua and hands the builder
 * functions or lambdas with their help texts. The members of these three classes are all static,
 * and those of Settings reach the one instance. RegisterReflect gives the full set, and goes
 * through RegisterThreadSafe for the part that any thread may use.
 */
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
    c.About("Writes to the host's log.");
    // Taking Printed rather than a string lets a script log a value of another type without
    // converting it first.
    c.Static("Info(message)", [](const Printed& message) {
         Log::Info(message.text);
     }).About("Logs the value, after tostring, as information; nil logs an empty line.");
    c.Static("Warning(message)", [](const Printed& message) {
         Log::Warning(message.text);
     }).About("Logs the value, after tostring, as a warning.");
    c.Static("Error(message)", [](const Printed& message) {
         Log::Error(message.text);
     }).About("Logs the value, after tostring, as an error.");
}

NOX_DESCRIBE(Time, "Engine.Time") {
    c.About(
        "The clocks, in seconds; they move once a frame. In a window a frame adds the wall-clock time that "
        "it took; headless each frame adds 1/60 s, however long it took, so the clocks run ahead of the wall "
        "clock. What is said elsewhere to run on real time runs on unscaledTime. Only the network's "
        "time-outs follow the wall clock in both: wait on them, or on os.time(), for an answer from a "
        "server.");
    // The getter's address is handed over, not its result, so a script reads the clock as it
    // stands at that moment.
    c.StaticReadOnly("time", &Time::Now)
        .About(
            "Game time since the start; it runs at timeScale, and a frame adds at most a third of a second.");
    c.StaticReadOnly("deltaTime", &Time::Delta).About("The game time that the last frame took.");
    c.StaticReadOnly("unscaledTime", &Time::UnscaledNow)
        .About(
            "Time since the start, which timeScale does not change: the wall clock's in a window, 1/60 s a "
            "frame headless.");
    c.StaticReadOnly("unscaledDeltaTime", &Time::UnscaledDelta)
        .About("What the last frame added to unscaledTime: the time it took in a window, 1/60 s headless.");
    // Here the value itself is handed over, as it does not change during a run: 0.02 s makes 50
    // fixed steps in a second of game time.
    c.Constant("fixedDeltaTime", Time::FIXED_DELTA).About("The game time of one fixed step: 0.02.");
    c.StaticProperty("timeScale", &Time::Scale, &Time::SetScale)
        .About("How fast game time runs: 1 is real time and 0 stops it; a change takes effect with the next "
               "frame.");
    c.StaticReadOnly("frameCount", &Time::FrameCount)
        .About("The number of the running frame: 1 for the first, 0 before it.");
}

NOX_DESCRIBE(Settings, "Engine.Settings") {
    c.About(
        "Values kept by key across runs, in a file that every change replaces at once. A change that cannot "
        "be written, as on a full disk, is kept for the run with a warning, and saved with the next that "
        "can. Keys and texts are kept as UTF-8: each byte sequence that is not is kept as U+FFFD. A text "
        "holds at most 1 MiB, and the file at most 4 MiB; a change past either is an error, and changes "
        "nothing.");
    using Key = const std::string&;
    // The instance is looked up inside the lambda, so describing the class does not touch the
    // settings; the first call from a script does.
    const auto getInt = [](Key key, int fallback) { return Settings::Instance().GetInt(key, fallback); };
    const auto getText = [](Key key, Key fallback) { return Settings::Instance().GetText(key, fallback); };
    c.Static("Has(key)", [](Key key) {
         return Settings::Instance().Has(key);
     }).About("Whether a value is kept under key.");
    // The last argument is the default for fallback, the last parameter: GetInt("level") answers 0
    // when nothing is kept under that key.
    c.Static("GetInt(key, fallback)", getInt, 0)
        .About("The integer kept under key, or fallback when there is none or it is text.");
    c.Static("GetText(key, fallback)", getText, "")
        .About("The text kept under key, or fallback when there is none or it is a number.");
    c.Static("SetInt(key, value)", [](Key key, int value) {
         Settings::Instance().SetInt(key, value);
     }).About("Keeps the integer under key and saves.");
    c.Static("SetText(key, value)", [](Key key, Key value) {
         Settings::Instance().SetText(key, value);
     }).About("Keeps the text under key, with U+FFFD for what is not UTF-8, and saves.");
    c.Static("Delete(key)", [](Key key) {
         Settings::Instance().Delete(key);
     }).About("Forgets the value under key and saves.");
}

// Calling this alone gives the full set, since it adds the thread-safe classes itself.
void RegisterReflect(ClassRegistry& classes) {
    RegisterThreadSafe(classes);
    classes.Add<Object, EventBase, LuaEnvironment, Time, Settings>();
}

// A class belongs here only if its functions can run on any thread at once. Time and Settings are
// therefore added by the function above.
void RegisterThreadSafe(ClassRegistry& classes) {
    classes.Add<Vector2, Vector3, Vector4, Quaternion, Color, Rect, Ray, Log>();
}

} // namespace nox
