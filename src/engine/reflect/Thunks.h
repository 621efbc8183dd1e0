/*
 * Turns C++ functions, getters and setters, whose types are known at compile time, into virtual
 * Overload and Property objects that can be called with a void pointer and a Lua stack.
 * ParametersOf reads a callable's signature, CallerParameters drops the object from it for a
 * member, and MakeOverload takes such a list to build an OverloadThunk. A Lua call tests the fit
 * of each argument, converts them, goes through InvokeOn and pushes the results. PropertyThunk
 * sends its reads and writes through InvokeOn too.
 */
#pragma once

#include "engine/reflect/Fields.h"

#include <functional>
#include <tuple>

// The typed halves of `Overload` and `Property`. `Self` is void for a static member.

namespace nox {

// An empty tag: the list lives in its type, so passing one by value costs nothing and lets a
// template deduce the types.
template <class... Types>
struct TypeList {};

/// The parameters of a function, a lambda or a member function, whose object comes first.
template <class Function>
struct ParametersOf {
    // Has no body because only its return type is used. It matches a const call operator, so a
    // mutable lambda does not compile here, nor does a generic one, whose operator has no single
    // address.
    template <class R, class Lambda, class... Params>
    static TypeList<Params...> OfLambda(R (Lambda::*)(Params...) const);
    using List = decltype(OfLambda(&Function::operator()));
};
template <class R, class... Params, bool NO_THROW>
struct ParametersOf<R (*)(Params...) noexcept(NO_THROW)> {
    using List = TypeList<Params...>;
};
// The object is listed first, as it is for a free function that takes it as its first parameter,
// so both kinds can be treated alike afterwards.
template <class R, class Owner, class... Params, bool NO_THROW>
struct ParametersOf<R (Owner::*)(Params...) noexcept(NO_THROW)> {
    using List = TypeList<Owner&, Params...>;
};
template <class R, class Owner, class... Params, bool NO_THROW>
struct ParametersOf<R (Owner::*)(Params...) const noexcept(NO_THROW)> {
    using List = TypeList<Owner&, Params...>;
};

template <class First, class... Rest>
First FirstOf(TypeList<First, Rest...>);
template <class First, class... Rest>
TypeList<Rest...> RestOf(TypeList<First, Rest...>);

/// The parameters that a caller supplies.
template <class Self, class Function>
auto CallerParameters() {
    // The value carries nothing but its type. With a Self, the callable must have at least the
    // object as a parameter, or RestOf has no match.
    typename ParametersOf<Function>::List all;
    if constexpr (std::is_void_v<Self>)
        return all;
    else
        return decltype(RestOf(all))();
}

// Calls the function on the object behind the untyped pointer. For a static member, self is
// ignored and may be null.
template <class Self, class Function, class... Args>
decltype(auto) InvokeOn(void* self, const Function& function, Args&&... args) {
    // A void pointer must be cast back to the type it was made from. For objects that is Object,
    // and the second cast then adjusts the address where Self has its Object base at another
    // offset. Other types are pointed at directly.
    if constexpr (std::is_void_v<Self>)
        return function(std::forward<Args>(args)...);
    else if constexpr (ObjectType<Self>)
        return std::invoke(function, static_cast<Self&>(*static_cast<Object*>(self)),
                           std::forward<Args>(args)...);
    else
        return std::invoke(function, *static_cast<Self*>(self), std::forward<Args>(args)...);
}

/// A value taken by a reference that can be written, which Lua gets back as an extra result.
template <class Param>
inline constexpr bool IS_BY_REFERENCE =
    std::is_lvalue_reference_v<Param> && !std::is_const_v<std::remove_reference_t<Param>> &&
    !ObjectType<std::remove_reference_t<Param>>;

/// Which kind of number a parameter of type T takes.
template <class T>
constexpr NumberKind NumberKindOf() {
    // Looks through an optional at what it holds: optional<int> gives Integer. A bool is an
    // integral type in C++ but gives None, and an enum counts as an Integer.
    if constexpr (IS_INSTANCE_OF<T, std::optional>)
        return NumberKindOf<typename T::value_type>();
    else if constexpr (std::is_floating_point_v<T>)
        return NumberKind::Float;
    else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::same_as<T, bool>))
        return NumberKind::Integer;
    else
        return NumberKind::None;
}

