/*
 * Rewrites a label's mesh so that the outline shader has room to draw around each glyph.
 * ModifyMesh turns the mesh into separate triangles, GrowTriangle pushes their corners outwards
 * and stores the glyph's texture bounds in uv1 and uv2, and an optional shadow copy goes in ahead
 * of the text. The widths, the offset and the shadow's colour come from the material when it uses
 * the outline shader, and otherwise from the component's own settings. The canvas has to pass the
 * extra channels on, which OnCreate and OnValidate see to.
 */
#include "fx/Text2DOutlineM.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

/// One side of a triangle, in the plane and on the texture.
struct Edge {
    Edge(const Vertex& from, const Vertex& to)
        : span(to.position - from.position), uvSpan(to.uv0 - from.uv0) {}

    // 1 for a level edge and 0 for an upright one, or for one without length.
    float Flatness() const { return std::abs(Normalized(span).x); }

    /// How the texture coordinates change for one unit along the axis that this edge follows.
    Vector2 UvRate(int axis) const {
        // An edge without length has no rate, and dividing by its length would spoil the
        // coordinates.
        if (Normalized(span) == Vector2())
            return {};
        // The sign makes the rate independent of the edge's direction: an edge that runs 20 units
        // to the left while u falls by 0.1 gives -0.1 / 20 * -1 = 0.005 per unit to the right.
        return uvSpan / glm::length(span) * (span[axis] > 0 ? 1.0f : -1.0f);
    }

    Vector2 span;
    Vector2 uvSpan;
};

Rect RectAround(Vector2 first, Vector2 second, Vector2 third) {
    return Rect::Between(glm::min(first, glm::min(second, third)), glm::max(first, glm::max(second, third)));
}

// Moves each corner away from the centre of the triangle's bounding box and shifts its texture
// coordinates to match, so the glyph keeps its size within the larger area. For an upright
// rectangular glyph both triangles have the same box, so the corners they share move alike and no
// gap opens.
void GrowTriangle(std::span<Vertex> triangle, std::span<VertexExtras> extras, float width) {
    const Vector2 center =
        RectAround(triangle[0].position, triangle[1].position, triangle[2].position).Center();
    // Bounds, centre and rates are all taken before the loop, which changes the vertices they come
    // from.
    const Rect uvRect = RectAround(triangle[0].uv0, triangle[1].uv0, triangle[2].uv0);
    Edge yEdge(triangle[0], triangle[1]);
    Edge xEdge(triangle[1], triangle[2]);
    // The first two sides may come in either order, and the flatter one is used for x. The third
    // side is not looked at, so the middle vertex should be the right-angled corner.
    if (yEdge.Flatness() > xEdge.Flatness())
        std::swap(xEdge, yEdge);
    const Vector2 uvPerX = xEdge.UvRate(0);
    const Vector2 uvPerY = yEdge.UvRate(1);

    for (size_t i = 0; i < triangle.size(); ++i) {
        Vertex& vertex = triangle[i];
        const float dx = vertex.position.x > center.x ? width : -width;
        const float dy = vertex.position.y > center.y ? width : -width;
        vertex.position += Vector3(dx, dy, 0);
        // With a width of 2 and a rate of 0.005 per unit along x, a corner on the right moves 2
        // units out and its u grows by 0.01.
        vertex.uv0 += uvPerX * dx + uvPerY * dy;
        // All three corners carry the same bounds from before the growth, since uv0 now reaches
        // beyond them.
        extras[i].uv1 = {uvRect.Min(), 0, 0};
        extras[i].uv2 = {uvRect.Max(), 0, 0};
    }
}

} // namespace

