/*
 * Builds a jagged path between two points by repeated halving and feeds it to a LineView a few
 * segments at a time. OnCreate empties the line and sets the texture scale, and OnStart makes two
 * child objects and starts a bolt between them. StartLightning stores the whole path in _path, and
 * from then on OnUpdate lets Reveal copy a growing front part of it into the line. _segIndex says
 * how far that has come, so a new path has to come with an index of 0.
 */
#include "fx/DynamicLightningBoltItem.h"

#include "engine/base/RandomSource.h"
#include "engine/base/Time.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace nox {
namespace {

constexpr int MAX_GENERATIONS = 8;
constexpr size_t SEGMENTS_PER_FRAME = 5;
constexpr float SECONDS_HIDDEN = 1;

// Sets two components to 1 and solves for the third, so that the dot product with `d` is 0. The
// tests pick a divisor that is not 0 unless `d` is the zero vector, which the caller must keep
// out. For (0, -1, 0) the second case gives (1, 0, 1) before it is normalized.
Vector3 PerpendicularTo(Vector3 d) {
    const Vector3 size = glm::abs(d);
    if (size.x >= size.y && size.y >= size.z)
        return Normalized(Vector3(-(d.y + d.z) / d.x, 1, 1));
    if (size.y >= size.z)
        return Normalized(Vector3(1, -(d.x + d.z) / d.y, 1));
    return Normalized(Vector3(1, 1, -(d.x + d.y) / d.z));
}

/// Across the segment, and from a tenth of `amount` to a tenth more than it in length.
Vector3 RandomOffset(Vector3 start, Vector3 end, float amount) {
    RandomSource& random = RandomSource::Shared();
    const Vector3 direction = Normalized(end - start);
    const float length = (random.Fraction() + 0.1f) * amount;
    // Two equal points have no direction to stand across, so the offset goes along x.
    if (direction == Vector3())
        return {length, 0, 0};
    return AngleAxis(random.Fraction() * 360, direction) * PerpendicularTo(direction) * length;
}

// Each round puts a displaced midpoint into every segment, so n rounds give 2^n segments: 6 rounds
// make 64, with 65 points. A count of 0 or less skips the loop and leaves just the two ends.
std::vector<Vector3> GenerateBolt(Vector3 start, Vector3 end, int generations, float chaosFactor) {
    std::vector<Vector3> path{start, end};
    if (generations > MAX_GENERATIONS)
        return path;
    float amount = glm::distance(start, end) * chaosFactor;
    // The offset shrinks along with the segments: a bolt of length 2 with a factor of 0.15 starts
    // with an amount of 0.3, then 0.15, then 0.075.
    for (int generation = 0; generation < generations; ++generation, amount /= 2) {
        std::vector<Vector3> finer{start};
        for (size_t i = 1; i < path.size(); ++i) {
            finer.push_back((path[i - 1] + path[i]) / 2.0f + RandomOffset(path[i - 1], path[i], amount));
            // Points of the round before go over unchanged, so both ends of the bolt stay exact.
            finer.push_back(path[i]);
        }
        path = std::move(finer);
    }
    return path;
}

} // namespace

NOX_DESCRIBE(LightningCellMode, "LightningCellMode") {
    c.About("How a cell of a bolt's texture would be chosen; a bolt always shows the first.");
    c.Enumerators({"None", "Random", "Loop", "PingPong"});
}

