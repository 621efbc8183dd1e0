/*
 * Implements the second set of script helpers, for ciphers, label texts, pictures, materials,
 * memory figures and points on a canvas, and describes them to Lua. Two services hold the state
 * that lasts between calls: RsaKeys, with the key texts and the cipher object built from them, and
 * ScriptRandom, with the number source that scripts can seed. The RSA setters may be called before
 * or after the first use of the cipher, and RunRsa builds it when it is first needed. The canvas
 * helpers build on each other: a world position becomes a screen point, then a point on the
 * canvas, then one in the canvas's own space.
 */
#include "util/Utils.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Services.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/content/Package.h"
#include "engine/device/Browser.h"
#include "engine/motion/Tweens.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scripting/LuaManager.h"
#include "shell/BuildSettings.h"
#include "util/CRC32Cls.h"
#include "util/Crypto.h"
#include "util/RSACryptoService.h"

namespace nox {
namespace {

// Reduces a PEM text to its Base64 on a single line: the header goes with the line break behind
// it, the footer with the one before it, and then the breaks between the lines. A text with no
// header or footer only loses its line breaks, so bare Base64 is accepted too. The label must be
// that of the header, as one with another label is not removed.
std::string WithoutArmour(std::string_view pem, std::string_view label) {
    std::string key = ReplaceAll(pem, fmt::format("-----BEGIN {}-----\n", label), "");
    key = ReplaceAll(key, fmt::format("\n-----END {}-----", label), "");
    return ReplaceAll(key, "\n", "");
}

// The key texts and the cipher made from them. The public key starts as the one in the build
// settings. _rsa stays empty until RunRsa needs it; from then on the setters must pass new keys to
// it as well, since it was built from the earlier texts.
struct RsaKeys {
    std::string _rsaPublicKey = WithoutArmour(BuildSettings::RSA_PUBLIC_KEY, "PUBLIC KEY");
    std::string _rsaPrivateKey;
    std::optional<RSACryptoService> _rsa;
};

// Kept apart from RandomSource::Shared() so that a seeded sequence is advanced only by
// Utils::Random. Draws made elsewhere, such as those of Util::RandomArray or InsideUnitCircle, do
// not disturb it, and seeding does not affect them.
struct ScriptRandom {
    RandomSource _rd;
};

// Runs either direction of the cipher, chosen by a pointer to member, so that both share the late
// construction and the handling of errors.
std::string RunRsa(std::string (RSACryptoService::*cipher)(std::string_view) const, std::string_view text) {
    RsaKeys& keys = Service<RsaKeys>();
    // This stands outside the try block on purpose of scope: an error from building the cipher
    // reaches the caller, while one from the cipher's work is logged and answered with an empty
    // text. If the construction throws, _rsa stays empty and the next call tries again.
    if (!keys._rsa)
        keys._rsa.emplace(keys._rsaPrivateKey, keys._rsaPublicKey);
    try {
        return (*keys._rsa.*cipher)(text);
    } catch (const Error& error) {
        Log::Info(error.what());
        return "";
    }
}

// Finds the canvas that the object is on, and makes its absence an error so that callers can use
// the reference without a test.
const Canvas& CanvasOf(const SceneObject& uiGo) {
    const Canvas* canvas = Canvas::Above(&uiGo);
    if (!canvas)
        throw ArgumentError("{} is on no canvas", uiGo.Path());
    return *canvas;
}

void DescribeCiphers(ClassBuilder<Utils>& c) {
    c.Static("SetRSAPublicKey(key)", &Utils::SetRSAPublicKey)
        .About("Sets the public key of RSAEncrypt, as PEM or its Base64 alone; a bad key is an error once "
               "the keys are in use.");
    c.Static("SetRSAPrivateKey(key)", &Utils::SetRSAPrivateKey)
        .About("Sets the private key of RSADecrypt, as PEM or its Base64 alone.");
    c.Static("RSAEncrypt(text)", &Utils::RSAEncrypt)
        .About("The text enciphered, in Base64; empty, after logging, when that fails.");
    c.Static("RSADecrypt(text)", &Utils::RSADecrypt)
        .About("The text of Base64 cipher text; empty, after logging, when that fails.");
    c.Static("AESDecrypt(content, key, iv)", &Utils::AESDecrypt)
        .About("Despite its name, the text enciphered with AES-CBC under the key and iv, in Base64.");
    // Digests the bytes as they are, unlike Util.Md5, which widens the text to 16-bit units first.
    // The two give different digests for the same text and cannot stand in for each other.
    c.Static("GetMd5(text)", &Md5Of).About("The MD5 of the text's bytes, in lower-case hex.");
    c.Static("GetCRC32Str(text)", &Utils::GetCRC32Str)
        .About("The CRC-32 of the text, as CRC32Cls.GetCRC32Str, in decimal.");
    c.Static("GetBytes(text)", [](std::string_view text) {
         return text;
     }).About("The text's bytes, unchanged.");
    c.Static("EncodeBase64(text)", &ToBase64).About("The Base64 of the bytes, with padding.");
    c.Static("DecodeBase64(text)", &FromBase64).About("The bytes of Base64; malformed text is an error.");
}

void DescribeTextAndPictures(ClassBuilder<Utils>& c) {
    c.Static("CalculatePlaces(text)", &Utils::CalculatePlaces)
        .About("The width of a text in places: two for each Chinese character, one for each of Latin-1, and "
               "none for any other; 0 for nil.");
    c.Static("SetTextWithWidth(text, str, width)", &Utils::SetTextWithWidth)
        .About(
            "Shows the text on the label, or as much of it as fits in width with \"...\" behind it; width is "
            "in the units of GetTextWidth, not the places of CalculatePlaces.");
    c.Static("GetTextWidth(text, str)", [](const Label& text, std::string_view str) {
         return text.MeasureText(str).x;
     }).About("The width that the text would take on the label.");
    c.Static("GetTextHeight(text, str)", [](const Label& text, std::string_view str) {
         return text.MeasureText(str).y;
     }).About("The height that the text would take on the label.");
    // Wraps the one camera in a list, so that single and multiple captures share the same code.
    c.Static("CaptureCamera(camera, rect, path)",
             [](Camera& camera, Rect rect, const std::string& path) {
                 return Utils::CaptureCameras({camera}, rect, path);
             })
        .About("Draws the camera into an opaque picture of the rectangle's size, saves it as a PNG file at "
               "path, and answers it.");
    c.Static("CaptureCameras(cameras, rect, path)", &Utils::CaptureCameras)
        .About("The same with the cameras in order.");
    c.Static("WriteTextureToPng(texture, path)", &Utils::WriteTextureToPng)
        .About("Saves the texture as a PNG file, in place of any there.");
    // There is one format, and a texture that scripts let go of is freed, so there is no pool.
    const auto temporary = [](int width, int height, int depthBits, int) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    };
    // The two zeros are the defaults of depthBits and format, so a script may give only the width
    // and height.
    c.Static("GetTemporary(width, height, depthBits, format)", temporary, 0, 0)
        .About("A new render texture of that size, with a depth buffer of depthBits or none; the format is "
               "not used.");
    c.Static("LoadSprite(path)", [](const std::string& path) {
         return Resources::Load<Sprite>(path);
     }).About("The sprite of the game's built-in resource of that name; nil when there is none.");
    c.Static("SetMaterialColor(material, name, color)", &Utils::SetMaterialColor)
        .About(
            "Sets the colour of the material's uniform, and sets it again in every frame for half a second.");
    c.Static("SetQualityLevel(index)", [](int index) {
         Renderer::Instance().SetQualityLevel(index);
     }).About("Sets Renderer.qualityLevel.");
    c.Static("SetvSyncCount(count)", [](int count) {
         Renderer::Instance().SetVerticalBlanks(count);
     }).About("Sets Renderer.verticalBlanks: the refreshes of the display for each frame, 0 for none.");
}

void DescribeSceneAndDevice(ClassBuilder<Utils>& c) {
    // The scripts take every build of this client for the Android one.
    c.Static("GetPlatform()", [] { return std::string("android"); }).About("Always \"android\".");
    c.Static("IsEditor()", [] { return false; }).About("Always false.");
    c.Static("OpenURL(url)", [](const std::string& url) {
         Browser::Instance().Open(url);
     }).About("Opens the address in the device's browser.");
    c.Static("GetRuntimeMemorySizeLong(object)", &Utils::GetRuntimeMemorySizeLong)
        .About("An estimate of the bytes that the object uses, with a scene object's components.");
    // Lua keeps no spare heap, so its size is what is in use.
    c.Static("GetMemoryHeapSize()", &Utils::GetMemorySize)
        .About("The same as GetMemorySize: the Lua heap has no size apart from what it holds.");
    c.Static("GetMemorySize()", &Utils::GetMemorySize)
        .About("The bytes that the main Lua state holds; 0 before it has started.");
    c.Static("IsNull(object)", [](const Object* object) {
         return object == nullptr;
     }).About("Whether the object is nil or destroyed.");
    c.Static("GetAnimationState(animation, name)", &Utils::GetAnimationState)
        .About("The state of that name of the animator; nil when there is none.");
    c.Static("RemoveListener(go, action)", &Utils::RemoveListener)
        .About("Removes the function from the click listeners of the object's button, if it has one.");
    c.Static("SetAllChildLayer(transform, layer)", &Utils::SetAllChildLayer)
        .About("Sets the layer of the direct children only.");
    c.Static("UISetSetLocalScale(transform, x, y, z)", [](Transform& transform, float x, float y, float z) {
         transform.SetLocalScale({x, y, z});
     }).About("Sets the local scale.");
}

void DescribeGeometry(ClassBuilder<Utils>& c) {
    c.Static("RotateRound(position, center, axis, angle)", &Utils::RotateRound)
        .About("The position turned about the axis through center by angle degrees.");
    c.Static("GetRelativePosition(origin, position)", &Utils::GetRelativePosition)
        .About("The position from the transform, along its right, up and forward directions, whatever its "
               "scale.");
    // Scripts pass t first, while QuadraticBezier takes it last; the lambda only reorders the
    // arguments.
    c.Static("GetBezierPoint(t, start, center, end)", [](float t, Vector3 start, Vector3 center,
                                                         Vector3 end) {
         return QuadraticBezier(start, center, end, t);
     }).About("The point of the quadratic Bezier curve at t, from 0 to 1.");
    c.Static("UtilsWorldToScreenPoint(uiGo, target)", &Utils::UtilsWorldToScreenPoint)
        .About("Where the target shows on the canvas of uiGo, in that canvas's space.");
    c.Static("UtilsWorldToScreenPointToWorld(uiGo, target)", &Utils::UtilsWorldToScreenPointToWorld)
        .About("The same point in the world.");
    c.Static("InsideUnitCircle()", &Utils::InsideUnitCircle)
        .About("A random point of the unit disc, as (x, y, 0).");
    c.Static("SetRandomseed(seed)", &Utils::SetRandomseed)
        .About("Restarts Random from the seed, which gives the same sequence everywhere.");
    c.Static("Random(min, max)", &Utils::Random)
        .About("A random whole number from min up to but not including max; min when they are equal, and an "
               "error when min is greater.");
}

} // namespace

