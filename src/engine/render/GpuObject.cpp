/*
 * Makes and deletes one driver object through a table indexed by its kind, and watches the context
 * through a weak pointer to know whether the name still means anything.
 */
#include "engine/render/GpuObject.h"

#include "engine/device/Window.h"

#include <GLES3/gl3.h>

namespace nox {
namespace {

struct Operations {
    void (*create)(GLsizei count, GLuint* names);
    void (*destroy)(GLsizei count, const GLuint* names);
};

// In the order of `GpuObject::Kind`.
constexpr Operations OPERATIONS[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenTextures, glDeleteTextures},
};

} // namespace

bool GpuObject::Create(Kind kind) {
    // Expired covers both never made and lost with its context; a live object keeps its old kind.
    if (!_context.expired())
        return false;
    _context = Window::Instance().Context();
    _kind = kind;
    OPERATIONS[static_cast<size_t>(kind)].create(1, &_name);
    return true;
}

void GpuObject::Reset() {
    // A name from a lost context is just forgotten, since in a new context it could belong to
    // another object.
    if (!_context.expired())
        OPERATIONS[static_cast<size_t>(_kind)].destroy(1, &_name);
    _context.reset();
    _name = 0;
}

} // namespace nox
