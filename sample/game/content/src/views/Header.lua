-- The bar above every screen: the way back, the title and the coins.

local kit = require("game.kit")
local wallet = require("game.wallet")
local E = Host.Engine

local Header = {}

function Header:onAwake()
    self:showCoins()
    nox.on("coinsEarned", self, function() self:collectCoins() end)
    nox.on("screenOpened", self, function(name)
        self.objs.Back:SetActive(name ~= "Lobby")
        self.objs.Title:GetComponent("Label").text = name ~= "Lobby" and name or ""
    end)
    -- Escape goes back as a phone's back button does, wherever the arrow could be tapped.
    local controls = Host.GameMain.Instance.uiCanvas:GetComponent("CanvasGroup")
    nox.on("update", self, function()
        if E.Input.GetKey(E.Key.Cancel).wentDown and self.objs.Back.activeInScene and controls.interactable then
            self:back()
        end
    end)
end

function Header:back()
    Host.SoundManager.Instance:PlaySound("sounds/tap", false)
    UiManager:open("Lobby")
end

function Header:showCoins()
    kit.setText(self.objs.Purse, "Coins", tostring(wallet.coins()))
end

function Header:collectCoins()
    Host.SoundManager.Instance:PlaySound2("sounds/coin", false)
    local from, to = E.Vector3(0, -420, 0), self.transform:ToLocal(self.objs.Purse:FindChild("Icon").transform.position)
    for i = 1, 6 do
        local coin = kit.make("ui/Coin", self.sceneObject)
        coin.transform.localPosition = from
        local flight = Host.BezierAction.BezierTo(coin, from, E.Vector3(90 * i - 380, -200, 0), to, 0.6)
        flight.delay = 0.05 * i
        flight:OnComplete(function()
            E.SceneObject.Destroy(coin)
            kit.pop(self.objs.Purse)
            self:showCoins()
        end)
    end
end

return Header