NOX_DESCRIBE(DynamicLightningBoltItem, "DynamicLightningBoltItem") {
    c.About("Draws a jagged bolt with the LineView of its object, which it adds if need be; a bolt grows "
            "from its start over a few frames, but not in the component's first second, and then stays.");
    c.Field("segment", &DynamicLightningBoltItem::segment)
        .About("How often the bolt is halved; outside 1 to 8 it is straight.");
    c.Field("chaosFactor", &DynamicLightningBoltItem::chaosFactor)
        .About("How far the first halving strays, as a share of the bolt's length.");
    c.Field("matTextureRows", &DynamicLightningBoltItem::matTextureRows)
        .About("The rows of cells in the material's texture.");
    c.Field("matTextureColumns", &DynamicLightningBoltItem::matTextureColumns)
        .About("The columns of cells in the material's texture.");
    c.Field("animationMode", &DynamicLightningBoltItem::animationMode)
        .About("Scene files set it, and nothing acts on it.");
    c.Field("multDuration", &DynamicLightningBoltItem::multDuration)
        .About("Scene files set it, and nothing acts on it.");
    c.Field("onceDuration", &DynamicLightningBoltItem::onceDuration)
        .About("Scene files set it, and nothing acts on it.");
    c.ReadOnly("matTextureSize", &DynamicLightningBoltItem::_matTextureSize)
        .About("The size of one cell of the texture, in shares of it.");
    c.ReadOnly("matTextureOffset", &DynamicLightningBoltItem::_matTextureOffset)
        .About("The table of the texture's cells: where each begins, in shares of the texture, rows times "
               "columns of them, row by row.");
    c.Method("StartLightning(startPoint, endPoint)", &DynamicLightningBoltItem::StartLightning)
        .About(
            "Draws a new bolt between the two transforms as they stand now; when either is nil, it stops.");
    c.Method("StopLightning()", &DynamicLightningBoltItem::StopLightning).About("Hides the bolt.");
}

void DynamicLightningBoltItem::StartLightning(const Transform* startPoint, const Transform* endPoint) {
    if (!startPoint || !endPoint)
        return StopLightning();
    _path = GenerateBolt(startPoint->Position(), endPoint->Position(), segment, chaosFactor);
    // Reveal starts over from the first point. Until it runs, the line keeps the points it had.
    _segIndex = 0;
}

void DynamicLightningBoltItem::StopLightning() {
    // With an empty path Reveal returns at once, so the line cleared below stays empty.
    _path.clear();
    Line().points.clear();
}

LineView& DynamicLightningBoltItem::Line() const {
    return GetSceneObject().GetOrAddComponent<LineView>();
}

void DynamicLightningBoltItem::OnCreate() {
    Line().points.clear();
    // BuildCells divides by both counts, so they are raised to at least 1 before it runs.
    matTextureColumns = std::max(matTextureColumns, 1);
    matTextureRows = std::max(matTextureRows, 1);
    if (matTextureColumns == 1 && matTextureRows == 1)
        animationMode = LightningCellMode::None;
    BuildCells();
}

void DynamicLightningBoltItem::BuildCells() {
    const Vector2 grid(matTextureColumns, matTextureRows);
    // With 4 columns and 2 rows a cell is 0.25 by 0.5, and the sixth entry of the table, in row 1
    // and column 1, is (0.25, 0.5).
    _matTextureSize = 1.0f / grid;
    Line().OwnMaterial()->SetVector(Material::TEXTURE_SCALE, {_matTextureSize, 0, 0});
    for (int row = 0; row < matTextureRows; ++row) {
        for (int column = 0; column < matTextureColumns; ++column)
            _matTextureOffset.push_back(Vector2(column, row) / grid);
    }
}

void DynamicLightningBoltItem::OnStart() {
    const Transform& startPoint = SceneObject::Create("StartPoint", &GetSceneObject()).GetTransform();
    Transform& endPoint = SceneObject::Create("EndPoint", &GetSceneObject()).GetTransform();
    endPoint.SetLocalPosition({0.1f, -2.5f, 0});
    multDuration = 100;
    StartLightning(&startPoint, &endPoint);
}

void DynamicLightningBoltItem::OnUpdate() {
    // The timer is never reset, so it holds back only what is started in the first second; a later
    // bolt grows without a wait.
    if (_testTimer >= SECONDS_HIDDEN)
        Reveal();
    _testTimer += Time::Delta();
}

void DynamicLightningBoltItem::Reveal() {
    if (_segIndex + 1 >= _path.size())
        return;
    // The last step is cut to the end of the path: with 65 points the index goes 5, 10 and so on
    // up to 60, then 64. The line gets one point more than the index, since n segments have n + 1
    // ends.
    _segIndex = std::min(_segIndex + SEGMENTS_PER_FRAME, _path.size() - 1);
    const auto shown = std::span(_path).first(_segIndex + 1);
    Line().points.assign(shown.begin(), shown.end());
}

} // namespace nox
