/*
 * Hands the scene classes to the `ClassRegistry` that the caller passes in; a class joins them by
 * being named in a list here.
 */
#include "engine/scene/Register.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/ScriptRoutine.h"

namespace nox {

void RegisterScene(ClassRegistry& classes) {
    classes.Add<SceneObject, ObjectTemplate, Component, Transform, Application, Screen>();
    classes.Add<ScriptRoutine>();
}

} // namespace nox
