#pragma once

#include "engine/reflect/Object.h"

#include <cstdint>
#include <vector>

namespace nox {

class Canvas;
class Graphic;
class UiComponent;
class UiTransform;

/// Once a frame, before drawing, rebuilds what has been marked dirty: layouts, then meshes, then the batches.
/// Main thread only.
class CanvasUpdater {
public:
    /// The rebuilds since the start.
    struct Counts {
        int64_t layouts = 0;
        /// Those that the layouts reached.
        int64_t rectangles = 0;
        int64_t meshes = 0;
        int64_t drawLists = 0;
        /// The meshes put in place of the old in their draw lists, which were not built again for them.
        int64_t replacedMeshes = 0;
    };

    static CanvasUpdater& Instance();

    CanvasUpdater();

    /// Does that now, unless it is under way.
    void Update();

    /// Something has moved, appeared or changed its looks.
    void InvalidateDrawing() { ++_revision; }
    /// It stays the same for as long as nothing does.
    int64_t Revision() const { return _revision; }

    /// The enabled ones, in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    const Counts& GetCounts() const { return _counts; }

private:
    friend class Canvas;
    friend class DrawList;
    friend class Graphic;
    friend class UiComponent;
    friend class UiTransform;

    void RunLayoutPass();
    void RebuildLayouts();
    void RebuildMeshes();

    std::vector<Canvas*> _canvases;
    std::vector<Handle<UiComponent>> _rebuilds;
    std::vector<Handle<UiTransform>> _dirtyLayouts;
    std::vector<Handle<Graphic>> _dirtyMeshes;
    /// Those being worked through, or worked through last.
    std::vector<Handle<UiComponent>> _takenRebuilds;
    std::vector<Handle<UiTransform>> _takenLayouts;
    std::vector<Handle<Graphic>> _takenMeshes;
    Counts _counts;
    int64_t _revision = 1;
    /// As of the last refresh of the draw lists.
    int64_t _refreshedRevision = 0;
    int64_t _drawListBuilds = 0;
    bool _isUpdating = false;
};

} // namespace nox