NOX_DESCRIBE(Utils, "Utils") {
    c.About("Helpers for the scripts: ciphers, texts, pictures, the device and geometry.");
    DescribeCiphers(c);
    DescribeTextAndPictures(c);
    DescribeSceneAndDevice(c);
    DescribeGeometry(c);
}

// Before the first use of the cipher this only stores the text, which RunRsa reads later, so a bad
// key goes unnoticed until then. Once the cipher exists, the key is handed to it at once.
void Utils::SetRSAPublicKey(std::string_view key) {
    RsaKeys& keys = Service<RsaKeys>();
    keys._rsaPublicKey = WithoutArmour(key, "PUBLIC KEY");
    if (keys._rsa)
        keys._rsa->setPublicKey(keys._rsaPublicKey);
}

// Expects the header "RSA PRIVATE KEY", where the public key has plain "PUBLIC KEY". Otherwise it
// works as SetRSAPublicKey does.
void Utils::SetRSAPrivateKey(std::string_view key) {
    RsaKeys& keys = Service<RsaKeys>();
    keys._rsaPrivateKey = WithoutArmour(key, "RSA PRIVATE KEY");
    if (keys._rsa)
        keys._rsa->setPrivateKey(keys._rsaPrivateKey);
}

std::string Utils::RSAEncrypt(std::string_view text) {
    return RunRsa(&RSACryptoService::Encrypt, text);
}

