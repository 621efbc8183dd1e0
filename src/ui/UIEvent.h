#pragma once

#include "engine/canvas/InputEvent.h"
#include "engine/reflect/Event.h"

namespace nox {

/// Its listeners get the object that received an event, and the event's data, which may be null.
template <class T>
using UIEvent = Event<SceneObject*, T*>;

} // namespace nox
