/*
 * Answers calls to Java from tables of C++ functions. `FindClass` wraps a name in a
 * `DesktopClass`, whose three calls go through `Invoke` to the function listed in `classes`, and
 * differ only in the kind of result they expect. A permission counts as granted as soon as it is
 * requested.
 */
#include "engine/device/DesktopJava.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace nox {
namespace {

class DesktopClass : public JavaClass {
public:
    DesktopClass(DesktopJava& host, std::string name) : _host(host), _name(std::move(name)) {}

    void Call(const std::string& method, const JavaArguments& arguments) override {
        Invoke<std::monostate>(method, arguments);
    }
    JavaText CallForText(const std::string& method, const JavaArguments& arguments) override {
        return Invoke<JavaText>(method, arguments);
    }
    bool CallForFlag(const std::string& method, const JavaArguments& arguments) override {
        return Invoke<bool>(method, arguments);
    }

private:
    template <class T>
    T Invoke(const std::string& method, const JavaArguments& arguments) const {
        // Looked up anew at each call, so a method replaced after `FindClass` takes effect. `at`
        // throws if the class has been removed since.
        const DesktopJava::Methods& methods = _host.classes.at(_name);
        const auto found = methods.find(method);
        if (found == methods.end())
            throw Error("the stand-in for {} has no method {}", _name, method);
        // `std::get` throws when the function returned another kind, such as a flag for
        // `CallForText`.
        return std::get<T>(found->second(arguments));
    }

    // Not owned: the host must outlive each class it has handed out.
    DesktopJava& _host;
    std::string _name;
};

} // namespace

std::unique_ptr<JavaClass> DesktopJava::FindClass(const std::string& name) {
    if (!classes.contains(name))
        throw Error("there is no stand-in for the Java class {}", name);
    return std::make_unique<DesktopClass>(*this, name);
}

JavaText DesktopJava::LaunchExtra(const std::string& name) {
    const auto found = launchExtras.find(name);
    return found == launchExtras.end() ? JavaText() : found->second;
}

void DesktopJava::RequestPermission(const std::string& permission) {
    Log::Info("[java] grant {}", permission);
    _granted.insert(permission);
}

} // namespace nox