std::string Utils::RSADecrypt(std::string_view text) {
    return RunRsa(&RSACryptoService::Decrypt, text);
}

std::string Utils::AESDecrypt(std::string_view content, std::string_view key, std::string_view iv) {
    return ToBase64(AesEncipher(content, key, iv));
}

std::string Utils::GetCRC32Str(std::string_view text) {
    return std::to_string(CRC32Cls::GetCRC32Str(text));
}

// Counts 16-bit units, not characters. Units from 4E00 to 9FA5 add 2, those below 100 in hex add 1
// through the comparison's own value, and the rest add 0, including both halves of a surrogate
// pair. "a中é€" gives 1 + 2 + 1 + 0 = 4.
int Utils::CalculatePlaces(std::optional<std::string_view> text) {
    int places = 0;
    for (const char16_t unit : ToUtf16(text.value_or("")))
        places += unit >= 0x4E00 && unit <= 0x9FA5 ? 2 : unit < 0x100;
    return places;
}

// A text that fits is shown whole. Otherwise the longest prefix that fits beside the dots is
// sought from the middle, growing or shrinking by one unit. With ten characters of 10 each, dots
// of 12 and a width of 75, five take 62 and fit, six take 72 and fit, and seven take 82 and do
// not, so six are shown with the dots.
void Utils::SetTextWithWidth(Label& text, std::string_view str, int width) {
    constexpr std::string_view DOTS = "...";
    const auto room = static_cast<float>(width);
    if (text.MeasureText(str).x <= room)
        return text.SetText(std::string(str));

    // The search goes one 16-bit unit at a time from the middle. Half a pair counts as none of it.
    const std::u16string units = ToUtf16(str);
    // A unit from DC00 to DFFF at the cut is the second half of a surrogate pair whose first half
    // would end the prefix. The cut then moves back by one, since half a pair has no valid UTF-8
    // form.
    const auto prefix = [&](size_t length) {
        const bool splitsPair = length < units.size() && (units[length] & 0xFC00) == 0xDC00;
        return ToUtf8(units.substr(0, length - splitsPair));
    };
    // The dots are measured once, when the lambda is made, and added to the width of each prefix,
    // so the joined text itself is never measured.
    const auto fits = [&, dots = text.MeasureText(DOTS).x](size_t length) {
        return dots + text.MeasureText(prefix(length)).x <= room;
    };
    size_t length = units.size() / 2;
    if (fits(length)) {
        // Stops one unit short of the whole text, which is already known not to fit.
        while (length + 1 < units.size() && fits(length + 1))
            ++length;
    } else {
        // Length 0 ends the search whether or not the dots fit, so a very narrow label still shows
        // the dots alone.
        while (length > 0 && !fits(length))
            --length;
    }
    text.SetText(prefix(length).append(DOTS));
}

