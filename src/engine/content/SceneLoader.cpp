#include "engine/content/SceneLoader.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

namespace nox {
namespace {

// Reading is nearly all the work; waking the objects is the rest.
constexpr float PROGRESS_WHEN_READ = 0.9f;

std::string FindPackageScene(const std::string& name) {
    std::string path =
        fmt::format("{}{}/{}.scene", Application::Instance().packageFolder, PackageLayout::SCENES, name);
    if (!IsFile(path))
        throw Error("there is no scene \"{}\": {} is missing", name, path);
    return path;
}

Scene::Objects ReadPackageScene(const std::string& name) {
    const JsonValue file =
        JsonValue::Parse(ReadWholeFile(FindPackageScene(name)), "scenes/" + name + ".scene");
    return ReadScene(file, Content::Instance().Source());
}

} // namespace

NOX_DESCRIBE(SceneAsset, "Engine.SceneAsset") {}

NOX_DESCRIBE(SceneLoad, "Engine.SceneLoad") {
    c.ReadOnly("progress", &SceneLoad::progress);
    c.ReadOnly("isDone", &SceneLoad::isDone);
}

SceneLoader& SceneLoader::Instance() {
    return Service<SceneLoader>();
}

SceneLoader::SceneLoader() {
    FrameLoop::Instance().Add(Phase::Completions, [this] {
        for (Job& job : std::exchange(_jobs, {})) {
            Advance(job);
            if (!job.load->isDone)
                _jobs.push_back(std::move(job));
        }
    });
}

void SceneLoader::Load(const std::string& name) {
    Scene::Instance().Replace(name, ReadPackageScene(name));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    FindPackageScene(name);
    return _jobs.emplace_back(Job{std::make_shared<SceneLoad>(), name}).load;
}

void SceneLoader::Advance(Job& job) {
    if (job.objects) {
        job.load->progress = 1;
        job.load->isDone = true;
        Scene::Instance().Replace(job.name, std::move(*job.objects));
        return;
    }
    Guarded([&] { job.objects = ReadPackageScene(job.name); });
    job.load->progress = PROGRESS_WHEN_READ;
    job.load->isDone = !job.objects;
}

} // namespace nox
