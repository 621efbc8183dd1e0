-- A tutorial over the Widgets screen. Only what is in the hole can be touched.

local kit = require("game.kit")
local E = Host.Engine
local G = Host.Module.Guide

local ABOVE, BELOW = 1, -1
local STEPS = {
    {target = "Screens/Widgets/Pile", shape = G.GuideType.Rect, side = BELOW, text = "Swipe up through your treasures."},
    {target = "Screens/Widgets/Pages", shape = G.GuideType.Rect, side = ABOVE, text = "Swipe sideways for more pages."},
    {target = "Header/Back", shape = G.GuideType.Circle, side = BELOW, text = "Tap the arrow to return to the lobby."},
}
local CORNER_RADIUS = 22

local Guide = {}

function Guide:onStart()
    self.card = kit.card(self.objs.Tip, "", "")
    self.next = kit.buttons(self.card, {"Next", function() self:show(self.step + 1) end})
    self:show(1)
    nox.on("screenOpened", self, function() E.SceneObject.Destroy(self.sceneObject) end)
end

function Guide:show(index)
    local step = STEPS[index]
    local target = Host.GameMain.Instance.uiCanvas:FindChild(step.target)
    self.step = index
    self.sceneObject:GetComponent("GuideController")
        :Guide(self.sceneObject, target, step.shape, CORNER_RADIUS, G.TranslateType.Slow, 0.25)

    local hole = self.objs.Hole.transform
    local tipY = hole.anchoredPosition.y + step.side * (hole.rect.height / 2 + 100)
    self.objs.Tip.transform.anchoredPosition = E.Vector2(0, tipY)
    kit.setText(self.card, "Title", ("Step %d of %d"):format(index, #STEPS))
    kit.setText(self.card, "Note", step.text)
    self.next.transform.parent.sceneObject:SetActive(index < #STEPS)
    kit.pop(self.card)
end

return Guide