// The cameras draw into one shared target in the order of the list, so a later one draws on top of
// what the earlier ones left, as far as its own clearing allows.
std::shared_ptr<Texture> Utils::CaptureCameras(const std::vector<Handle<Camera>>& cameras, Rect rect,
                                               const std::string& path) {
    const auto target = std::make_shared<RenderTexture>(Truncate(rect.width), Truncate(rect.height));
    for (const Handle<Camera>& handle : cameras) {
        Camera& camera = *handle;
        camera.target = target;
        // Detaches the target after each camera, even when Render throws; otherwise the camera
        // would go on drawing into the picture. The camera ends with no target, whatever it had
        // before the call.
        const ScopeExit detach([&] { camera.target = nullptr; });
        camera.Render();
    }
    // Size and corner are both cut to whole pixels. A rectangle at (10.7, 4.2) of 100.9 by 50.3
    // gives a target of 100 by 50 and a crop from (10, 4) to (110, 54).
    const Vector2 corner = glm::trunc(rect.Min());
    Picture picture = target->ReadPixels().Cropped(Rect::Between(corner, corner + target->Size()));
    // Done before encoding, so that the file and the returned texture hold the same opaque pixels.
    // The file must also be written before the last line, which moves the picture away.
    picture.MakeOpaque();
    WriteWholeFile(path, picture.EncodePng());
    return std::make_shared<Texture>(std::move(picture));
}

void Utils::WriteTextureToPng(Texture& texture, const std::string& path) {
    WriteWholeFile(path, texture.ReadPixels().EncodePng());
}

// The tween runs from the colour to the same colour, so it does not fade anything and serves only
// to repeat the write. Other changes to the same uniform in that half second are overwritten. The
// handle is tested on each step because the material may be gone before the tween ends.
void Utils::SetMaterialColor(Material& material, const std::string& name, Color color) {
    constexpr float DURATION = 0.5f;
    material.SetColor(name, color);
    Tweens::Between<Color>(color, color, DURATION, [held = Handle<Material>(material), name](Color value) {
        if (held)
            held->SetColor(name, value);
    });
}

