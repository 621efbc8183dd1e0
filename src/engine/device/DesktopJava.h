#pragma once

#include "engine/device/JavaHost.h"

#include <functional>
#include <map>
#include <set>
#include <variant>

namespace nox {

/// Stands in for the Java side, with classes written in C++. Its user grants every permission asked for.
class DesktopJava : public JavaHost {
public:
    using Result = std::variant<std::monostate, JavaText, bool>;
    using Method = std::function<Result(const JavaArguments&)>;
    using Methods = std::map<std::string, Method>;

    std::map<std::string, Methods> classes;
    std::map<std::string, std::string> launchExtras;

    std::unique_ptr<JavaClass> FindClass(const std::string& name) override;
    JavaText LaunchExtra(const std::string& name) override;
    bool HasPermission(const std::string& permission) override { return _granted.contains(permission); }
    void RequestPermission(const std::string& permission) override;

private:
    std::set<std::string> _granted;
};

} // namespace nox
