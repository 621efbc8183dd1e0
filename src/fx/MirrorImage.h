#pragma once

#include "engine/canvas/Graphic.h"

namespace nox {

/// What the picture holds: the left half, the bottom half, or the bottom-left quarter.
enum class MirrorDir { Horizontal, Vertical, Quater };
NOX_DESCRIBED(MirrorDir);

/// Fills a simple image with a half or a quarter of a symmetric picture and its reflections. It leaves every
/// other graphic as it is.
class MirrorImage : public MeshEffect {
    NOX_CLASS(MirrorImage, MeshEffect);

public:
    static constexpr int AxisX = 0;
    static constexpr int AxisY = 1;

    /// Adds a copy of a vertex, reflected on that axis about half of `doubleCenter`.
    static void AddMirrorVert(Geometry& vh, size_t srcVertIdx, int axis, float doubleCenter);

    void ModifyMesh(Geometry& vh) override;

    /// Gives the rectangle the size of the whole picture. Nothing happens without a sprite.
    void SetNativeSize();

private:
    static void SimpleMirrorHor(Geometry& vh, float doubleX);
    static void SimpleMirrorVer(Geometry& vh, float doubleY);
    static void SimpleMirrorQuat(Geometry& vh, Vector2 doubleCenter);

    void _SimpleMirror(Geometry& vh) const;
    /// How many times the picture fits across and up.
    Vector2 Copies() const;
    void ShrinkVert(Geometry& vh, const Rect& rect) const;

    MirrorDir _direction = MirrorDir::Horizontal;
};

} // namespace nox
