#include "util/Utils.h"

#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/base/Services.h"
#include "engine/device/Browser.h"
#include "engine/reflect/ClassBuilder.h"
#include "scripting/LuaManager.h"
#include "shell/BuildSettings.h"
#include "util/CRC32Cls.h"
#include "util/Crypto.h"
#include "util/RSACryptoService.h"

namespace nox {
namespace {

std::string WithoutArmour(std::string_view pem, std::string_view label) {
    std::string key = ReplaceAll(pem, fmt::format("-----BEGIN {}-----\n", label), "");
    key = ReplaceAll(key, fmt::format("\n-----END {}-----", label), "");
    return ReplaceAll(key, "\n", "");
}

struct RsaKeys {
    std::string _rsaPublicKey = WithoutArmour(BuildSettings::RSA_PUBLIC_KEY, "PUBLIC KEY");
    std::string _rsaPrivateKey;
    std::optional<RSACryptoService> _rsa;
};

struct ScriptRandom {
    RandomSource _rd;
};

std::string RunRsa(std::string (RSACryptoService::*cipher)(std::string_view) const, std::string_view text) {
    RsaKeys& keys = Service<RsaKeys>();
    if (!keys._rsa)
        keys._rsa.emplace(keys._rsaPrivateKey, keys._rsaPublicKey);
    try {
        return (*keys._rsa.*cipher)(text);
    } catch (const Error& error) {
        Log::Info(error.what());
        return "";
    }
}

void DescribeCiphers(ClassBuilder<Utils>& c) {
    c.Static("SetRSAPublicKey(key)", &Utils::SetRSAPublicKey);
    c.Static("SetRSAPrivateKey(key)", &Utils::SetRSAPrivateKey);
    c.Static("RSAEncrypt(text)", &Utils::RSAEncrypt);
    c.Static("RSADecrypt(text)", &Utils::RSADecrypt);
    c.Static("AESDecrypt(content, key, iv)", &Utils::AESDecrypt);
    c.Static("GetMd5(text)", &Md5Of);
    c.Static("GetCRC32Str(text)", &Utils::GetCRC32Str);
    c.Static("GetBytes(text)", [](std::string_view text) { return text; });
    c.Static("EncodeBase64(text)", &ToBase64);
    c.Static("DecodeBase64(text)", &FromBase64);
}

void DescribeSceneAndDevice(ClassBuilder<Utils>& c) {
    // The scripts take every build of this client for the Android one.
    c.Static("GetPlatform()", [] { return std::string("android"); });
    c.Static("IsEditor()", [] { return false; });
    c.Static("OpenURL(url)", [](const std::string& url) { Browser::Instance().Open(url); });
    c.Static("GetRuntimeMemorySizeLong(object)", &Utils::GetRuntimeMemorySizeLong);
    // Lua keeps no spare heap, so its size is what is in use.
    c.Static("GetMemoryHeapSize()", &Utils::GetMemorySize);
    c.Static("GetMemorySize()", &Utils::GetMemorySize);
    c.Static("IsNull(object)", [](const Object* object) { return object == nullptr; });
    c.Static("GetAnimationState(animation, name)", &Utils::GetAnimationState);
    c.Static("SetAllChildLayer(transform, layer)", &Utils::SetAllChildLayer);
    c.Static("UISetSetLocalScale(transform, x, y, z)", [](Transform& transform, float x, float y, float z) {
        transform.SetLocalScale({x, y, z});
    });
}

void DescribeGeometry(ClassBuilder<Utils>& c) {
    c.Static("RotateRound(position, center, axis, angle)", &Utils::RotateRound);
    c.Static("GetRelativePosition(origin, position)", &Utils::GetRelativePosition);
    c.Static("GetBezierPoint(t, start, center, end)",
             [](float t, Vector3 start, Vector3 center, Vector3 end) {
                 return QuadraticBezier(start, center, end, t);
             });
    c.Static("InsideUnitCircle()", &Utils::InsideUnitCircle);
    c.Static("SetRandomseed(seed)", &Utils::SetRandomseed);
    c.Static("Random(min, max)", &Utils::Random);
}

} // namespace

NOX_DESCRIBE(Utils, "Utils") {
    DescribeCiphers(c);
    DescribeSceneAndDevice(c);
    DescribeGeometry(c);
    c.Static("CalculatePlaces(text)", &Utils::CalculatePlaces);
}

void Utils::SetRSAPublicKey(std::string_view key) {
    RsaKeys& keys = Service<RsaKeys>();
    keys._rsaPublicKey = WithoutArmour(key, "PUBLIC KEY");
    if (keys._rsa)
        keys._rsa->setPublicKey(keys._rsaPublicKey);
}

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

int Utils::CalculatePlaces(std::optional<std::string_view> text) {
    int places = 0;
    for (const char16_t unit : ToUtf16(text.value_or("")))
        places += unit >= 0x4E00 && unit <= 0x9FA5 ? 2 : unit < 0x100;
    return places;
}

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

void Utils::SetAllChildLayer(const Transform& transform, int layer) {
    for (const auto& child : transform.GetSceneObject().Children())
        child->layer = layer;
}

Vector3 Utils::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
    return center + AngleAxis(angle, axis) * (position - center);
}

Vector3 Utils::GetRelativePosition(const Transform& origin, Vector3 position) {
    const Vector3 offset = position - origin.Position();
    const auto along = [&](Vector3 axis) { return glm::dot(offset, Normalized(origin.Rotation() * axis)); };
    return {along({1, 0, 0}), along({0, 1, 0}), along({0, 0, 1})};
}

Vector3 Utils::InsideUnitCircle() {
    const float radius = std::sqrt(RandomSource::Shared().Fraction());
    return AngleAxis(RandomSource::Shared().Between(0, 360), {0, 0, 1}) * Vector3(radius, 0, 0);
}

void Utils::SetRandomseed(int seed) {
    Service<ScriptRandom>()._rd = RandomSource(static_cast<uint32_t>(seed));
}

int Utils::Random(int min, int max) {
    return Service<ScriptRandom>()._rd.Integer(min, max);
}

} // namespace nox
