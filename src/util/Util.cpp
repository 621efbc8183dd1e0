/*
 * Implements the general helpers for texts, Lua tables, geometry, object trees and folders, and
 * describes them to the scripts under the names that Lua calls. The describing functions run from
 * the NOX_DESCRIBE block and bind either a Util method itself or a small adapter where the
 * script's arguments differ. Most helpers keep no state and work on their arguments alone. The
 * exceptions are the shuffle and the random point, which draw from the shared RandomSource, and
 * delayed destruction, which queues objects in a service. A routine in the frame loop empties that
 * queue by calling Util::Destroy again with no delay, which leads on to DestroyImmediate.
 */
#include "util/Util.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/RandomSource.h"
#include "engine/base/RegularExpression.h"
#include "engine/base/Services.h"
#include "engine/base/Time.h"
#include "engine/content/Asset.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "shell/FileUtils.h"
#include "shell/ProfilerTools.h"

#include <bit>
#include <filesystem>
#include <map>
#include <numbers>

namespace nox {
namespace {

namespace fs = std::filesystem;

constexpr float PI = std::numbers::pi_v<float>;

// Holds the objects that wait for their time and destroys them from the frame loop. The routine
// captures this, so the instance must stay at one address for as long as the loop can call it;
// Util::Destroy reaches it through Service.
class DelayedDestruction {
public:
    DelayedDestruction() {
        FrameLoop::Instance().Add(Phase::Routines, [this] {
            // The map is sorted by time, so the first entry that is not yet due ends the loop.
            // With entries at 1.0, 1.0 and 2.5 and a time of 1.2, two are destroyed and the third
            // stays. The entry is taken out of the map before its object is destroyed, so a
            // destruction that queues further objects finds the map in order, and begin() is read
            // afresh on each turn. The delay of 0 matters: a positive one would queue the object
            // again.
            while (!byTime.empty() && byTime.begin()->first <= Time::Now())
                Util::Destroy(byTime.extract(byTime.begin()).mapped().Get(), 0);
        });
    }

