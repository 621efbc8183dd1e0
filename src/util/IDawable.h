#pragma once

namespace nox {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate(float DeltaTime) = 0;
    virtual void OnLateUpdate(float DeltaTime) = 0;
};

class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void Dispose() = 0;
};

/// A base for objects that their owner updates and disposes by hand.
class IDawable : public IUpdate, public IDispose {
public:
    void Dispose() override {}
    void OnUpdate(float /*deltaTime*/) override {}
    void OnLateUpdate(float /*deltaTime*/) override {}
};

} // namespace nox
