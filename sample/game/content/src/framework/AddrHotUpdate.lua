-- After an update the host calls unLoadPakage, and then requires "main" again in the same Lua state.

local AddrHotUpdate = {}

-- The modules, and the folders of modules, that are read anew.
local OURS = {main = true, edition = true, framework = true, game = true, objects = true, views = true}

function AddrHotUpdate:unLoadPakage()
    -- The old screen goes first, while its own scripts can still clean up after it.
    UiManager:close()
    for name in pairs(package.loaded) do
        if OURS[name:match("^[^.]*")] then
            package.loaded[name] = nil
        end
    end
    Host.ResManager.Instance:ReleaseHandles()
end

return AddrHotUpdate