    // The key is the moment of destruction on the clock of Time::Now(), not the delay. It is a
    // multimap because objects queued in the same frame with the same delay share a key, and a
    // plain map would drop all but the first.
    std::multimap<double, Handle<Object>> byTime;
};

// Turns a missing argument into an error that names it, such as "str must be given". Callers
// decide what counts as missing: an empty text, or a Lua table or function that converts to false.
void RequireGiven(bool isGiven, std::string_view name) {
    if (!isGiven)
        throw ArgumentError("{} must be given", name);
}

// Searches at any depth, because IsDepth is left at its default of true. No match gives null,
// which is tested before the transform is taken.
Transform* FindTransformByName(const Transform& tr, std::string_view name) {
    const SceneObject* found = Util::GetChildByName(tr.GetSceneObject(), name);
    return found ? &found->GetTransform() : nullptr;
}

Component* FindComponentByName(const SceneObject& go, std::string_view name, const Class& type) {
    const SceneObject* found = Util::GetChildByName(go, name);
    return found ? found->FindComponent(type) : nullptr;
}

// Copies the whole scene object, not just the component, and then looks in the copy for the class
// that the original reports at run time. The profiler sample covers the copying and not the
// lookup.
Component* InstantiateComponent(const Component& original) {
    ProfilerTools::StartProfiler("UtilInstantiate");
    const SceneObject& copy = Util::Instantiate(original.GetSceneObject());
    ProfilerTools::EndProfiler();
    return copy.FindComponent(original.GetClass());
}

// Values that follow the function in a Static call stand in for its last parameters when the
// script leaves them out: here std::nullopt for endIndex and an empty LuaValue for defaultValue.
void DescribeTextsAndTables(ClassBuilder<Util>& c) {
    c.Constant("Epsilon", Util::Epsilon).About("The tolerance of FloatEQ: 0.000001.");
    c.Static("GetBytes(str)", &Util::GetBytes)
        .About("The text as 16-bit units, two bytes each, low byte first; empty for an empty text.");
    c.Static("Md5(str)", &Util::Md5)
        .About("The MD5 of GetBytes(str), in lower-case hex; an empty text is an error.");
    c.Static("GetHashCode(str)", &Util::GetHashCode)
        .About("A hash of the text's 16-bit units, the same in every run; an empty text is an error.");
    c.Static("GetHashString(str)", &Util::GetHashString).About("GetHashCode in lower-case hex.");
    c.Static("Md5File(file)", &Util::Md5File).About("The MD5 of the file's bytes, in lower-case hex.");
    c.Static("GetFileSizeString(size)", &Util::GetFileSizeString)
        .About("The number of bytes in the largest unit below it, with two decimals: \"1.50KB\".");
    c.Static("TransferToFloat(value)", &Util::TransferToFloat)
        .About("The number whose 64 bits of double precision are the integer's.");
    c.Static("TransferToInt64(value)", &Util::TransferToInt64)
        .About("The 64 bits of the number in double precision, as an integer.");
    c.Static("FloatEQ(x, v)", &Util::FloatEQ).About("Whether the numbers are within Epsilon of each other.");
    c.Static("RandomArray(array, startIndex, endIndex)", &Util::RandomArray, std::nullopt)
        .About("Shuffles the elements from startIndex to endIndex, counted from 0 (to the last unless "
               "given), so that each leaves its place.");
    c.Static("AddList(src, list)", &Util::AddList).About("Appends the elements of list to src.");
    c.Static("Forecah(dict, EnumeratorFunc)", &Util::Forecah)
        .About("Calls the function with each key and value of the table.");
    c.Static("GetValue(dict, key, defaultValue)", &Util::GetValue, LuaValue())
        .About("The value under the key, or defaultValue when there is none.");
}

void DescribeGeometry(ClassBuilder<Util>& c) {
    // TranslateToYaw is overloaded, so its bare address would be ambiguous. The lambda picks the
    // overload for directions and serves two script names, TranslateToYaw and VecToYaw.
    const auto yawOfDirection = [](Vector3 direction) { return Util::TranslateToYaw(direction); };
    c.Static("Distance2D(Pos1, Pos2)", &Util::Distance2D).About("The distance in the x-y plane.");
    c.Static("DistanceSQ(lhs, rhs)", &Util::DistanceSQ).About("The square of the distance.");
    c.Static("DistanceSQ2D(lhs, rhs)", &Util::DistanceSQ2D)
        .About("The square of the distance in the x-z plane.");
    // Two script names share one function here, so a change to DistanceSQ2D reaches the callers of
    // both.
    c.Static("CalcuDistanceSqr2D(srcPos, dstPos)", &Util::DistanceSQ2D).About("The same as DistanceSQ2D.");
    c.Static("Get2DDirection(P1, P2)", &Util::Get2DDirection)
        .About("The difference P1 - P2 in the x-z plane, y 0.");
    c.Static("TranslateToYaw(direction)", yawOfDirection)
        .About("The yaw of a direction, in radians from z towards x, from -π/2 to 3π/2.");
    c.Static("TranslateToYaw(rotation)", [](Quaternion rotation) {
         return Util::TranslateToYaw(rotation);
     }).About("The yaw of a rotation, in radians, from 0 to 2π.");
    c.Static("VecToYaw(Dir)", yawOfDirection).About("The same as TranslateToYaw of a direction.");
    c.Static("TranslateToQuaternion(yaw)", &Util::TranslateToQuaternion)
        .About("The rotation by the yaw, in radians, about y.");
    c.Static("TranslateToVector(yaw)", &Util::TranslateToVector)
        .About("The direction of the yaw, in radians: (sin, 0, cos).");
    c.Static("YawToVec(yaw)", &Util::TranslateToVector).About("The same as TranslateToVector.");
    c.Static("GetIncludedAngle(lhs, rhs)", &Util::GetIncludedAngle)
        .About("The angle between the vectors, in degrees; 0 when either is zero.");
    c.Static("GetRotateVector(v, fAngle)", &Util::GetRotateVector)
        .About("The vector turned about y by the angle, in degrees.");
    c.Static("GetRandonPointFromHorizontal(Target, StartPoint, Offset)", &Util::GetRandonPointFromHorizontal,
             0.5f, 2.0f)
        .About("A random point near the transform: on x and on z it moves each way by between StartPoint and "
               "Offset.");
}

// Several entries share a name and differ in their parameters: GetChildByName starts from an
// object or from a transform, and Instantiate copies an object or a component. Adding or changing
// one of them must keep the parameter lists distinct.
void DescribeHierarchies(ClassBuilder<Util>& c) {
    using Original = const SceneObject&;
    c.Static("GetChildByName(Parent, ChildName, IsDepth)", &Util::GetChildByName, true)
        .About("The descendant of that name, at any depth, or only among the children when IsDepth is false; "
               "nil when there is none.");
    c.Static("GetChildByName(tr, name)", &FindTransformByName)
        .About("The transform of the descendant of that name; nil when there is none.");
    c.Static("GetChildByName(go, name, type)", &FindComponentByName)
        .About("The component of the class named by type on the descendant of that name; nil when there is "
               "none.");
    c.Static("Traversal(transform, callback)", &Util::Traversal)
        .About("Calls callback with each descendant's transform, each before its children, until it answers "
               "false; answers false when it stopped.");
    c.Static("ChangeLayer(go, layer)", &Util::ChangeLayer)
        .About("Sets the layer of the object and of all below it.");
    c.Static("GetRoot(transform)", &Util::GetRoot).About("The topmost ancestor, or the transform itself.");
    c.Static("GetFullName(go, root)", &Util::GetFullName, nullptr)
        .About("The path of the object, \"/A/B/C\", down from below root, or from the top for nil.");
    // The cast selects one of the two C++ overloads of Instantiate; without it the address would
    // be ambiguous.
    c.Static("Instantiate(template)", static_cast<SceneObject& (*)(Original)>(&Util::Instantiate))
        .About("A copy of the object, in the scene, with the original's own name.");
    c.Static("Instantiate(template)", &InstantiateComponent)
        .About("A copy of the component's object; answers the copy's component of the same class.");
    c.Static("Instantiate(template, position, rotation)",
             static_cast<SceneObject& (*)(Original, Vector3, Quaternion)>(&Util::Instantiate))
        .About("A copy placed at the world position with the rotation.");
    c.Static("Destroy(obj, Time)", &Util::Destroy, 0.0f)
        .About("Destroys the object or component after Time seconds of game time, or at once for 0.");
    c.Static("DestroyImmediate(Obj, IsReal)", &Util::DestroyImmediate, true)
        .About("Destroys it now; IsReal permits destroying an asset.");
}

} // namespace

NOX_DESCRIBE(Util, "Util") {
    c.About("General helpers; failures are errors. A yaw is in radians, from z towards x, with y up.");
    DescribeTextsAndTables(c);
    DescribeGeometry(c);
    DescribeHierarchies(c);
    c.Static("TraversalAssets(path, pattern, action)", &Util::TraversalAssets)
        .About(
            "Calls action with the path of every file below the folder, at any depth, whose path holds a "
            "match of the regular expression, in RE2's syntax (as Perl's, without back-references or "
            "look-around); a missing folder, a pattern that RE2 cannot take, or one of more than 1024 bytes, "
            "is an error.");
    // The pattern ".+" is found in every path with at least one ordinary character, so this form
    // filters nothing out but still takes the same road as the one with a pattern.
    c.Static("TraversalAssets(path, action)", [](const std::string& path,
                                                 const Callback<void(std::string)>& action) {
         Util::TraversalAssets(path, ".+", action);
     }).About("The same for every file.");
    c.Static("ClearDirectory(path)", &Util::ClearDirectory)
        .About("Deletes everything in the folder, and keeps the folder.");
    c.Static("MoveFilesToDirectory(srcPath, pattern, dstPath)", &Util::MoveFilesToDirectory)
        .About("Moves the files directly in the folder whose names fit the pattern to dstPath; a name that "
               "is there already is an error.");
    c.Static("CopyFilesToDirectory(srcPath, pattern, dstPath)", &FileUtils::CopyFilesToDirectory)
        .About("Copies the files directly in the folder whose names fit the pattern to dstPath, in place of "
               "any there.");

    // Scripts may call these three, which do nothing.
    using Any = const LuaValue&;
    c.Static("LoadChild(parent, resource, slotName, onFinished)", [](Any, Any, Any, Any) {
     }).About("Does nothing.");
    c.Static("WriteToJsonFile(fileName, obj)", [](Any, Any) {}).About("Does nothing.");
    c.Static("LoadFromJsonFile(file)", [](Any) { return LuaValue(); }).About("Always nil.");
}

// Each unit gives its low eight bits and then its high eight. "A" becomes the bytes 41 00 and the
// euro sign, U+20AC, becomes AC 20. A character beyond U+FFFF takes two units and so four bytes.
std::string Util::GetBytes(std::string_view str) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(str))
        bytes.append({static_cast<char>(unit), static_cast<char>(unit >> 8)});
    return bytes;
}

