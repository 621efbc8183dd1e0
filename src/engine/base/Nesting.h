#pragma once

namespace nox {

/// Counts, while it lasts, as one level of this thread's nested calls through `Owner`.
template <class Owner>
class Nesting {
public:
    Nesting() { ++_depth; }
    ~Nesting() { --_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    bool IsDeeperThan(int limit) const { return _depth > limit; }

private:
    static inline thread_local int _depth = 0;
};

} // namespace nox
