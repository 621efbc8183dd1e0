#include "support/Pixels.h"
#include "support/Widgets.h"

namespace nox::test {
namespace {

constexpr const char* SCREEN = R"(
    {"name": "Back", "transform": {"sizeDelta": [540, 960]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Target", "transform": {"anchoredPosition": [100, 200], "sizeDelta": [120, 60]}},)";

class GuideTest : public testing::Test {
protected:
    GuideTest() {
        game.Run(R"(mask, target, G = find('Mask'), find('Target'), Host.Module.Guide
            guide = mask:GetComponent('GuideController')
            get('Back', 'Button').onClick:AddListener(recorder('through')))");
    }

    /// For each offset from the target, "o" where the screen shows and "#" where it is dark.
    static std::string Seen(std::initializer_list<glm::ivec2> offsets) {
        const Picture picture = Screenshot();
        std::string seen;
        for (const glm::ivec2& offset : offsets) {
            const uint8_t red = picture.At(370 + offset.x, 680 + offset.y).r;
            seen += red > 250 ? 'o' : red < 70 ? '#' : '~';
        }
        return seen;
    }

    bool LetsThrough(Vector2 point) {
        game.Click(point);
        return !game.TakeTrace().empty();
    }

    WidgetGame game{SCREEN + WidgetGame::Example("Mask"), GuideMaterials()};
};

TEST_F(GuideTest, TheHolesAreDrawnOverTheTargetWithSoftEdges) {
    game.Run("guide:Guide(mask, target, G.GuideType.Circle)");
    EXPECT_EQ(Seen({{0, 0}, {70, 0}, {0, 77}, {82, 0}, {60, 60}}), "oo~##");
    game.Run("guide:Guide(mask, target, G.GuideType.Rect, 25)");
    EXPECT_EQ(Seen({{50, 0}, {0, -20}, {57, 0}, {62, 0}, {0, 32}, {56, 26}}), "oo~###");
    game.Run("guide:SetDark()");
    EXPECT_EQ(Seen({{0, 0}, {-100, -200}}), "##");
}

TEST_F(GuideTest, OnlyTouchesOnTheTargetPass) {
    game.Run("guide:Guide(mask, target, G.GuideType.Circle)");
    EXPECT_TRUE(LetsThrough({425, 705}));
    EXPECT_FALSE(LetsThrough({370, 715}));

    game.Run("target.transform.sizeDelta = E.Vector2(); guide:Guide(mask, target, G.GuideType.Rect)");
    EXPECT_TRUE(LetsThrough({5, 5}));
    EXPECT_EQ(game.Eval("guide.rectMat:GetFloat('_SliderX'), guide.rectMat:GetFloat('_SliderY')"),
              "1500.0 1500.0");
    game.Run("find('Hole').transform.sizeDelta = E.Vector2(); guide.clickTarget = nil");
    EXPECT_TRUE(LetsThrough({5, 5}));
}

TEST_F(GuideTest, TheHoleMovesAndShrinksOverItsTimesEvenWhenThoseAreZero) {
    const std::tuple<const char*, int, const char*, double> steps[] = {
        {"guide:Guide(mask, target, 1, 1, 3, 0.5, 2)", 0, "guide.circleMat:GetFloat('_Slider')", 240},
        {"", 0, "find('Hole').transform.anchoredPosition.y", 200},
        {"", 15, "guide.circleMat:GetFloat('_Slider')", 160},
        {"", 45, "guide.Center.y", 100},
        {"", 70, "guide.Center.y + guide.circleMat:GetFloat('_Slider')", 280},
        {"guide:Guide(mask, target, 0, 0, 3, 0.5, 1)", 15, "guide.rectMat:GetFloat('_SliderX')", 120},
        {"guide:Guide(mask, mask, 1, 1, 3, 0, 0); E.Time.timeScale = 0", 0, "guide.Center.y", 200},
        {"", 1, "guide.Center.y + guide.circleMat:GetFloat('_Slider')", 80},
    };
    for (const auto& [call, frames, value, expected] : steps) {
        game.Run(call);
        game.Step(frames);
        EXPECT_NEAR(game.Number(value), expected, 0.01) << value;
    }
}

TEST_F(GuideTest, WhatIsMissingIsNamed) {
    EXPECT_THAT(game.ErrorOf("guide:Guide(mask, target, 2)"), HasSubstr("no guide type 2"));
    EXPECT_THAT(
        game.ErrorOf("mask:GetComponent('RectGuide').clickTarget = nil; guide:Guide(mask, target, 0)"),
        HasSubstr("clickTarget is not set"));
    game.Run("target:AddComponent('GuideController'); find('Back'):AddComponent('GuideController')");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("mask 初始化失败!"), HasSubstr("材质未赋值!")));
}

TEST_F(GuideTest, OnlySidewaysSwipesAreSent) {
    game.Run("mask:AddComponent('GuideDragHelper')");
    for (const Vector2& swipe : {Vector2(100, 40), Vector2(-100, 40), Vector2(40, 100), Vector2()}) {
        game.Press({200, 200});
        game.MoveTo(Vector2(200) + swipe);
        game.Release();
    }
    EXPECT_THAT(game.TakeTrace(), ElementsAre("evt_guideDragRight", "evt_guideDragLeft"));
}

} // namespace
} // namespace nox::test
