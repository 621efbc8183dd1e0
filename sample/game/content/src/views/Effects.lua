local kit = require("game.kit")
local E = Host.Engine
local res = Host.ResManager.Instance

local Effects = {}

function Effects:onAwake()
    self:addLightning()
    self:addGem()
    self:addExhibit("Mirrored image", "effects/Moth")
    self:addExhibit("Particles", "effects/Fountain")
    kit.buttons(self.sceneObject,
        {"Strike", function() self:strike() end},
        {"Celebrate", function() self:celebrate() end})
end

function Effects:onDestroy()
    Host.RenderGoInUISys.Instance:Destroy()
    if E.Object.IsAlive(self.storm) then
        E.SceneObject.Destroy(self.storm)
    end
end

function Effects:addExhibit(title, template)
    local exhibit = kit.make("ui/Exhibit", self.objs.Exhibits, title)
    kit.setText(exhibit, "Title", title)
    return kit.make(template, exhibit:FindChild("Stage"))
end

-- A bolt is in the world, so a camera of its own brings it onto the canvas.
function Effects:addLightning()
    local picture = E.RenderTexture(384, 384)
    self.storm = res:InstantiateObject("effects/Storm.prefab")
    kit.part(self.storm, "Camera", "Camera").target = picture
    self:addExhibit("Lightning", "effects/Lightning"):GetComponent("TextureImage").texture = picture
end

function Effects:addGem()
    local gem = Host.RenderGoInUISys.Instance:GetElement("gem", res:GetTemplate("effects/Gem.prefab"))
    gem:ChangeElementGoLocalPos(E.Vector3(0, 0.02, 5))
    gem:ChangeElementGoLocalScale(E.Vector3.one * 0.24)
    self:addExhibit("3D in the UI", "effects/Showcase"):GetComponent("TextureImage").texture = gem.RenderTexture
    nox.on("update", self, function()
        local turn = E.Quaternion.Euler(-18, 0, 0) * E.Quaternion.Euler(0, 50 * E.Time.time % 360, 0)
        gem:ChangeElementGoLocalEulerAngles(turn.eulerAngles)
    end)
end

function Effects:strike()
    local bolt = kit.part(self.storm, "Bolt", "DynamicLightningBoltItem")
    bolt:StartLightning(bolt.transform, self.storm.transform:Find("Ground"))
end

function Effects:celebrate()
    Host.AnimatorManager.Instance:PlayAllChildParticle(self.objs.Confetti.transform)
    kit.pop(self.objs.Victory)
end

return Effects
