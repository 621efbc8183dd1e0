#include "engine/base/Error.h"
#include "support/Frames.h"
#include "support/HttpServer.h"
#include "support/Pixels.h"
#include "support/TestGame.h"
#include "util/CRC32Cls.h"

#include <fstream>

namespace nox::test {
namespace {

constexpr uint32_t HUGE_SIDE = 16000;

void PutBigEndian(std::string& bytes, size_t at, uint32_t value, size_t size) {
    for (size_t i = size; i-- > 0; value >>= 8)
        bytes.at(at + i) = static_cast<char>(value & 0xFF);
}

/// A PNG of a few hundred bytes whose header declares pixels that would take a gigabyte.
std::string HugePng() {
    std::string png = PngOf({"r"});
    PutBigEndian(png, 16, HUGE_SIDE, 4);
    PutBigEndian(png, 20, HUGE_SIDE, 4);
    // The header's checksum covers its type and its data.
    const uint64_t checksum = CRC32Cls::GetCRC32Str(std::string_view(png).substr(12, 17));
    PutBigEndian(png, 29, static_cast<uint32_t>(checksum), 4);
    return png;
}

std::string HugeJpeg() {
    std::string jpeg = JpegOf({"r"});
    const size_t frame = jpeg.find("\xFF\xC0");
    PutBigEndian(jpeg, frame + 5, HUGE_SIDE, 2);
    PutBigEndian(jpeg, frame + 7, HUGE_SIDE, 2);
    return jpeg;
}

double KibibytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size()));
    }
    throw Error("/proc/self/status has no {}", field);
}

/// How far the peak memory of this process rises above what it holds now while `action` runs.
double PeakGrowthInMebibytes(const std::function<void()>& action) {
    // This sets the peak back to what the process holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = KibibytesOf("VmRSS:");
    action();
    return (KibibytesOf("VmHWM:") - before) / 1024;
}

std::string AtlasOf(const std::string& texture) {
    return R"({"texture": ")" + texture + R"(", "sprites": {"a": {"rect": [0, 0, 1, 1]}}})";
}

// Such a picture once took the process to a gigabyte before it was refused as damaged.
TEST(PictureTest, APictureThatDeclaresAHugeSizeIsRefusedBeforeRoomIsMadeForItsPixels) {
    const std::string small = PngOf({"r"});
    HttpServer server;
    server.SetReply("/small.png", {small});
    server.SetReply("/huge.png", {HugePng()});
    TestGame game({{"content/small.png", small},
                   {"content/huge.png", HugePng()},
                   {"content/small.atlas", AtlasOf("small.png")},
                   {"content/huge.atlas", AtlasOf("huge.png")}});
    WriteFiles(game.DataFolder(), {{"small.jpg", JpegOf({"r"})},
                                   {"huge.jpg", HugeJpeg()},
                                   {"screenwin/level_1.png", PngOf({"r"}, 1000)},
                                   {"screenwin/level_2.png", HugePng()}});
    game.Run("url = '" + server.Url() + R"('
        res, sprites, F = Host.ResManager.Instance, Host.SpriteManager.Instance, Host.FileUtils
        image = E.SceneObject():AddComponent('Image')
        function decode(name, level)
            image.sprite = nil
            record(res:GetSprite(name .. '.png'))
            sprites:LoadSrpiteAtlas(name)
            F.LoadScreenLevelPic(image, level)
            record(pcall(E.Texture.Decode, F.ReadAllBytesSafely(F.GetWritePath() .. name .. '.jpg')))
            sprites:LoadSpriteUrl(image, url .. '/' .. name .. '.png')
        end)");

    // Each way in has been taken once before, so that what it costs the first time is not counted.
    game.Run("decode('small', 1)");
    game.StepUntil("image.sprite and image.sprite.texture.width == 1");
    game.TakeTrace();
    Lines warnings;
    const double growth = PeakGrowthInMebibytes([&] {
        game.Run("decode('huge', 2)");
        game.StepUntil([&] { return !(warnings = game.TakeWarnings()).empty(); });
    });
    EXPECT_LT(growth, 8) << "MiB";

    const std::string refusal = "the picture is damaged (a picture may have 8192 pixels a side at most)";
    EXPECT_EQ(game.Eval("image.sprite, sprites:getNames().huge"), "nil nil");
    EXPECT_THAT(game.TakeTrace(), ElementsAre("nil", AllOf(HasSubstr("false"), HasSubstr(refusal))));
    EXPECT_THAT(game.TakeInfos(), Contains(HasSubstr("huge.atlas: texture: huge.png: " + refusal)));
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("nothing was loaded  huge"), HasSubstr("level_2.png: " + refusal)));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("huge.png: the answer: " + refusal)));
}

// Lua's collector paced itself by its own heap, which a dropped texture hardly adds to: beside 30 MiB of live
// data, a capture each frame took 1.35 GB in 600 frames.
TEST(PictureTest, TexturesThatAScriptDropsComeBackWithinAFewCollections) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers hold freed memory back";
#endif
    constexpr int SIDE = 1024;
    TestGame game;
    WriteFiles(game.DataFolder(), {{"big.png", PngOf({"r"}, SIDE)}});
    game.Run(R"(
        live = {}
        for i = 1, 30 * 1024 do live[i] = string.rep('x', 1000) .. i end
        png = io.open(Host.FileUtils.MakeWritablePath('big.png'), 'rb'):read('a'))");
    const struct {
        const char* make;
        double bytes;
    } cases[] = {
        {"E.Texture.Decode(png)", 4.0 * SIDE * SIDE},
        {"E.Renderer.Capture()", 4.0 * game.Number("E.Screen.width * E.Screen.height")},
    };
    for (const auto& [make, bytes] : cases) {
        game.Run(std::string("function nox.update() ") + make + " end");
        game.Step();
        ResetPeakMemory();
        const double steady = MemoryFigure("VmRSS");
        game.Step(100);
        // A few at a time, and what the allocator and the driver keep of them; uncounted, all of them.
        const double textures = (MemoryFigure("VmHWM") - steady) * 1024 / bytes;
        EXPECT_LT(textures, 12) << make;
    }
}

} // namespace
} // namespace nox::test
