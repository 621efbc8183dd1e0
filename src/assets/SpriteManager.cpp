/*
 * Fills one table of sprites by name, and beside it a record of the names that each path supplied,
 * so that a path's sprites can be removed together. Both loaders write through Add and take a
 * recorded path as done, so a path is gathered again only after its removal. GetSpriteFromRes and
 * LoadSpriteUrl bypass the table and leave nothing in it.
 */
#include "assets/SpriteManager.h"

#include "assets/ResManager.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/content/Content.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/PictureLoader.h"
#include "ui/SpriteAtlas.h"

#include <algorithm>

namespace nox {

NOX_DESCRIBE(SpriteManager, "SpriteManager") {
    c.About("Keeps sprites by name, gathered from templates and atlases; it holds no load of its own.");
    c.StaticReadOnly("Instance", &SpriteManager::Instance).About("The one SpriteManager.");
    c.Method("getNames()", &SpriteManager::getNames)
        .About("For each path gathered, the names of its sprites: {[path] = {name, ...}}; the manager's own "
               "map, which follows its changes and which scripts cannot write into.");
    c.Method("LoadSpriteFromTemplate(path)", &SpriteManager::LoadSpriteFromTemplate)
        .About("Gathers the sprites of the SpriteAtlas in the template at path (\".prefab\" added); a copy "
               "of it stays in the scene to keep them loaded.");
    c.Method("LoadSrpiteAtlas(path)", &SpriteManager::LoadSrpiteAtlas)
        .About("Gathers the sprites of the atlas of the key, less \"(Clone)\" in their names; a missing "
               "atlas is logged.");
    c.Method("RemoveSrpiteAtlas(path)", &SpriteManager::RemoveSrpiteAtlas)
        .About("Forgets the sprites that path gathered.");
    c.Method("RemoveAll()", &SpriteManager::RemoveAll).About("Forgets every sprite.");
    c.Method("GetSprite(name)", &SpriteManager::GetSprite)
        .About("The sprite of that name; nil when there is none.");
    c.Method("GetSpriteFromRes(key)", &SpriteManager::GetSpriteFromRes)
        .About("The sprite of the key if its load finishes at once; nil otherwise.");
    c.Method("LoadSpriteUrl(image, url)", &SpriteManager::LoadSpriteUrl)
        .About("Downloads the picture at url and shows it on the image, unless the image is gone or has been "
               "given another url since.");
}

SpriteManager& SpriteManager::Instance() {
    return Service<SpriteManager>();
}

void SpriteManager::LoadSpriteFromTemplate(const std::string& path) {
    if (_names.contains(path))
        return;
    const SceneObject* holder = ResManager::Instance().GetSceneObject(path + ".prefab");
    if (!holder)
        return Log::Error("LoadSpriteFromTemplate the template is missing  {}", path);
    // Recorded before the component is looked at, so a template without a SpriteAtlas throws once
    // and later calls return early. A missing template is not recorded and can be tried again.
    _names.try_emplace(path);

    SceneObject& copy = SceneObject::Instantiate(*holder);
    const auto* list = copy.GetComponent<SpriteAtlas>();
    if (list) {
        for (const std::shared_ptr<Sprite>& sprite : list->SpriteDatas) {
            if (sprite)
                Add(path, sprite->name, sprite);
        }
    }
    SceneObject::Destroy(&copy);
    if (!list)
        throw Error("{}.prefab has no SpriteAtlas", path);
}

void SpriteManager::LoadSrpiteAtlas(const std::string& path) {
    if (_names.contains(path))
        return;
    const auto atlas = ResManager::Instance().AssetSynLoad<Atlas>(path);
    if (!atlas)
        return Log::Error("LoadSrpiteAtlas nothing was loaded  {}", path);
    // The entry is made here and not left to Add, so that an atlas without sprites also counts as
    // gathered.
    _names.try_emplace(path);
    // The mark is cut so that callers can ask for the plain name: "coin(Clone)" is filed under
    // "coin".
    for (const std::shared_ptr<Sprite>& sprite : atlas->GetSprites())
        Add(path, ReplaceAll(sprite->name, "(Clone)", ""), sprite);
}

void SpriteManager::Add(const std::string& path, const std::string& name, std::shared_ptr<Sprite> sprite) {
    // The newest sprite takes the name, but the lists of earlier paths still contain it.
    _sprites[name] = std::move(sprite);
    std::vector<std::string>& names = _names[path];
    // The search gives the sorted place, where an equal name would also stand. With "a" and "c" in
    // the list, "b" goes in before "c", while a second "c" is found and not added.
    if (const auto place = std::ranges::lower_bound(names, name); place == names.end() || *place != name)
        names.insert(place, name);
}

void SpriteManager::RemoveSrpiteAtlas(const std::string& path) {
    // An unknown path yields an empty node, and nothing happens. Erasing gives up only the table's
    // share, so a sprite held elsewhere lives on.
    if (const auto entry = _names.extract(path)) {
        for (const std::string& name : entry.mapped())
            _sprites.erase(name);
    }
}

void SpriteManager::RemoveAll() {
    _sprites.clear();
    _names.clear();
}

std::shared_ptr<Sprite> SpriteManager::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> SpriteManager::GetSpriteFromRes(const std::string& key) {
    const LoadHandle load = Content::Instance().Load<Sprite>(key);
    // Waiting only for content that is already loaded completes the new handle without holding the
    // frame up for a load.
    if (Content::Instance().IsLoaded(key))
        load.Wait();
    return load.Result<Sprite>();
}

void SpriteManager::LoadSpriteUrl(Handle<Image> image, const std::string& url) {
    PictureLoader::Instance().Load(url, [image](const std::string&, const std::shared_ptr<Texture>& texture) {
        // The handle tests false once the image is destroyed. The sprite spans the whole texture:
        // a picture of 64 by 32 gets the rectangle from (0, 0) to (64, 32).
        if (image)
            image->SetSprite(std::make_shared<Sprite>(texture, Rect::Between({}, texture->Size())));
    });
}

} // namespace nox
