#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nox {

/// A Java `String`, which may be null.
using JavaText = std::optional<std::string>;
using JavaArguments = std::vector<JavaText>;

/// The static methods of a Java class that take only texts. A method that is missing, or an exception in
/// it, is thrown as an `Error` with Java's message. Main thread only.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    virtual void Call(const std::string& method, const JavaArguments& arguments = {}) = 0;
    virtual JavaText CallForText(const std::string& method, const JavaArguments& arguments = {}) = 0;
    virtual bool CallForFlag(const std::string& method, const JavaArguments& arguments = {}) = 0;
};

/// The app's Java side. Main thread only.
class JavaHost {
public:
    static JavaHost& Instance();

    virtual ~JavaHost() = default;

    /// By a name such as "com/example/Helper". Throws when there is none.
    virtual std::unique_ptr<JavaClass> FindClass(const std::string& name) = 0;

    /// A text extra of the intent that started the current activity.
    virtual JavaText LaunchExtra(const std::string& name) = 0;

    virtual bool HasPermission(const std::string& permission) = 0;
    /// Asks the user, and does not wait for the answer.
    virtual void RequestPermission(const std::string& permission) = 0;
};

/// What the Java side sends to a scene object.
struct HostMessage {
    /// Calls the method on the object's components, with the text if it takes one. Throws when nothing
    /// takes the message. Main thread only.
    void Deliver() const;

    std::string object;
    std::string method;
    std::string text;
};

} // namespace nox
