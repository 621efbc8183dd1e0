#pragma once

#include "engine/device/JavaHost.h"
#include "engine/scene/Mailbox.h"

#include <jni.h>

namespace nox {

/// The Java side in a real virtual machine, which must have the class `nox.NativeBridge` (in java/) and
/// have the main thread attached.
class JniHost : public JavaHost {
public:
    /// Messages from Java are delivered from now on, for as long as this exists.
    explicit JniHost(JavaVM* machine);
    ~JniHost() override;

    std::unique_ptr<JavaClass> FindClass(const std::string& name) override;
    JavaText LaunchExtra(const std::string& name) override;
    bool HasPermission(const std::string& permission) override;
    void RequestPermission(const std::string& permission) override;

private:
    JNIEnv* _env = nullptr;
    const Mailbox _mailbox = Mailbox::Main();
};

} // namespace nox
