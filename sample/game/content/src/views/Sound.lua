local kit = require("game.kit")
local sound = Host.SoundManager.Instance

local Sound = {}

function Sound:onAwake()
    local music = kit.card(self.sceneObject, "Music", "The switches are remembered from one run to the next.")
    kit.switch(music, "Play music", sound:IsMusic(), function(isOn) sound:SetIsMusic(isOn) end)
    kit.slider(music, "Music volume", sound.MusicPlayer.volume, function(volume) sound:ChangeMusicVolume(volume) end)

    local effects = kit.card(self.sceneObject, "Sound effects", "Taps and chimes have a player each.")
    kit.switch(effects, "Play effects", sound:IsSound(), function(isOn) sound:SetIsSound(isOn) end)
    kit.slider(effects, "Effects volume", sound.SoundPlayer.volume, function(volume)
        sound:ChangeSoundVolume(volume)
        sound:ChangeSound2Volume(volume)
    end)
    kit.buttons(effects, {"Chime", function() sound:PlaySound2("sounds/coin", false) end})
end

return Sound