NOX_DESCRIBE(Text2DOutlineM, "Text2DOutlineM") {
    c.About("Prepares the glyphs of a label for the outline shader, with an outline and an optional shadow; "
            "it works whether it is enabled or not.");
    // Scene files use the first name, and scripts the second.
    const auto setting = [&c]<class T>(std::string_view field, std::string_view property,
                                       T Text2DOutlineM::*member, std::string_view about) {
        // Both names share this setter, so a change through either one refreshes the graphic. It
        // captures the member pointer by value because it is called after this function has
        // returned.
        const auto set = [member](Text2DOutlineM& self, T value) {
            self.*member = value;
            self._Refresh();
        };
        c.Field(field, member, set).About(about);
        c.Property(property, member, set).About(about);
    };
    setting("outlineColor", "OutlineColor", &Text2DOutlineM::outlineColor,
            "Only kept: the outline is drawn in the material's _OutlineColor.");
    setting("outlineWidth", "OutlineWidth", &Text2DOutlineM::outlineWidth,
            "The width of the outline, in units of the canvas.");
    setting("bUseShadow", "BUseShadow", &Text2DOutlineM::bUseShadow,
            "Whether a shadow copy of the text is drawn beneath it.");
    setting("shadowColor", "ShadowColor", &Text2DOutlineM::shadowColor, "The colour of the shadow.");
    setting("shadowFontColor", "ShadowFontColor", &Text2DOutlineM::shadowFontColor,
            "Only kept: the shadow's glyphs are drawn in shadowColor.");
    setting("shadowOutlineColor", "ShadowOutlineColor", &Text2DOutlineM::shadowOutlineColor,
            "Only kept: the shadow's outline is drawn in the material's _ShadowOutlineColor.");
    setting("shadowOutlineOffset", "ShadowOutlineOffset", &Text2DOutlineM::shadowOutlineOffset,
            "How far the shadow lies from the text, in units of the canvas.");
    setting("shadowOutlineWidth", "ShadowOutlineWidth", &Text2DOutlineM::shadowOutlineWidth,
            "The width of the shadow's outline, in units of the canvas.");
    c.Field("bSetPreviewCanvas", &Text2DOutlineM::bSetPreviewCanvas)
        .About("Whether the canvas has been told to pass the shader's channels.");
    c.Constant("sOutlineShader", std::string(Text2DOutlineM::sOutlineShader))
        .About("The name of the outline shader.");
    c.Method("CheckShader()", &Text2DOutlineM::CheckShader)
        .About("Whether there is a graphic with a material; logs what is missing.");
    c.Method("SetShaderChannels()", &Text2DOutlineM::SetShaderChannels)
        .About("Has the canvas above pass uv1 to uv3 on to the shader.");
    c.Method("GetShaderParams()", &Text2DOutlineM::GetShaderParams)
        .About("Takes the widths and the shadow from the material, if its shader is the outline's.");
    c.Method("OnValidate()", &Text2DOutlineM::OnValidate)
        .About("For a tool that has changed the settings: checks the canvas, once, and reads the material "
               "again.");
    c.Method("Reset()", &Text2DOutlineM::Reset).About("The same as OnValidate.");
}

void Text2DOutlineM::OnCreate() {
    if (!CheckShader())
        return;
    SetShaderChannels();
    // Replaces the settings from the scene file when the material has the outline shader; with
    // another shader they stay.
    GetShaderParams();
    _Refresh();
}

void Text2DOutlineM::OnDestroy() {
    MeshEffect::OnDestroy();
    if (Graphic* graphic = GetGraphic())
        graphic->SetMaterial(nullptr);
}

// Looks only for a graphic and its material. Whether the shader is the right one is tested in
// GetShaderParams.
bool Text2DOutlineM::CheckShader() const {
    const Graphic* graphic = GetGraphic();
    if (graphic && graphic->OwnMaterial())
        return true;
    Log::Error(graphic ? "No Material !" : "No Graphic Component !");
    return false;
}

void Text2DOutlineM::SetShaderChannels() const {
    if (Canvas* canvas = Canvas::Above(&GetSceneObject()))
        canvas->SetExtraChannels(canvas->ExtraChannels() | VertexChannels::ALL);
}

