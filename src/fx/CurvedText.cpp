/*
 * Bends the mesh of a one-line label onto an arc. The base class first lays out straight quads;
 * _CurvedText then turns each glyph's width into an angle and walks the characters from left to
 * right, and Bend moves each quad to its place. This relies on one quad of four vertices for each
 * character that isn't blank, in text order.
 */
#include "fx/CurvedText.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

constexpr float MIN_RADIUS = 10;
constexpr float PACKING_PER_STEP = 0.3f;
// How far a glyph's centre is raised off the arc, as a share of the height of its top.
constexpr float LIFT = 0.4f;

std::span<Vertex> QuadOf(Geometry& mesh, size_t index) {
    return std::span(mesh.vertices).subspan(index * 4, 4);
}

float WidthOf(std::span<const Vertex> quad) {
    return glm::distance(quad[0].position, quad[1].position);
}

} // namespace

NOX_DESCRIBE(CurvedText, "CurvedText") {
    c.About("A label whose glyphs stand on an arc through its origin; a text of several lines, or one that "
            "begins with a blank, is drawn straight.");
    c.WatchedField("curvedRadius", &CurvedText::curvedRadius, &CurvedText::MarkMeshDirty)
        .About("The radius of the arc: below 0 it makes an arch, and above 0 a smile; between -10 and 10 the "
               "text is straight.");
    c.WatchedField("curvedFontSpaceScale", &CurvedText::curvedFontSpaceScale, &CurvedText::MarkMeshDirty)
        .About("Spreads the glyphs along the arc.");
    c.WatchedField("step", &CurvedText::step, &CurvedText::MarkMeshDirty)
        .About("Packs them: every angle is divided by 1 + 0.3 * step.");
}

void CurvedText::OnPopulateMesh(Geometry& mesh) {
    Label::OnPopulateMesh(mesh);
    // The least radius also keeps GetAngle from dividing by zero, and the other checks make sure
    // that there is a first line to take.
    if (std::abs(curvedRadius) >= MIN_RADIUS && !mesh.vertices.empty() && Layout().Lines().size() == 1)
        _CurvedText(mesh);
}

void CurvedText::_CurvedText(Geometry& mesh) const {
    const std::span characters = Layout().CharactersOf(Layout().Lines().front());
    if (characters.front().IsBlank())
        return;

    // A blank counts as half the font size in the whole, but as the glyph before it along the way. Screens
    // are laid out around the slight shift that this gives.
    const size_t quadCount = mesh.vertices.size() / 4;
    float whole = static_cast<float>(characters.size() - quadCount) * GetAngle(FontSize() / 2);
    for (size_t i = 0; i < quadCount; ++i)
        whole += GetAngle(WidthOf(QuadOf(mesh, i)));

    const float packing = 1 + PACKING_PER_STEP * static_cast<float>(step);
    // Starting at minus half centres the text: three glyphs of 0.2 each start at -0.3 and stand at
    // -0.2, 0 and 0.2, or with a step of 1 at about -0.154, 0 and 0.154.
    float passed = -whole / 2;
    float own = 0;
    for (size_t next = 0; const TextLayout::Character& character : characters) {
        if (!character.IsBlank()) {
            const std::span<Vertex> quad = QuadOf(mesh, next++);
            own = GetAngle(WidthOf(quad));
            Bend(quad, (passed + own / 2) / packing);
        }
        passed += own;
    }
}

float CurvedText::GetAngle(float width) const {
    // The width is taken as a chord: 20 on a radius of 100 gives 2 * asin(0.1), about 0.2 radians.
    // The clamp avoids a NaN for a glyph wider than the circle. The angle takes the sign of the
    // radius, which keeps the text running left to right on an arch too.
    return curvedFontSpaceScale * 2 * std::asin(glm::clamp(width / 2 / curvedRadius, -1.0f, 1.0f));
}

void CurvedText::Bend(std::span<Vertex> quad, float angle) const {
    const Quaternion turn = glm::angleAxis(angle, Vector3(0, 0, 1));
    const Vector3 onArc = curvedRadius * Vector3(std::sin(angle), 1 - std::cos(angle), 0);
    // This and the centre must be read before the loop overwrites the vertices. The lift turns
    // with the glyph: a top at 20 raises it by 8 along its own upright.
    const Vector3 lift(0, LIFT * quad[0].position.y, 0);
    const Vector3 center = (quad[0].position + quad[2].position) / 2.0f;
    for (Vertex& vertex : quad)
        vertex.position = onArc + turn * (vertex.position - center + lift);
}

} // namespace nox
