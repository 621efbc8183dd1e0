#pragma once

// A class is described once, in its own .cpp, and that description drives Lua, scene files, cloning and
// messages by name:
//
//     class Spinner : public Component {                 NOX_DESCRIBE(Spinner, "Spinner") {
//         NOX_CLASS(Spinner, Component);                     c.Field("speed", &Spinner::speed);
//     public:                                                c.Method("Stop(after)", &Spinner::Stop, 0.0f);
//         ...                                            }
//
// ClassBuilder.h lists what `c` can say.

namespace nox {

class Class;

template <class T>
class ClassBuilder;

template <class T>
struct Tag {};

template <class T>
concept Described = requires {
    DescriptionOf(Tag<T>{});
};

/// Descriptions never change once made, so any thread may use them.
template <class T>
const Class& ClassOf() {
    return DescriptionOf(Tag<T>{});
}

} // namespace nox

/// First in the body of a described subclass of `Object`.
#define NOX_CLASS(Type, Base)                                                                                \
public:                                                                                                      \
    using NearestDescribed = Type;                                                                           \
    using DescribedBase = Base;                                                                              \
    const ::nox::Class& GetClass() const override {                                                          \
        return DescriptionOf(::nox::Tag<Type>{});                                                            \
    }                                                                                                        \
    friend const ::nox::Class& DescriptionOf(::nox::Tag<Type>);                                              \
    friend void Describe(::nox::ClassBuilder<Type>& c)

/// After any other described type: a record that crosses by value, an enumeration or a static class.
#define NOX_DESCRIBED(Type) const ::nox::Class& DescriptionOf(::nox::Tag<Type>)