void Text2DOutlineM::GetShaderParams() {
    const Graphic* graphic = GetGraphic();
    if (!graphic || graphic->GetMaterial()->shader->name != sOutlineShader)
        return;
    const Material& material = *graphic->GetMaterial();
    outlineWidth = material.GetFloat("_OutlineWidth");
    shadowOutlineOffset = material.GetVector("_OutlineOffset");
    shadowOutlineWidth = material.GetFloat("_ShadowOutlineWidth");
    // One material colour fills both fields. outlineColor and shadowOutlineColor are not read
    // back.
    shadowColor = shadowFontColor = material.GetColor("_ShadowOutlineColor");
    _Refresh();
}

void Text2DOutlineM::OnValidate() {
    if (!bSetPreviewCanvas && IsActiveAndEnabled())
        CheckCanvas();
    if (!CheckShader())
        return;
    GetShaderParams();
    _Refresh();
}

void Text2DOutlineM::CheckCanvas() {
    constexpr int NEEDED = VertexChannels::UV1 | VertexChannels::UV2;
    // The canvas that draws the text, as for SetShaderChannels: a disabled one between passes no channels.
    const Canvas* canvas = Canvas::Above(&GetSceneObject());
    if (!canvas)
        return;
    // Set only once a canvas is found, so without one the next OnValidate looks again. It is set
    // before the channels are tested, so the warning comes no more than once.
    bSetPreviewCanvas = true;
    // Both bits have to be there; a canvas that passes only UV1 does not pass the test.
    if ((canvas->ExtraChannels() & NEEDED) == NEEDED)
        return;
    // A tool's preview canvas is ours to change; an author's is not.
    if (canvas->GetSceneObject().name.find("(Environment)") != std::string::npos)
        SetShaderChannels();
    else
        Log::Warning("Text2DOutline may display incorrect if TexCoord1, TexCoord2 and TexCoord3 Channels are "
                     "not open at Canvas where Text2DOutline object in.");
}

void Text2DOutlineM::ModifyMesh(Geometry& mesh) {
    // Growing needs three vertices of its own for each triangle, since corners are moved and given
    // bounds triangle by triangle. The list is taken before Clear empties the mesh.
    Geometry text = mesh.TriangleList();
    mesh.Clear();
    if (bUseShadow) {
        // The shadow goes in first, so that the text is drawn over it. The steps below treat the
        // whole mesh as shadow, so the text may be appended only after them.
        mesh.Append(text);
        // Runs at width 0 too: the corners then stay where they are, but uv1 and uv2 are still
        // filled in.
        _ProcessVertices(mesh, shadowOutlineWidth);
        ApplayShadow(mesh);
        ApplyShadowFontColor(mesh.vertices);
    }
    if (outlineWidth > 0)
        _ProcessVertices(text, outlineWidth);
    mesh.Append(text);
}

// Takes vertices in threes and leaves an incomplete rest untouched. Extras have to match the
// vertices one to one, as both are cut at the same index.
void Text2DOutlineM::_ProcessVertices(Geometry& triangleList, float width) {
    const std::span<VertexExtras> extras = triangleList.Extras();
    for (size_t i = 0; i + 3 <= triangleList.vertices.size(); i += 3)
        GrowTriangle(std::span(triangleList.vertices).subspan(i, 3), extras.subspan(i, 3), width);
}

void Text2DOutlineM::ApplayShadow(Geometry& mesh) const {
    for (Vertex& vertex : mesh.vertices)
        vertex.position += Vector3(shadowOutlineOffset, 0);
    // Marks the vertices as shadow for the shader; those of the text do not get this value.
    for (VertexExtras& extras : mesh.Extras())
        extras.uv3.x = -1;
}

// Overwrites the whole colour, alpha included, so colours set on single glyphs do not show in the
// shadow.
void Text2DOutlineM::ApplyShadowFontColor(std::span<Vertex> vertices) const {
    const ByteColor color = ByteColor::From(shadowColor);
    for (Vertex& vertex : vertices)
        vertex.color = color;
}

} // namespace nox
