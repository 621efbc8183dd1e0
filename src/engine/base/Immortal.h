#pragma once

#include <utility>

namespace nox {

/// A constant that is never destroyed, so that a thread which outlasts `main` can still read it.
template <class T>
class Immortal {
public:
    explicit Immortal(T&& value) : _value(std::move(value)) {}
    ~Immortal() {}

    const T& operator*() const { return _value; }

private:
    union {
        T _value;
    };
};

} // namespace nox
