/*
 * Fills DesktopJava's table with functions that answer in place of the app's Java classes. Small
 * factories build them: some give a fixed value, some write a log line, and some post a message to
 * SdkHelper's scene object through the main mailbox, the way a reply would come. DefineStandIns
 * files them under the class names of HostClasses.
 */
#include "sdk/HostClasses.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/device/DesktopJava.h"
#include "engine/scene/Mailbox.h"
#include "engine/scene/SceneObject.h"
#include "sdk/SdkHelper.h"

namespace nox {
namespace {

using Method = DesktopJava::Method;

Method Answers(DesktopJava::Result result) {
    return [result](const JavaArguments&) { return result; };
}

Method AnswersText(const char* text) {
    return Answers(JavaText(text));
}

// A call of logEvent with "start" and a null logs `[java] logEvent start null`. Only the pointer
// `name` is kept, so it must outlive the method, as a literal does.
Method Logs(const char* name) {
    return [name](const JavaArguments& arguments) {
        std::string line = fmt::format("[java] {}", name);
        for (const JavaText& argument : arguments)
            line += ' ' + argument.value_or("null");
        Log::Info(line);
        return std::monostate();
    };
}

Method SendsToBridge(const char* method, const char* text) {
    return [=](const JavaArguments&) {
        // The path is read when the method is called, so SdkHelper is not touched while
        // DefineStandIns runs.
        const HostMessage message{'/' + SdkHelper::Instance().GetSceneObject().Path(), method, text};
        Mailbox::Main().Post([message] { message.Deliver(); });
        return std::monostate();
    };
}

// Shared by DEVICE and ADS, so both give the same manifest.
DesktopJava::Result MetaData(const JavaArguments& arguments) {
    const JavaText& key = arguments.at(0);
    if (key == "sdk_name")
        return JavaText("desktop");
    if (key == "ad_class_name")
        return JavaText("MediationAdHelper");
    return JavaText();
}

} // namespace

void HostClasses::DefineStandIns() {
    auto& classes = Service<DesktopJava>().classes;
    classes[SOCIAL] = {
        {"FacebookInit", Logs("FacebookInit")},
        {"FacebookLogin",
         SendsToBridge("FacebookToken", R"({"userId":"desktop-user","token":"desktop-login"})")},
        {"doShare", SendsToBridge("FacebookShareCallBack", "success")},
    };
    classes[DEVICE] = {
        {"getMetaData", MetaData},        {"getDeviceID", AnswersText("desktop-device-id")},
        {"getBrand", AnswersText("nox")}, {"getModel", AnswersText("desktop")},
        {"getOs", AnswersText("Linux")},  {"isPad", Answers(false)},
    };
    classes[ADS] = {{"getMetaData", MetaData}};
    classes[ANALYTICS] = {{"logEvent", Logs("logEvent")}};
}

} // namespace nox