// Digests the 16-bit form of the text and not its own bytes, so the result differs from that of
// Utils.GetMd5 for the same text: "a" is digested here as 61 00 and there as 61.
std::string Util::Md5(std::string_view str) {
    RequireGiven(!str.empty(), "str");
    return Md5Of(GetBytes(str));
}

// A polynomial hash with the factor 31 over the 16-bit units: "ab" gives 97 * 31 + 98 = 3105. The
// sum is kept unsigned because long texts overflow it, which wraps modulo 2^64 for unsigned
// numbers but is undefined for signed ones. The cast at the end keeps the bits, so the answer can
// be negative.
int64_t Util::GetHashCode(std::string_view str) {
    RequireGiven(!str.empty(), "str");
    uint64_t hash = 0;
    for (const char16_t unit : ToUtf16(str))
        hash = hash * 31 + unit;
    return static_cast<int64_t>(hash);
}

// The cast to unsigned makes a negative hash print as its 64 bits in hex, without a minus sign.
// "ab" hashes to 3105 and gives "c21".
std::string Util::GetHashString(std::string_view str) {
    return fmt::format("{:x}", static_cast<uint64_t>(GetHashCode(str)));
}

std::string Util::Md5File(const std::string& file) {
    return Md5OfFile(file);
}

// Divides by 1024 until the size drops below it or the units run out, so anything beyond the last
// unit stays in YB with a larger number. 1048576 is divided twice and gives "1.00MB".
std::string Util::GetFileSizeString(double size) {
    constexpr std::string_view UNITS[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    size_t unit = 0;
    for (; size >= 1024 && unit + 1 < std::size(UNITS); ++unit)
        size /= 1024;
    // std::round takes halves away from zero before the text is made: 1152 bytes are 1.125 KB, or
    // 112.5 hundredths, which become 113 and show as "1.13KB".
    return fmt::format("{:.2f}{}", std::round(size * 100) / 100, UNITS[unit]);
}

// Reads the bits as a double and only then narrows it, so precision beyond a float is lost.
// 4607182418800017408, which is 3FF0000000000000 in hex, gives 1.
float Util::TransferToFloat(int64_t value) {
    return static_cast<float>(std::bit_cast<double>(value));
}

// The inverse of TransferToFloat for numbers that a float can hold. Widening a float to a double
// is exact, so 1 gives 4607182418800017408 and comes back as 1.
int64_t Util::TransferToInt64(float value) {
    return std::bit_cast<int64_t>(static_cast<double>(value));
}

// Works on a copy of the elements and writes back only the range from startIndex to last, so the
// rest of the table is left alone.
void Util::RandomArray(const LuaTable& array, int startIndex, std::optional<int> endIndex) {
    RequireGiven(bool(array), "array");
    auto elements = array.As<std::vector<LuaValue>>();
    const int length = static_cast<int>(elements.size());
    // An empty table makes last -1, so even a startIndex of 0 is refused by the check that
    // follows. That check also guards the iterators below, which must stay inside elements.
    const int last = endIndex.value_or(length - 1);
    if (startIndex < 0 || startIndex > last || last >= length)
        throw ArgumentError("failed to random array({0}), illegal random index: ({1}, {2})", length,
                            startIndex, last);
    // Integer excludes its upper bound, so an element is swapped with one strictly before it and
    // never with itself. That is what makes every place change hands: [a, b, c] may become [c, b,
    // a] at e = 2, and then [b, c, a] at e = 1. Allowing e itself would give an ordinary shuffle,
    // in which elements can stay put. A range of one element is left as it is.
    for (int e = last; e > startIndex; --e)
        std::iter_swap(elements.begin() + e,
                       elements.begin() + RandomSource::Shared().Integer(startIndex, e));
    // Lua arrays count from 1 and the indices here from 0, hence i + 1.
    for (int i = startIndex; i <= last; ++i)
        array.Set(i + 1, elements[static_cast<size_t>(i)]);
}

// Both the length of src and the elements of list are read before the first append. Adding a table
// to itself therefore ends: [1, 2] becomes [1, 2, 1, 2].
void Util::AddList(const LuaTable& src, const LuaTable& list) {
    RequireGiven(bool(src), "src");
    RequireGiven(bool(list), "list");
    size_t length = src.As<std::vector<LuaValue>>().size();
    for (const LuaValue& element : list.As<std::vector<LuaValue>>())
        src.Set(++length, element);
}

void Util::Forecah(const LuaTable& dict, const LuaFunction& EnumeratorFunc) {
    RequireGiven(bool(dict), "dict");
    RequireGiven(bool(EnumeratorFunc), "EnumeratorFunc");
    for (const auto& [key, value] : dict.Entries())
        EnumeratorFunc.Call(key, value);
}

// A stored value that converts to false as a LuaValue is replaced by defaultValue, as a missing
// one is.
LuaValue Util::GetValue(const LuaTable& dict, const LuaValue& key, const LuaValue& defaultValue) {
    const auto value = dict.Get<LuaValue>(key);
    return value ? value : defaultValue;
}

float Util::Distance2D(Vector3 Pos1, Vector3 Pos2) {
    return glm::distance(Vector2(Pos1), Vector2(Pos2));
}

float Util::DistanceSQ(Vector3 lhs, Vector3 rhs) {
    return glm::dot(lhs - rhs, lhs - rhs);
}

// Flattens the difference to the x-z plane first, then measures it from the origin. Distance2D
// drops z instead of y, so the two do not agree on what 2D means.
float Util::DistanceSQ2D(Vector3 lhs, Vector3 rhs) {
    return DistanceSQ(Get2DDirection(lhs, rhs), {});
}

// The arctangent of x / z covers only half a turn, from -π/2 to π/2, so π is added for directions
// with negative z. (1, 0, -1) gives -π/4 + π = 3π/4, and (-1, 0, -1) gives π/4 + π = 5π/4, where
// std::atan2 would answer -3π/4.
float Util::TranslateToYaw(Vector3 direction) {
    constexpr float TINY = std::numeric_limits<float>::denorm_min();
    if (std::abs(direction.z) > TINY)
        return std::atan(direction.x / direction.z) + (direction.z < 0 ? PI : 0);
    // Here z is as good as zero and the division is out of the question. A zero vector, or one
    // straight up or down, has no yaw and gets 0; otherwise the sign of x picks a quarter turn to
    // either side.
    if (std::abs(direction.x) < TINY)
        return 0;
    return direction.x > 0 ? PI / 2 : -PI / 2;
}

// The same heading can give another number than the overload for directions: straight along
// negative x is 3π/2 here and -π/2 there. Compare yaws from the two only after bringing them to
// one range.
float Util::TranslateToYaw(Quaternion rotation) {
    return glm::radians(ToEuler(rotation).y);
}

Quaternion Util::TranslateToQuaternion(float yaw) {
    return AngleAxis(glm::degrees(yaw), {0, 1, 0});
}

Vector3 Util::TranslateToVector(float yaw) {
    return {std::sin(yaw), 0, std::cos(yaw)};
}

// Zero vectors are answered first because they have no direction to normalise. The clamp is needed
// because rounding can push the dot product of two parallel vectors slightly past 1, for which
// std::acos gives NaN.
float Util::GetIncludedAngle(Vector3 lhs, Vector3 rhs) {
    if (glm::length(lhs) == 0 || glm::length(rhs) == 0)
        return 0;
    return glm::degrees(std::acos(glm::clamp(glm::dot(Normalized(lhs), Normalized(rhs)), -1.0f, 1.0f)));
}

// Uses the yaw vector as a pair of sine (x) and cosine (z), and turns from z towards x as a yaw
// does: (0, 0, 1) by 90 degrees becomes (1, 0, 0). The height is kept.
Vector3 Util::GetRotateVector(Vector3 v, float fAngle) {
    const Vector3 turn = TranslateToVector(glm::radians(fAngle));
    return {v.x * turn.z + v.z * turn.x, v.y, v.z * turn.z - v.x * turn.x};
}

Vector3 Util::GetRandonPointFromHorizontal(const Transform& Target, float StartPoint, float Offset) {
    Vector3 point = Target.Position();
    // Axes 0 and 2 are x and z, so the point keeps the height of the target. Each axis takes two
    // draws of its own and adds their product: a side of -0.5 and a distance of 1.2 move it by
    // -0.6.
    for (const int axis : {0, 2}) {
        const float side = RandomSource::Shared().Between(-1, 1);
        point[axis] += side * RandomSource::Shared().Between(StartPoint, Offset);
    }
    return point;
}

SceneObject* Util::GetChildByName(const SceneObject& Parent, std::string_view ChildName, bool IsDepth) {
    return IsDepth ? Parent.FindDescendant(ChildName) : Parent.FindChild(ChildName);
}

bool Util::Traversal(const Transform& transform, const TraversalCallback& callback) {
    // Listed first, since the callback may change the tree.
    const SceneObject& top = transform.GetSceneObject();
    // The list includes the starting object, which is skipped by comparing addresses. The handle
    // is tested on each turn because the callback may have destroyed an object that is still to
    // come. Objects added during the walk are not visited.
    for (const Handle<Transform>& descendant : top.GetComponentsInChildren<Transform>(true)) {
        if (descendant && &descendant->GetSceneObject() != &top && !callback(descendant.Get()))
            return false;
    }
    return true;
}

void Util::ChangeLayer(SceneObject& go, int layer) {
    go.layer = layer;
    for (const auto& child : go.Children())
        ChangeLayer(*child, layer);
}

Transform& Util::GetRoot(Transform& transform) {
    return transform.Parent() ? GetRoot(*transform.Parent()) : transform;
}

// Climbs to the root by recursion and adds the names on the way back down. For A over B over C, C
// gives "/A/B/C" with no root and "/B/C" with A as root; the root itself gives an empty text. A
// root that is not an ancestor is never met, so the path starts at the top.
std::string Util::GetFullName(const SceneObject& go, const SceneObject* root) {
    if (&go == root)
        return "";
    return (go.Parent() ? GetFullName(*go.Parent(), root) : "") + '/' + go.name;
}

// The scene takes over the copy, and the reference that is returned points to an object that the
// scene owns.
SceneObject& Util::Instantiate(const SceneObject& original) {
    return Scene::Instance().Add(original.Clone());
}

// Places the copy while it is still outside the scene, so that the scene receives it with its
// final position and rotation.
SceneObject& Util::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation) {
    std::unique_ptr<SceneObject> copy = original.Clone();
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    return Scene::Instance().Add(std::move(copy));
}

