#pragma once

#include "engine/canvas/Label.h"
#include "engine/lua/Callback.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nox {

/// Helpers for the scripts. Main thread only.
struct Utils {
    // Ciphers, digests and encodings.

    /// PEM, or its Base64 alone. A bad key is an error here once the keys are in use, and until then of the
    /// next RSA call.
    static void SetRSAPublicKey(std::string_view key);
    static void SetRSAPrivateKey(std::string_view key);
    /// To Base64 and from it. A failure of the cipher is logged, and gives empty text.
    static std::string RSAEncrypt(std::string_view text);
    static std::string RSADecrypt(std::string_view text);
    /// Despite its name it enciphers, with AES-CBC, to Base64. Scripts and servers rely on that.
    static std::string AESDecrypt(std::string_view content, std::string_view key, std::string_view iv);
    static std::string GetCRC32Str(std::string_view text);

    // Text.

    /// Two for each Chinese character, one for each of Latin-1, and none for any other.
    static int CalculatePlaces(std::optional<std::string_view> text);

    /// Shows the text, or as much of it as fits with "..." behind it. It never cuts inside a character.
    static void SetTextWithWidth(Label& text, std::string_view str, int width);

    // Pictures.

    /// Draws the cameras, in order, into one opaque picture of the rectangle's size, and saves it as a PNG
    /// file. The cameras draw onto the screen afterwards, whatever they drew into before.
    static std::shared_ptr<Texture> CaptureCameras(const std::vector<Handle<Camera>>& cameras, Rect rect,
                                                   const std::string& path);
    static void WriteTextureToPng(Texture& texture, const std::string& path);
    /// Sets it, and for half a second sets it again in every frame.
    static void SetMaterialColor(Material& material, const std::string& name, Color color);

    // Scene and device.

    /// An estimate: the object itself, and a scene object's components.
    static int64_t GetRuntimeMemorySizeLong(const Object& object);
    /// The bytes that the main Lua state holds.
    static int64_t GetMemorySize();
    static std::shared_ptr<AnimationState> GetAnimationState(const Animator* animation,
                                                             std::string_view name);
    /// From the click listeners of the object's button, if it has one.
    static void RemoveListener(const SceneObject* go, const Callback<void()>& action);
    /// Only the direct children.
    static void SetAllChildLayer(const Transform& transform, int layer);

    // Geometry and random numbers.

    static Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle);
    /// Along the transform's right, up and forward directions, whatever its scale.
    static Vector3 GetRelativePosition(const Transform& origin, Vector3 position);
    /// Where the target shows on the canvas of `uiGo`: in that canvas's space, and in the world.
    static Vector2 UtilsWorldToScreenPoint(const SceneObject& uiGo, const SceneObject& target);
    static Vector3 UtilsWorldToScreenPointToWorld(const SceneObject& uiGo, const SceneObject& target);
    /// Where a point shows through the camera that shows `object`: its canvas's, or else the main one.
    static Vector2 ScreenPointOf(const SceneObject& object, Vector3 world);
    static Vector3 InsideUnitCircle();
    static void SetRandomseed(int seed);
    /// From `min` up to but excluding `max`. A seed gives the same sequence everywhere.
    static int Random(int min, int max);
};

NOX_DESCRIBED(Utils);

} // namespace nox
