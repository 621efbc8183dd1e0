/*
 * Squeezes the four vertices of a simple image into the part of its rectangle that the sprite
 * covers, and adds reflected vertices and triangles for the rest. ModifyMesh decides whether the
 * mesh qualifies, _SimpleMirror shrinks it and picks the direction, and AddMirrorVert makes each
 * new vertex. The shrinking has to come first, because the reflections are taken from the shrunk
 * corners. The fixed indices rely on corners in the order bottom left, top left, top right, bottom
 * right.
 */
#include "fx/MirrorImage.h"

#include "engine/canvas/Image.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(MirrorDir, "MirrorDir") {
    c.About("What a mirrored picture holds: the left half, the bottom half, or the bottom-left quarter.");
    c.Enumerators({"Horizontal", "Vertical", "Quater"});
}

NOX_DESCRIBE(MirrorImage, "MirrorImage") {
    c.About("Fills a simple image with a half or a quarter of a symmetric picture and its reflections; it "
            "leaves every other graphic as it is.");
    c.Constant("AxisX", MirrorImage::AxisX).About("The axis number of x: 0.");
    c.Constant("AxisY", MirrorImage::AxisY).About("The axis number of y: 1.");
    c.WatchedField("_direction", &MirrorImage::_direction, &MirrorImage::MarkMeshDirty)
        .About("What the picture holds, a MirrorDir.");
    c.ReadOnly("RectTrans", &MirrorImage::GetUiTransform).About("The image's rectangle.");
    c.Method("SetNativeSize()", &MirrorImage::SetNativeSize)
        .About("Gives the rectangle the size of the whole picture; nothing happens without a sprite.");
}

void MirrorImage::ModifyMesh(Geometry& vh) {
    const auto* image = dynamic_cast<const Image*>(GetGraphic());
    if (IsActiveAndEnabled() && image && image->GetType() == ImageType::Simple && vh.vertices.size() == 4)
        _SimpleMirror(vh);
}

void MirrorImage::_SimpleMirror(Geometry& vh) const {
    // A reflection about the centre c takes x to 2c - x, so the doubled centre is what gets passed
    // on.
    const Vector2 doubleCenter = GetRect().Center() * 2.0f;
    ShrinkVert(vh, GetRect());
    switch (_direction) {
    case MirrorDir::Horizontal:
        return SimpleMirrorHor(vh, doubleCenter.x);
    case MirrorDir::Vertical:
        return SimpleMirrorVer(vh, doubleCenter.y);
    case MirrorDir::Quater:
        return SimpleMirrorQuat(vh, doubleCenter);
    }
}

void MirrorImage::SetNativeSize() {
    auto* image = dynamic_cast<Image*>(GetGraphic());
    if (!image || !image->ShownSprite())
        return;
    image->FitToSprite();
    // Multiplies the size that FitToSprite has just set, so the order matters: 100 by 50 becomes
    // 200 by 50 for Horizontal and 200 by 100 for Quater.
    GetUiTransform().SetSizeDelta(GetUiTransform().SizeDelta() * Copies());
    MarkMeshDirty();
}

Vector2 MirrorImage::Copies() const {
    return {_direction == MirrorDir::Vertical ? 1 : 2, _direction == MirrorDir::Horizontal ? 1 : 2};
}

// Scales towards the minimum corner. In a rectangle from x = 0 to 200, Horizontal moves a vertex
// at 200 to 100 and leaves one at 0 in place.
void MirrorImage::ShrinkVert(Geometry& vh, const Rect& rect) const {
    for (Vertex& vertex : vh.vertices)
        vertex.position = {rect.Min() + (Vector2(vertex.position) - rect.Min()) / Copies(),
                           vertex.position.z};
}

// Reflects the left edge to the right as vertices 4 (bottom) and 5 (top). Vertices 2 and 3 lie on
// the middle line and serve both halves.
void MirrorImage::SimpleMirrorHor(Geometry& vh, float doubleX) {
    AddMirrorVert(vh, 0, AxisX, doubleX);
    AddMirrorVert(vh, 1, AxisX, doubleX);
    vh.AddTriangle(2, 4, 3);
    vh.AddTriangle(2, 5, 4);
}

// Reflects the bottom edge to the top as vertices 4 (left) and 5 (right), while 1 and 2 on the
// middle line are shared.
void MirrorImage::SimpleMirrorVer(Geometry& vh, float doubleY) {
    AddMirrorVert(vh, 0, AxisY, doubleY);
    AddMirrorVert(vh, 3, AxisY, doubleY);
    vh.AddTriangle(2, 1, 4);
    vh.AddTriangle(2, 4, 5);
}

// The horizontal step leaves six vertices, whose bottom row is 0, 3, 4. Their reflections become
// 6, 7, 8 along the top, and four triangles join them to the middle row 1, 2, 5.
void MirrorImage::SimpleMirrorQuat(Geometry& vh, Vector2 doubleCenter) {
    SimpleMirrorHor(vh, doubleCenter.x);
    for (const size_t source : {0, 3, 4})
        AddMirrorVert(vh, source, AxisY, doubleCenter.y);
    vh.AddTriangle(7, 1, 6);
    vh.AddTriangle(7, 2, 1);
    vh.AddTriangle(7, 5, 2);
    vh.AddTriangle(7, 8, 5);
}

void MirrorImage::AddMirrorVert(Geometry& vh, size_t srcVertIdx, int axis, float doubleCenter) {
    if (axis < 0 || axis >= Vector3::length())
        throw ArgumentError("Invalid Vector3 index!");
    // The copy keeps its texture coordinates and colour; only the position changes, and that is
    // what turns the picture round.
    Vertex vertex = vh.vertices.at(srcVertIdx);
    vertex.position[axis] = doubleCenter - vertex.position[axis];
    vh.vertices.push_back(vertex);
    // Extras run parallel to the vertices, so where there are some, the new vertex needs its own
    // entry.
    if (!vh.extras.empty())
        vh.extras.push_back(vh.ExtrasOf(srcVertIdx));
}

} // namespace nox
