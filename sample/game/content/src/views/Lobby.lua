local areas = require("game.areas")
local edition = require("edition")
local kit = require("game.kit")
local res = Host.ResManager.Instance

local Lobby = {}

function Lobby:onAwake()
    self.objs.Greeting:GetComponent("Label").text = edition.greeting
    self.objs.Emblem:GetComponent("Image").sprite = res:GetAtlasSprite("ui/Pictures", edition.emblem)
    for i, area in ipairs(areas) do
        kit.pop(self:addTile(area)):SetDelay(0.03 * i)
    end
end

function Lobby:addTile(area)
    local tile = kit.make("ui/Tile", self.objs.Tiles, area.name)
    kit.setText(tile, "Title", area.name)
    kit.setText(tile, "Blurb", area.blurb)
    kit.part(tile, "Badge", "Image").color = kit.color(area.color)
    kit.part(tile, "Badge/Icon", "Image").sprite = res:GetAtlasSprite("ui/Icons", area.name:lower())
    kit.onClick(tile, function() UiManager:open(area.name) end)
    return tile
end

return Lobby