// Zero and negative delays destroy at once and permit assets, as IsReal is passed as true. A
// delayed object takes the same way later, through the queue.
void Util::Destroy(Object* obj, float seconds) {
    if (seconds > 0)
        Service<DelayedDestruction>().byTime.emplace(Time::Now() + seconds, obj);
    else
        DestroyImmediate(obj, true);
}

// Only an asset with IsReal goes to Asset::Destroy. Everything else, including an asset without
// IsReal and a null pointer, for which the cast gives null, is left to SceneObject::Destroy.
void Util::DestroyImmediate(Object* Obj, bool IsReal) {
    if (auto* asset = dynamic_cast<Asset*>(Obj); asset && IsReal)
        asset->Destroy();
    else
        SceneObject::Destroy(Obj);
}

void Util::TraversalAssets(const std::string& path, const std::string& pattern,
                           const Callback<void(std::string)>& action) {
    if (!IsFolder(path))
        throw ArgumentError("there is no folder {}", path);
    // Built once and before the first file is visited, so a pattern that fails to compile stops
    // the call before action has run at all.
    const RegularExpression wanted(pattern);
    for (const std::string& file : ListFiles(path)) {
        // The match is tried on the folder and the file name joined, so a pattern can also match
        // within path itself. The action receives the path after GetRegularPath, which need not be
        // the text that was matched.
        if (const std::string listed = fs::path(path) / file; wanted.IsFoundIn(listed))
            action(FileUtils::GetRegularPath(listed));
    }
}

void Util::ClearDirectory(const std::string& path) {
    if (!IsFolder(path))
        return;
    // The entries are gathered before the first is removed, since it is unspecified whether a
    // directory iterator notices changes made to its folder meanwhile. The parentheses matter:
    // with braces the vector would hold the two iterators and not the entries. Subfolders go with
    // all they contain, and of a symbolic link only the link is removed.
    for (const fs::directory_entry& entry :
         std::vector(fs::directory_iterator(FilePath(path)), fs::directory_iterator()))
        fs::remove_all(entry);
}

void Util::MoveFilesToDirectory(const std::string& srcPath, std::string_view pattern,
                                const std::string& dstPath) {
    // The check for an existing target is made file by file, just before each move. When one
    // clashes, the files before it have already moved and stay in dstPath.
    for (const std::string& name : FileUtils::NamesToTransfer(srcPath, pattern, dstPath)) {
        const std::string target = dstPath + '/' + name;
        if (fs::exists(FilePath(target)))
            throw Error("{} exists already", target);
        MoveFile(srcPath + '/' + name, target);
    }
}

} // namespace nox
