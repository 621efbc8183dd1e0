/*
 * Starts a game with a 100x100 screen and defines the Lua globals that drawing tests build their
 * objects with.
 */
#include "support/Stage.h"

namespace nox::test {

Stage::Stage(Files files) : TestGame(std::move(files), GameOptions{.width = 100, .height = 100}) {
    // The base class has started the game by now, so `E` from the module `testing` is there; a
    // `main` given in `files` has to provide it too. Restart does not run this chunk again.
    Run(R"(
        res = Host.ResManager.Instance
        ui = E.SceneObject('Ui'):AddComponent('Canvas')
        function add(type, fields, parent)
            local component = E.SceneObject(type, parent and parent.transform):AddComponent(type)
            for name, value in pairs(fields or {}) do component[name] = value end
            return component
        end
        function watch()
            add('Camera', {isOrthographic = true}).transform.position = E.Vector3(0, 0, -10)
        end
        red, green = E.Color(1, 0, 0), E.Color(0, 1, 0))");
}

const Geometry& Stage::MeshOf(const std::string& path) {
    Step();
    return Handle(SceneObject::Find(path))->GetComponent<Graphic>()->GetGeometry();
}

} // namespace nox::test