template <class Self, class Function, class ParamList, class Indices, class... Defaults>
class OverloadThunk;

// One function with its defaults, callable from Lua or with a list of Arguments. The index
// sequence pairs each parameter with its position, so that one pack expansion can use both.
template <class Self, class Function, class... Params, size_t... I, class... Defaults>
class OverloadThunk<Self, Function, TypeList<Params...>, std::index_sequence<I...>, Defaults...> final
    : public Overload {
public:
    explicit OverloadThunk(Function function, Defaults... defaults)
        : _function(function), _defaults(defaults...) {
        // Each parameter gets its own instance of Fits, with the position built in, so it can be
        // tested alone through a plain function pointer.
        parameters = {
            {{}, &TypeOf<Params>::Name, &Fits<Params, I>, I >= REQUIRED, NumberKindOf<Bare<Params>>()}...};
    }

    // Answers -1 when the arguments do not fit, and otherwise the number of results pushed.
    // Nothing is converted or called before all of them have been tested.
    int TryCall(lua_State* L, void* self, int first) const override {
        // Refuses surplus arguments: with first at 2 and two parameters, slots 2 and 3 are taken,
        // and a top of 4 is one too many. Missing ones are left to Fits, which accepts them where
        // there is a default.
        if (lua_gettop(L) >= first + static_cast<int>(sizeof...(Params)) ||
            !(Fits<Params, I>(L, first + static_cast<int>(I)) && ...))
            return -1;
        if constexpr (IS_OWN_MAP) {
            // Hands over this overload and the slot just before the arguments instead of copying
            // the map; MapIn calls the getter again to find the map's address.
            PushOwnMap(L, map_view::AccessOf<Bare<Result>>(), *this, first - 1);
            return 1;
        }
        return CallWith(L, self, Get<Params, I>(L, first + static_cast<int>(I))...);
    }

    void* MapIn([[maybe_unused]] void* self) const override {
        if constexpr (IS_OWN_MAP)
            return const_cast<Bare<Result>*>(&InvokeOn<Self>(self, _function));
        return nullptr;
    }

    bool TryCall(void* self, std::span<const Argument> arguments) const override {
        // Static functions, and those with a parameter that cannot be sent, answer false. The
        // branch is resolved at compile time, so no conversion is needed for types that have none.
        if constexpr (!std::is_void_v<Self> && (IS_SENDABLE<Params> && ...)) {
            const size_t count = arguments.size();
            // Arguments that are given must fit, and those left out must have defaults. With three
            // parameters and one default, two arguments will do but one will not.
            if (count > sizeof...(Params) ||
                !((I < count ? ArgumentFits<Bare<Params>>(arguments[I]) : I >= REQUIRED) && ...))
                return false;
            // The function's result, if it has one, is dropped here.
            InvokeOn<Self>(self, _function, Get<Params, I>(arguments)...);
            return true;
        }
        return false;
    }

    std::vector<std::string> ResultTypes() const override {
        std::vector<std::string> types;
        // The names follow the order in which Lua gets the results: the function's own first, then
        // the parameters written by reference.
        if constexpr (!std::is_void_v<Result>)
            types.push_back(TypeOf<Result>::Name());
        ((IS_BY_REFERENCE<Params> ? types.push_back(TypeOf<Params>::Name()) : void()), ...);
        return types;
    }

private:
    static_assert(sizeof...(Defaults) <= sizeof...(Params), "more defaults than parameters");
    // Defaults belong to the last parameters. Three parameters and one default give 2, so the
    // parameter at index 2 uses default 2 - 2 = 0.
    static constexpr size_t REQUIRED = sizeof...(Params) - sizeof...(Defaults);

    template <class T>
    using Bare = std::remove_cvref_t<T>;
    template <class T>
    using TypeOf = LuaType<Bare<T>>;
    // A parameter that the function writes to is ruled out, as this way of calling has nowhere to
    // hand the new value back.
    template <class T>
    static constexpr bool IS_SENDABLE = ArgumentType<Bare<T>> && !IS_BY_REFERENCE<T>;

    using Result = decltype(InvokeOn<Self>(nullptr, std::declval<Function>(), std::declval<Params>()...));

    /// A getter of an object's own map, such as a table of names that the object keeps up to date.
    static constexpr bool IS_OWN_MAP = !std::is_void_v<Self> && sizeof...(Params) == 0 &&
                                       std::is_lvalue_reference_v<Result> && MapType<Bare<Result>>;

    template <class Param, size_t INDEX>
    static bool Fits(lua_State* L, int index) {
        // An explicit nil counts as left out, but only where there is a default.
        return TypeOf<Param>::Matches(L, index) || (INDEX >= REQUIRED && lua_isnoneornil(L, index));
    }

    template <class Param, size_t INDEX>
    decltype(auto) Get(lua_State* L, int index) const {
        // The default is named only inside this branch, because INDEX - REQUIRED would wrap round
        // for a required parameter.
        if constexpr (INDEX >= REQUIRED)
            return lua_isnoneornil(L, index) ? Bare<Param>(std::get<INDEX - REQUIRED>(_defaults))
                                             : TypeOf<Param>::Get(L, index);
        else
            return TypeOf<Param>::Get(L, index);
    }

    template <class Param, size_t INDEX>
    decltype(auto) Get(std::span<const Argument> arguments) const {
        // Here a default is chosen by the count alone, whereas the Lua form also uses it for a nil
        // in the middle.
        if constexpr (INDEX >= REQUIRED)
            return INDEX >= arguments.size() ? Bare<Param>(std::get<INDEX - REQUIRED>(_defaults))
                                             : FromArgument<Bare<Param>>(arguments[INDEX]);
        else
            return FromArgument<Bare<Param>>(arguments[INDEX]);
    }

    // The converted arguments are bound to names here so that they outlive the call, and what the
    // function wrote into them can still be pushed.
    template <class... Values>
    int CallWith([[maybe_unused]] lua_State* L, void* self, Values&&... values) const {
        // A named value is an lvalue, so the cast gives each one back the category its parameter
        // asks for: a by-value parameter can move from it, and a reference binds to it directly.
        if constexpr (std::is_void_v<Result>)
            InvokeOn<Self>(self, _function, static_cast<Params&&>(values)...);
        else
            PushToLua(L, InvokeOn<Self>(self, _function, static_cast<Params&&>(values)...));
        // One for the function's own result, if any, plus one for each parameter written by
        // reference: a bool function with one float& answers 2.
        return (int(!std::is_void_v<Result>) + ... + PushIfByReference<Params>(L, values));
    }

    template <class Param, class Value>
    static int PushIfByReference([[maybe_unused]] lua_State* L, [[maybe_unused]] const Value& value) {
        if constexpr (IS_BY_REFERENCE<Param>)
            PushToLua(L, value);
        return IS_BY_REFERENCE<Param>;
    }

    Function _function;
    // Kept as the types they were given in and converted at each call, so a string literal can be
    // the default of a std::string parameter.
    std::tuple<Defaults...> _defaults;
};

