/*
 * Fills a `Class` step by step as a description runs, storing members in the order they are added.
 * Functions that add a member hand back an `AboutLine` pointing at the stored text, so the caller
 * can fill that in afterwards.
 */
#include "engine/reflect/ClassBuilder.h"

#include <algorithm>

namespace nox {
namespace {

// The names come from the signature, but their number must equal the parameters the overload
// already has. "Play(key, loop)" gives "key" and "loop"; a signature without "(" throws, even for
// no parameters.
void NameParameters(Overload& overload, std::string_view signature, const std::string& className) {
    const size_t open = signature.find('(');
    std::vector<std::string> names;
    // Cuts between "(" and the last character, which has to be ")". "()" is left out so that it
    // yields no names.
    if (open != signature.npos && !signature.ends_with("()"))
        names = Split(ReplaceAll(signature.substr(open + 1, signature.size() - open - 2), " ", ""), ',');
    if (open == signature.npos || names.size() != overload.parameters.size())
        throw Error("{}: \"{}\" must name {} parameters", className, signature, overload.parameters.size());
    for (size_t i = 0; i < names.size(); ++i)
        overload.parameters[i].name = names[i];
}

void NameMember(Member& member, const Class& owner, std::string_view name, bool isStatic) {
    member.name = name;
    member.fullName = fmt::format("{}.{}", owner.Name(), name);
    member.isStatic = isStatic;
}

} // namespace

ClassBuilderBase::ClassBuilderBase(std::string_view fullName) {
    _class._fullName = fullName;
    // "Engine.SceneObject" gives "SceneObject"; a name without a dot stays whole.
    _class._name = Split(fullName, '.').back();
    _class._constructor.fullName = _class._name;
    _class._constructor.isStatic = true;
}

// A size above 0 is what makes `IsObject` true, so this is called for object classes and not for
// records or enumerations.
void ClassBuilderBase::SetObject(size_t size, const Class* base, Creator create) {
    _class._objectSize = size;
    _class._base = base;
    _class._create = create;
}

AboutLine ClassBuilderBase::AddConstructor(std::string_view signature, std::unique_ptr<Overload> overload) {
    NameParameters(*overload, signature, _class._name);
    // Taken before the move empties the pointer; the overload itself stays at its address when the
    // vector grows.
    Overload& added = *overload;
    _class._constructor.overloads.push_back(std::move(overload));
    return AboutLine(added.about);
}

AboutLine ClassBuilderBase::AddMethod(std::string_view signature, bool isStatic,
                                      std::unique_ptr<Overload> overload, const Class& (*extends)(),
                                      bool isEvent) {
    NameParameters(*overload, signature, _class._name);
    const std::string_view name = signature.substr(0, signature.find('('));
    auto& methods = _class._methods;
    // A static and an instance method may share a name and remain two methods; otherwise a
    // repeated name adds an overload.
    auto method = std::ranges::find_if(
        methods, [&](const auto& m) { return m->name == name && m->isStatic == isStatic; });
    if (method == methods.end()) {
        // Inserting can move the vector's storage, so the iterator is renewed from the result.
        method = methods.insert(method, std::make_unique<Method>());
        NameMember(**method, _class, name, isStatic);
    }
    (*method)->extends = extends;
    (*method)->isEvent = isEvent;
    Overload& added = *overload;
    (*method)->overloads.push_back(std::move(overload));
    return AboutLine(added.about);
}

AboutLine ClassBuilderBase::AddProperty(std::string_view name, bool isStatic, bool isField,
                                        std::unique_ptr<Property> property) {
    NameMember(*property, _class, name, isStatic);
    property->isField = isField;
    _class._properties.push_back(std::move(property));
    return AboutLine(_class._properties.back()->about);
}

void ClassBuilderBase::SetAbout(std::string_view text) {
    _class._about = text;
}

AboutLine ClassBuilderBase::AddEnumerator(std::string_view name, int64_t value) {
    _class._enumerators.emplace_back(name, value);
    // An empty text is added for each enumerator, keeping both lists in step. The string lies in
    // the vector itself, so the returned line must be used before the next enumerator is added.
    return AboutLine(_class._enumeratorAbouts.emplace_back());
}

} // namespace nox