// Adds up the sizes that the classes report. A scene object of 200 bytes with components of 64 and
// 96 gives 360. Child objects are not included, so a whole tree has to be summed by the caller.
int64_t Utils::GetRuntimeMemorySizeLong(const Object& object) {
    auto size = static_cast<int64_t>(object.GetClass().ObjectSize());
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) {
        for (const auto& component : sceneObject->Components())
            size += GetRuntimeMemorySizeLong(*component);
    }
    return size;
}

int64_t Utils::GetMemorySize() {
    const LuaEnvironment* environment = LuaManager::luaEnv();
    return environment ? static_cast<int64_t>(environment->BytesInUse()) : 0;
}

std::shared_ptr<AnimationState> Utils::GetAnimationState(const Animator* animation, std::string_view name) {
    return animation ? animation->FindState(name) : nullptr;
}

// Does nothing when the object is null or has no button, so callers need not check either.
void Utils::RemoveListener(const SceneObject* go, const Callback<void()>& action) {
    if (Button* button = go ? go->GetComponent<Button>() : nullptr)
        button->onClick.RemoveListener(action);
}

// Leaves the object itself and its deeper descendants as they are, unlike Util::ChangeLayer, which
// sets the whole tree.
void Utils::SetAllChildLayer(const Transform& transform, int layer) {
    for (const auto& child : transform.GetSceneObject().Children())
        child->layer = layer;
}

// Moves the centre to the origin, turns, and moves back. (2, 0, 0) about (1, 0, 0) with the z axis
// and 90 degrees has the offset (1, 0, 0), which turns to (0, 1, 0) and gives (1, 1, 0).
Vector3 Utils::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
    return center + AngleAxis(angle, axis) * (position - center);
}

// Projects the offset onto the transform's rotated axes, which are unit vectors, so the result is
// in world units. With an unrotated origin at (1, 0, 0) and a scale of 2, the position (4, 0, 0)
// gives x = 3 and not 1.5.
Vector3 Utils::GetRelativePosition(const Transform& origin, Vector3 position) {
    const Vector3 offset = position - origin.Position();
    const auto along = [&](Vector3 axis) { return glm::dot(offset, Normalized(origin.Rotation() * axis)); };
    return {along({1, 0, 0}), along({0, 1, 0}), along({0, 0, 1})};
}

// Takes the world point on the canvas from UtilsWorldToScreenPointToWorld and brings it into the
// canvas's space, of which x and y are returned.
Vector2 Utils::UtilsWorldToScreenPoint(const SceneObject& uiGo, const SceneObject& target) {
    return CanvasOf(uiGo).GetTransform().ToLocal(UtilsWorldToScreenPointToWorld(uiGo, target));
}

// Two cameras can be involved: the target is projected with the one that shows it, and the screen
// point is cast back with the event camera of uiGo's canvas. When that gives no point, the
// canvas's own position is the answer.
Vector3 Utils::UtilsWorldToScreenPointToWorld(const SceneObject& uiGo, const SceneObject& target) {
    const Vector2 screenPoint = ScreenPointOf(target, target.GetTransform().Position());
    const Canvas& canvas = CanvasOf(uiGo);
    return canvas.GetUiTransform()
        .ScreenToWorld(screenPoint, canvas.EventCamera())
        .value_or(canvas.GetTransform().Position());
}

// An object on a canvas is seen through that canvas's event camera, and any other through the main
// one. With no camera, the x and y of the world position are taken as the screen point.
Vector2 Utils::ScreenPointOf(const SceneObject& object, Vector3 world) {
    const Canvas* canvas = Canvas::Above(&object);
    const Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

// The square root spreads the points evenly over the area. A quarter of the fractions lie below
// 0.25 and give a radius below 0.5, and that inner disc is a quarter of the whole; without the
// root, points would crowd the centre.
Vector3 Utils::InsideUnitCircle() {
    const float radius = std::sqrt(RandomSource::Shared().Fraction());
    return AngleAxis(RandomSource::Shared().Between(0, 360), {0, 0, 1}) * Vector3(radius, 0, 0);
}

// Replaces the whole source, so the sequence starts over even for the seed already in use. A
// negative seed wraps: -1 becomes 4294967295.
void Utils::SetRandomseed(int seed) {
    Service<ScriptRandom>()._rd = RandomSource(static_cast<uint32_t>(seed));
}

// Draws from the scripts' own source, so the numbers repeat after SetRandomseed with the same
// seed. Random(1, 7) gives 1 to 6.
int Utils::Random(int min, int max) {
    return Service<ScriptRandom>()._rd.Integer(min, max);
}

} // namespace nox
