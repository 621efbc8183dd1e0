#pragma once

#include <compare>
#include <list>
#include <optional>

namespace nox {

class Camera;
class Painter;

/// Where something comes in a view. The lesser is drawn first.
struct DrawOrder {
    bool isBlended = true;
    int sortingOrder = 0;
    /// Less than 0 in front of the camera.
    float nearness = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// Something that the renderer draws while it is shown. Of two with one order, the first shown is beneath.
/// Its functions must run no script. Main thread only.
class Drawable {
public:
    /// None when it is not in that camera's view. A null camera is the overlay, which is drawn last.
    virtual std::optional<DrawOrder> OrderIn(const Camera* camera) const = 0;
    virtual void Draw(Painter& painter) = 0;

protected:
    virtual ~Drawable() { SetShown(false); }

    void SetShown(bool isShown);

private:
    std::optional<std::list<Drawable*>::iterator> _place;
};

} // namespace nox
