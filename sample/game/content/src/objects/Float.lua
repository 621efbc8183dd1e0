-- Bobs up and down by the "height" of its paramsJson.

local E = Host.Engine

local Float = {}

function Float:onStart()
    local top = self.transform.anchoredPosition + E.Vector2(0, self.params.height)
    self.transform:TweenField("anchoredPosition", top, 2):SetEase(E.Ease.InOutSine):SetLoops(-1, E.LoopType.Yoyo)
end

return Float
