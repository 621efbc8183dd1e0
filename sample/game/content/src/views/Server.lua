-- A conversation with server/game_server.py.

local json = require("framework.json")
local kit = require("game.kit")
local wallet = require("game.wallet")
local server = Host.WebSocketManager.Instance

local URL = os.getenv("SAMPLE_GAME_SERVER") or "ws://127.0.0.1:8765"
local REPLY = 0

local Server = {}

function Server:onAwake()
    self.post = kit.feed(self.sceneObject)
    local card = kit.card(self.sceneObject, "Game server", "A request gets its reply, and a push comes unasked.")
    self.buttons = {kit.buttons(card,
        {"Log in", function() self:request("login", '{"name": "Ada"}') end},
        {"Make a wish", function() self:request("wish", '{"upon": "a star"}') end})}

    self:showState("Connecting…")
    server:SetConnectCb(function() self:showState("Connected") end)
    server:SetCloseCb(function(code) self:showState("Closed with code " .. code) end)
    server:SetRecvCb(function(...) self:receive(...) end)
    server:ConnectedToServer(URL)
end

function Server:onDestroy()
    server:SetConnectCb(nil)
    server:SetCloseCb(nil)
    server:SetRecvCb(nil)
    server:Disconnect()
end

function Server:showState(text)
    local isConnected = server:IsConnected()
    kit.setText(self.objs.State, "Text", text)
    kit.part(self.objs.State, "Lamp", "Image").color = kit.color(isConnected and "#4BE3A5" or "#FF7DB0")
    for _, button in ipairs(self.buttons) do
        button.interactable = isConnected
    end
end

function Server:request(func, body)
    server:SendTars("Lobby", func, body)
    self.post("Request: " .. func, body, "#B5A8FF", true)
end

function Server:receive(servant, func, body, packetType)
    if packetType == REPLY then
        self.post("Reply: " .. func, body, "#5CC8FF")
        wallet.add(json.decode(body).coins)
    else
        self.post("Push: " .. func, json.decode(body).text, "#FFC857")
    end
end

return Server
