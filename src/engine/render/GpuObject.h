#pragma once

#include <memory>

namespace nox {

/// Owns one object of the graphics driver, or none. It may outlive the context, and is empty from then on.
class GpuObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture };

    GpuObject() = default;
    ~GpuObject() { Reset(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    /// Makes the object, and the context if need be. False when it was there already.
    bool Create(Kind kind);
    void Reset();

    unsigned Name() const { return _name; }

private:
    std::weak_ptr<void> _context;
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
};

} // namespace nox
