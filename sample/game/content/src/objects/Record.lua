-- Turns while the music is on.

local E = Host.Engine

local Record = {}

function Record:onUpdate()
    if Host.SoundManager.Instance:IsMusic() then
        self.transform.localRotation = self.transform.localRotation * E.Quaternion.Euler(0, 0, -90 * E.Time.deltaTime)
    end
end

return Record
