/*
 * Describes to Lua a component of asset references and the small key type that one of its fields
 * uses. Each field is bound by its member pointer together with a text, so a field added to the
 * class has to be listed here too before scripts can see it.
 */
#include "assets/DeclaringReferences.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(DeclaringReferences::MaterialReference, "DeclaringReferences.MaterialReference") {
    c.About(
        "The key of a material, for a DeclaringReferences field; copied when it crosses into or out of Lua.");
    using MaterialReference = DeclaringReferences::MaterialReference;
    // Takes the key by value and moves it on, so the reference ends up with a string of its own.
    c.Constructor("(key)", [](std::string key) {
         return MaterialReference(std::move(key));
     }).About("Makes one of the key.");
    c.Field("key", &MaterialReference::key).About("The material's key.");
}

NOX_DESCRIBE(DeclaringReferences, "DeclaringReferences") {
    c.About("Holds references to assets that a scene file sets, so that they are packed and kept; nothing "
            "reads them.");
    // The fields from here to typedReference are all plain AssetReference, so the kinds live in
    // the texts alone: by type, a sprite's key fits textureReference as well.
    c.Field("reference", &DeclaringReferences::reference).About("An asset of any kind.");
    c.Field("sceneObjectReference", &DeclaringReferences::sceneObjectReference).About("An object template.");
    c.Field("spriteReference", &DeclaringReferences::spriteReference).About("A sprite.");
    c.Field("atlasSpriteReference", &DeclaringReferences::atlasSpriteReference)
        .About("A sprite within an atlas.");
    c.Field("textureReference", &DeclaringReferences::textureReference).About("A texture.");
    c.Field("texture2DReference", &DeclaringReferences::texture2DReference).About("A 2D texture.");
    c.Field("texture3DReference", &DeclaringReferences::texture3DReference).About("A 3D texture.");
    c.Field("labelRestrictedReference", &DeclaringReferences::labelRestrictedReference)
        .About("An asset of any kind, of given labels.");
    c.Field("typedReference", &DeclaringReferences::typedReference).About("An audio clip.");
    c.Field("materialReference", &DeclaringReferences::materialReference).About("A material.");
}

} // namespace nox
