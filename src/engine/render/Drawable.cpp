/*
 * Puts a drawable into the renderer's list or takes it out, with the stored iterator serving both
 * as the shown flag and as the means of removal without a search.
 */
#include "engine/render/Drawable.h"

#include "engine/base/Services.h"
#include "engine/render/Renderer.h"

namespace nox {

void Drawable::SetShown(bool isShown) {
    if (isShown == _place.has_value())
        return;
    if (isShown) {
        std::list<Drawable*>& shown = Renderer::Instance()._drawables;
        _place = shown.insert(shown.end(), this);
        return;
    }
    // The destructor also comes here, perhaps after the renderer is gone; the iterator is then
    // dropped unused.
    if (Renderer* renderer = FindService<Renderer>())
        renderer->_drawables.erase(*_place);
    _place.reset();
}

} // namespace nox