// The TypeList argument is there only for Params to be deduced from.
template <class Self, class Function, class... Params, class... Defaults>
std::unique_ptr<Overload> MakeOverload(Function function, TypeList<Params...>, Defaults... defaults) {
    using Thunk =
        OverloadThunk<Self, Function, TypeList<Params...>, std::index_sequence_for<Params...>, Defaults...>;
    return std::unique_ptr<Overload>(new Thunk(function, defaults...));
}

/// In place of a setter: the getter answers a variable, which is assigned.
struct AssignInPlace {};
/// In place of a setter: there is no way to write.
struct NoSetter {};

// One property, in one of three forms chosen by Setter: a real setter is called with a whole new
// value, AssignInPlace writes through the reference that the getter answers, and NoSetter leaves
// the writing methods empty.
template <class Self, class Getter, class Setter>
class PropertyThunk final : public Property {
public:
    PropertyThunk(Getter getter, Setter setter) : _getter(getter), _setter(setter) {
        isWritable = IS_WRITABLE;
        // A read-only property reports no channels even if its type has some, as animating it
        // would mean writing it.
        channelCount = IS_ANIMATABLE ? CHANNEL_COUNT<Value> : 0;
        if constexpr (IS_LIVE_MAP)
            mapAccess = &map_view::AccessOf<Value>();
    }

