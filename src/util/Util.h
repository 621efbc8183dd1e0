#pragma once

#include "engine/lua/Callback.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nox {

/// General helpers. Failures are thrown. Main thread only.
struct Util {
    static constexpr float Epsilon = 1e-6f;

    /// Answers whether to go on.
    using TraversalCallback = Callback<bool(Transform*)>;

    // Texts, as 16-bit units: stored digests and hashes depend on that. An empty one is refused.

    /// Low byte first. This one takes an empty text.
    static std::string GetBytes(std::string_view str);
    static std::string Md5(std::string_view str);
    static int64_t GetHashCode(std::string_view str);
    static std::string GetHashString(std::string_view str);

    static std::string Md5File(const std::string& file);
    /// For example "1.50KB".
    static std::string GetFileSizeString(double size);
    static float TransferToFloat(int64_t value);
    static int64_t TransferToInt64(float value);
    static bool FloatEQ(float x, float v) { return v - Epsilon < x && x < v + Epsilon; }

    // Collections, which are Lua tables.

    /// Indices count from 0. Every element of the range leaves its place, and scripts rely on that.
    static void RandomArray(const LuaTable& array, int startIndex, std::optional<int> endIndex);
    static void AddList(const LuaTable& src, const LuaTable& list);
    static void Forecah(const LuaTable& dict, const LuaFunction& EnumeratorFunc);
    static LuaValue GetValue(const LuaTable& dict, const LuaValue& key, const LuaValue& defaultValue);

    // A world in which y is up. A yaw is in radians, from z towards x.

    /// In the x-y plane, unlike the others. Scripts rely on each helper's plane.
    static float Distance2D(Vector3 Pos1, Vector3 Pos2);
    static float DistanceSQ(Vector3 lhs, Vector3 rhs);
    /// In the x-z plane.
    static float DistanceSQ2D(Vector3 lhs, Vector3 rhs);
    static Vector3 Get2DDirection(Vector3 P1, Vector3 P2) { return {P1.x - P2.x, 0, P1.z - P2.z}; }
    /// From -π/2 to 3π/2.
    static float TranslateToYaw(Vector3 direction);
    /// From 0 to 2π.
    static float TranslateToYaw(Quaternion rotation);
    static Quaternion TranslateToQuaternion(float yaw);
    static Vector3 TranslateToVector(float yaw);
    /// In degrees, as is the angle of the next.
    static float GetIncludedAngle(Vector3 lhs, Vector3 rhs);
    static Vector3 GetRotateVector(Vector3 v, float fAngle);
    static Vector3 GetRandonPointFromHorizontal(const Transform& Target, float StartPoint, float Offset);

    // Hierarchies.

    static SceneObject* GetChildByName(const SceneObject& Parent, std::string_view ChildName,
                                       bool IsDepth = true);
    /// Visits the descendants, each before its children. False when the callback stopped it.
    static bool Traversal(const Transform& transform, const TraversalCallback& callback);
    static void ChangeLayer(SceneObject& go, int layer);
    static Transform& GetRoot(Transform& transform);
    /// "/A/B/C", down from below `root`.
    static std::string GetFullName(const SceneObject& go, const SceneObject* root);

    /// The copy gets the original's own name.
    static SceneObject& Instantiate(const SceneObject& original);
    static SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation);
    /// After that many seconds of game time.
    static void Destroy(Object* obj, float seconds);
    /// `IsReal` permits destroying an asset.
    static void DestroyImmediate(Object* Obj, bool IsReal);

    // Folders.

    /// Every file at any depth whose path holds a match of the regular expression.
    static void TraversalAssets(const std::string& path, const std::string& pattern,
                                const Callback<void(std::string)>& action);
    static void ClearDirectory(const std::string& path);
    /// Does not descend, and fails at a name that the target has already.
    static void MoveFilesToDirectory(const std::string& srcPath, std::string_view pattern,
                                     const std::string& dstPath);
};

NOX_DESCRIBED(Util);

} // namespace nox
