#include "assets/DeclaringReferences.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {

NOX_DESCRIBE(DeclaringReferences::MaterialReference, "DeclaringReferences.MaterialReference") {
    using MaterialReference = DeclaringReferences::MaterialReference;
    c.Constructor("(key)", [](std::string key) { return MaterialReference(std::move(key)); });
    c.Field("key", &MaterialReference::key);
}

NOX_DESCRIBE(DeclaringReferences, "DeclaringReferences") {
    c.Field("reference", &DeclaringReferences::reference);
    c.Field("sceneObjectReference", &DeclaringReferences::sceneObjectReference);
    c.Field("spriteReference", &DeclaringReferences::spriteReference);
    c.Field("atlasSpriteReference", &DeclaringReferences::atlasSpriteReference);
    c.Field("textureReference", &DeclaringReferences::textureReference);
    c.Field("texture2DReference", &DeclaringReferences::texture2DReference);
    c.Field("texture3DReference", &DeclaringReferences::texture3DReference);
    c.Field("labelRestrictedReference", &DeclaringReferences::labelRestrictedReference);
    c.Field("typedReference", &DeclaringReferences::typedReference);
    c.Field("materialReference", &DeclaringReferences::materialReference);
}

} // namespace nox
