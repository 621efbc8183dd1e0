#pragma once

#include "engine/lua/LuaValue.h"
#include "engine/reflect/Object.h"

namespace nox {

class ClassRegistry;

/// A Lua state whose `Host` table holds the given classes. One thread uses it at a time.
///
/// It may be destroyed from inside one of its own scripts: the state then closes when that call returns.
class LuaEnvironment : public Object {
    NOX_CLASS(LuaEnvironment, Object);

public:
    explicit LuaEnvironment(const ClassRegistry& classes,
                            size_t memoryLimit = LuaState::DEFAULT_MEMORY_LIMIT);
    ~LuaEnvironment() override;

    /// Runs a chunk, with `globals` as its global table when that is set. Throws `ScriptError`.
    void DoString(std::string_view chunk, const std::string& chunkName = "chunk",
                  const LuaTable& globals = {});

    LuaTable Globals() const { return _state->Globals(); }
    void AddLoader(LuaLoader loader) { _state->AddLoader(std::move(loader)); }

    /// Releases the Lua values that the host has let go of. It is not a garbage collection.
    void Housekeep() { _state->Housekeep(); }

    size_t BytesInUse() const { return _state->BytesInUse(); }

private:
    std::shared_ptr<LuaState> _state;
};

} // namespace nox
