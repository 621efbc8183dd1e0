#pragma once

#include "engine/base/Immortal.h"
#include "engine/reflect/MathsTypes.h"
#include "engine/reflect/Thunks.h"

namespace nox {

/// What a line of a description answers, so that the member's text sits on the same line:
/// `c.Field("speed", &Spinner::speed).About("Degrees a second; below 0 it turns the other way.");`
class AboutLine {
public:
    explicit AboutLine(std::string& text) : _text(&text) {}

    /// One sentence for script authors: what it does, what a callback or an event passes, units, what nil
    /// means. The reference and the definitions file print it.
    void About(std::string_view text) const { *_text = text; }

private:
    std::string* _text;
};

/// The part of `ClassBuilder` that does not depend on the class.
class ClassBuilderBase {
protected:
    using Creator = std::unique_ptr<Object> (*)();

    explicit ClassBuilderBase(std::string_view fullName);

    void SetObject(size_t size, const Class* base, Creator create);
    AboutLine AddConstructor(std::string_view signature, std::unique_ptr<Overload> overload);
    /// `extends` is for an extension method, and `isEvent` for a subscription.
    AboutLine AddMethod(std::string_view signature, bool isStatic, std::unique_ptr<Overload> overload,
                        const Class& (*extends)() = nullptr, bool isEvent = false);
    AboutLine AddProperty(std::string_view name, bool isStatic, bool isField,
                          std::unique_ptr<nox::Property> property);
    AboutLine AddEnumerator(std::string_view name, int64_t value);
    void SetAbout(std::string_view text);
    void AddNestedType(const Class& (*nested)()) { _class._nestedTypes.push_back(nested); }

    Class _class;
};

/// Describes the class T, a line for each member.
///
/// A *signature* is a name with its parameter names: "Play(key, loop)". A *function* is a member function,
/// a plain function or a lambda; the last two take the object first unless the member is static. Values
/// after it are the defaults of its last parameters. Describing a name again adds an overload, and a call
/// takes the first that fits. A *getter* is a data member or a function without parameters. Each line
/// ends in `.About(text)`, and `About(text)` says what the class is for.
template <class T>
class ClassBuilder : private ClassBuilderBase {
public:
    void About(std::string_view text) { SetAbout(text); }

    /// State that Lua reads and writes, a scene file sets and a clone gets.
    template <class Getter, class Setter = AssignInPlace>
    AboutLine Field(std::string_view name, Getter getter, Setter setter = {}) {
        return Add<T>(name, true, getter, setter);
    }

    /// A field whose every assignment is followed by a call of the member function `onChanged`.
    template <class Value, class Owner, class Notify>
    AboutLine WatchedField(std::string_view name, Value Owner::*member, Notify onChanged) {
        return Field(name, member, [member, onChanged](T& self, Value value) {
            self.*member = std::move(value);
            (self.*onChanged)();
        });
    }

    /// Like a field, but a clone does not get it: it is derived from fields, or means nothing in a copy.
    template <class Getter, class Setter = AssignInPlace>
    AboutLine Property(std::string_view name, Getter getter, Setter setter = {}) {
        return Add<T>(name, false, getter, setter);
    }

    template <class Getter>
    AboutLine ReadOnly(std::string_view name, Getter getter) {
        return Add<T>(name, false, getter, NoSetter());
    }

    template <class Getter, class Setter = AssignInPlace>
    AboutLine StaticProperty(std::string_view name, Getter getter, Setter setter = {}) {
        return Add<void>(name, false, getter, setter);
    }

    template <class Getter>
    AboutLine StaticReadOnly(std::string_view name, Getter getter) {
        return Add<void>(name, false, getter, NoSetter());
    }

    template <class Value>
    AboutLine Constant(std::string_view name, Value value) {
        return StaticReadOnly(name, [value] { return value; });
    }

    AboutLine Enumerator(std::string_view name, auto value) {
        return AddEnumerator(name, static_cast<int64_t>(value));
    }

    /// Those that count up from 0.
    void Enumerators(std::initializer_list<std::string_view> names) {
        for (int64_t value = 0; const std::string_view name : names)
            AddEnumerator(name, value++);
    }

