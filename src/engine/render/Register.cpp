/*
 * Makes the rendering part known to the engine: its classes go to the class registry, and each
 * file ending is tied to the function that decodes it.
 */
#include "engine/render/Register.h"

#include "engine/content/Dependencies.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineView.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace nox {

void RegisterRender(ClassRegistry& classes) {
    // A new kind of asset needs its class here and its ending below.
    classes.Add<Texture, RenderTexture, Sprite, Insets, Atlas, Shader, Material, Mesh, Font>();
    classes
        .Add<Renderer, Camera, CameraClear, WorldRenderer, MeshView, SpriteView, LineView, ParticleEmitter>();

    AssetKinds& kinds = AssetKinds::Instance();
    for (const char* ending : {".png", ".jpg"})
        kinds.Add(ending, Texture::Decode);
    for (const char* ending : {".ttf", ".otf", ".ttc"})
        kinds.Add(ending, Font::Decode);
    kinds.Add(".atlas", Atlas::Decode);
    kinds.Add(".shader", Shader::Decode);
    kinds.Add(".mat", Material::Decode);
    kinds.Add(".obj", Mesh::Decode);
    // Only these two endings get a lister of dependencies here.
    for (const char* ending : {".atlas", ".mat"})
        Dependencies::Instance().Add(ending, ListTexts);
}

} // namespace nox
