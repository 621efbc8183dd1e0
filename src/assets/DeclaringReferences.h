/*
 * Declares a component whose fields are plain references to assets, with one nested type that sets
 * a material's key apart from the others.
 */
#pragma once

#include "engine/content/AssetReference.h"
#include "engine/scene/Component.h"

namespace nox {

/// Names assets from a scene file, without loading them.
class DeclaringReferences : public Component {
    NOX_CLASS(DeclaringReferences, Component);

public:
    // Adds no data to AssetReference, but as a type of its own it can be described and constructed
    // separately.
    struct MaterialReference : AssetReference {
        MaterialReference() = default;
        // Explicit, so that a string does not turn into a material reference unasked.
        explicit MaterialReference(std::string materialKey) : AssetReference{std::move(materialKey)} {}
    };

    AssetReference reference;
    AssetReference sceneObjectReference;
    AssetReference spriteReference;
    AssetReference atlasSpriteReference;
    AssetReference textureReference;
    AssetReference texture2DReference;
    AssetReference texture3DReference;
    AssetReference labelRestrictedReference;
    /// An audio clip.
    AssetReference typedReference;
    MaterialReference materialReference;
};

NOX_DESCRIBED(DeclaringReferences::MaterialReference);

} // namespace nox