    /// An enumeration that belongs to the class: scripts find it in the class table too, under its own name.
    template <EnumType Nested>
    void NestedType() {
        AddNestedType(&ClassOf<Nested>);
    }

    template <class Function, class... Defaults>
    AboutLine Method(std::string_view signature, Function function, Defaults... defaults) {
        return AddMethod(signature, false, Make<T>(function, defaults...));
    }

    /// Also for the operators of a record, under the name of their metamethod: "__add(a, b)".
    template <class Function, class... Defaults>
    AboutLine Static(std::string_view signature, Function function, Defaults... defaults) {
        return AddMethod(signature, true, Make<void>(function, defaults...));
    }

    /// A method that the class of the function's first parameter gets.
    template <class Function, class... Defaults>
    AboutLine Extension(std::string_view signature, Function function, Defaults... defaults) {
        using Target = std::remove_cvref_t<decltype(FirstOf(typename ParametersOf<Function>::List()))>;
        return AddMethod(signature, false, Make<Target>(function, defaults...), &ClassOf<Target>);
    }

    /// What calling the class table does. The function answers a record, or an object that is owned.
    template <class Function, class... Defaults>
    AboutLine Constructor(std::string_view signature, Function function, Defaults... defaults) {
        return AddConstructor(signature, Make<void>(function, defaults...));
    }

    /// An `Event` member that scripts subscribe to as `object:name("+", fn)`, and leave with "-".
    template <class EventType, class Owner>
    AboutLine Subscription(std::string_view name, EventType Owner::*event) {
        const auto change = [event](T& self, std::string_view operation,
                                    typename EventType::Listener listener) {
            (self.*event).Subscribe(operation, std::move(listener));
        };
        return AddMethod(std::string(name) + "(operation, listener)", false, Make<T>(change), nullptr, true);
    }

    /// For `NOX_DESCRIBE`.
    static Class Build(std::string_view fullName, void (*describe)(ClassBuilder&)) {
        ClassBuilder builder(fullName);
        describe(builder);
        return std::move(builder._class);
    }

private:
    explicit ClassBuilder(std::string_view fullName) : ClassBuilderBase(fullName) {
        if constexpr (std::same_as<T, Object>) {
            SetObject(sizeof(T), nullptr, nullptr);
        } else if constexpr (ObjectType<T>) {
            Creator create = nullptr;
            if constexpr (std::is_default_constructible_v<T>)
                create = [] { return std::unique_ptr<Object>(new T()); };
            SetObject(sizeof(T), &ClassOf<typename T::DescribedBase>(), create);
        } else if constexpr (std::is_class_v<T>) {
            if constexpr (!std::is_trivially_destructible_v<T>)
                _class.destroyRecord = [](void* self) { static_cast<T*>(self)->~T(); };
            if constexpr (std::equality_comparable<T>) {
                _class.compareRecords = [](const void* left, const void* right) {
                    return *static_cast<const T*>(left) == *static_cast<const T*>(right);
                };
            }
        }
    }

    template <class Self, class Function, class... Defaults>
    static std::unique_ptr<Overload> Make(Function function, Defaults... defaults) {
        return MakeOverload<Self>(function, CallerParameters<Self, Function>(), defaults...);
    }

    template <class Self, class Getter, class Setter>
    AboutLine Add(std::string_view name, bool isField, Getter getter, Setter setter) {
        return AddProperty(
            name, std::is_void_v<Self>, isField,
            std::unique_ptr<nox::Property>(new PropertyThunk<Self, Getter, Setter>(getter, setter)));
    }
};

} // namespace nox

/// Begins the description of `Type`, which scripts find as `Host.<fullName>`. The body gets the builder `c`.
#define NOX_DESCRIBE(Type, fullName)                                                                         \
    void Describe(::nox::ClassBuilder<Type>& c);                                                             \
    const ::nox::Class& DescriptionOf(::nox::Tag<Type>) {                                                    \
        static const ::nox::Immortal<::nox::Class> description(                                              \
            ::nox::ClassBuilder<Type>::Build(fullName, Describe));                                           \
        return *description;                                                                                 \
    }                                                                                                        \
    void Describe([[maybe_unused]] ::nox::ClassBuilder<Type>& c)