    void Push(lua_State* L, void* self) const override { PushToLua(L, InvokeOn<Self>(self, _getter)); }

    void Assign([[maybe_unused]] lua_State* L, [[maybe_unused]] void* self,
                [[maybe_unused]] int index) const override {
        // With NoSetter nothing happens and no error is raised, so a caller has to look at
        // isWritable first.
        if constexpr (IS_IN_PLACE)
            InvokeOn<Self>(self, _getter) = GetFromLua<Value>(L, index);
        else if constexpr (IS_WRITABLE)
            InvokeOn<Self>(self, _setter, GetFromLua<Value>(L, index));
    }

    void Read([[maybe_unused]] void* self, [[maybe_unused]] const JsonValue& json,
              [[maybe_unused]] References& references) const override {
        if constexpr (IS_IN_PLACE) {
            ReadField(json, references, InvokeOn<Self>(self, _getter));
        } else if constexpr (IS_WRITABLE) {
            // Starts from the current value, so what ReadField leaves untouched is kept, and the
            // setter runs once with the complete value.
            Value value = InvokeOn<Self>(self, _getter);
            ReadField(json, references, value);
            InvokeOn<Self>(self, _setter, std::move(value));
        }
    }

    void Copy([[maybe_unused]] void* from, [[maybe_unused]] void* to,
              [[maybe_unused]] const CloneMap& clones) const override {
        if constexpr (IS_IN_PLACE) {
            CopyField(InvokeOn<Self>(from, _getter), clones, InvokeOn<Self>(to, _getter));
        } else if constexpr (IS_WRITABLE) {
            // The copy is built in a local and goes through the target's setter, so whatever the
            // setter does besides storing happens for the target too. Value must be
            // default-constructible for this.
            Value value{};
            CopyField(InvokeOn<Self>(from, _getter), clones, value);
            InvokeOn<Self>(to, _setter, std::move(value));
        }
    }

    Channels GetChannels([[maybe_unused]] void* self) const override {
        if constexpr (IS_ANIMATABLE)
            return ToChannels<Value>(InvokeOn<Self>(self, _getter));
        return {};
    }

    void SetChannels([[maybe_unused]] void* self, [[maybe_unused]] const Channels& channels) const override {
        // In place, the variable is overwritten directly; otherwise each change of the channels
        // runs the setter.
        if constexpr (IS_ANIMATABLE && IS_IN_PLACE)
            InvokeOn<Self>(self, _getter) = FromChannels<Value>(channels);
        else if constexpr (IS_ANIMATABLE)
            InvokeOn<Self>(self, _setter, FromChannels<Value>(channels));
    }

    std::string TypeName() const override { return LuaType<Value>::Name(); }

    // A read-only view never writes through the pointer, so a map answered as const is safe here.
    void* MapIn([[maybe_unused]] void* self) const override {
        if constexpr (IS_LIVE_MAP)
            return const_cast<Value*>(&InvokeOn<Self>(self, _getter));
        return nullptr;
    }

private:
    using Got = decltype(InvokeOn<Self>(nullptr, std::declval<Getter>()));
    using Value = std::remove_cvref_t<Got>;

    // A getter that answers a map by value does not count: its result is a temporary, and the
    // address taken in MapIn would outlive it.
    static constexpr bool IS_LIVE_MAP = MapType<Value> && std::is_lvalue_reference_v<Got>;
    static constexpr bool IS_WRITABLE = !std::same_as<Setter, NoSetter>;
    static constexpr bool IS_IN_PLACE = std::same_as<Setter, AssignInPlace>;
    static constexpr bool IS_ANIMATABLE = IS_WRITABLE && CHANNEL_COUNT<Value> > 0;

    static_assert(!MapType<Value> || !IS_WRITABLE ||
                      (IS_LIVE_MAP && !std::is_const_v<std::remove_reference_t<Got>>),
                  "scripts change a map that they may assign in place, so its getter must answer a reference "
                  "that can be written");

    Getter _getter;
    Setter _setter;
};

} // namespace nox
