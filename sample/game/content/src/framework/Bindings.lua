-- Which Lua instance stands behind which scene object. Objects and views share this, because the host enables,
-- updates and disables a view through ObjectPool too.

local json = require("framework.json")

local Bindings = {}

local instances = {}

-- The class is the module "<folder>.<className>".
function Bindings.bind(sceneObject, folder, className)
    local class = require(folder .. "." .. className)
    instances[sceneObject] = setmetatable({
        sceneObject = sceneObject,
        transform = sceneObject.transform,
        params = json.decode(ObjectPool.arg1),
        objs = {},
    }, {__index = class})
end

-- The objects of a component's "objs" are found by name: self.objs.Title.
function Bindings.addObject(sceneObject, object)
    local instance = instances[sceneObject]
    if instance and object then
        instance.objs[object.name] = object
    end
end

-- A class defines only the methods that it needs.
function Bindings.call(sceneObject, name, ...)
    local instance = instances[sceneObject]
    if instance and name == "onDestroy" then
        instances[sceneObject] = nil
        nox.off(instance)
    end
    if instance and instance[name] then
        instance[name](instance, ...)
    end
end

return Bindings
