-- The scripts' side of LuaObject. Before each call the host writes curObj, clsName, _bindObj and the argument
-- slots arg1, arg2... into this table.

local Bindings = require("framework.Bindings")

local ObjectPool = {}

function ObjectPool:dispatch(name, argCount)
    if name == "bind" then
        Bindings.bind(self.curObj, "objects", self.clsName)
    elseif name == "bindObjToUi" then
        Bindings.addObject(self.curObj, self._bindObj)
    else
        local arguments = {}
        for i = 1, argCount do
            arguments[i] = self["arg" .. i]
        end
        Bindings.call(self.curObj, name, table.unpack(arguments, 1, argCount))
    end
end

return ObjectPool
