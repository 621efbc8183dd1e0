#include "engine/content/SceneLoader.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/content/Catalogs.h"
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
    c.ReadOnly("error", &SceneLoad::error);
}

SceneLoader& SceneLoader::Instance() {
    return Service<SceneLoader>();
}

SceneLoader::SceneLoader() {
    FrameLoop::Instance().Add(Phase::Completions, [this] {
        for (std::shared_ptr<Job>& job : std::exchange(_jobs, {})) {
            Advance(*job);
            if (!job->load->isDone)
                _jobs.push_back(std::move(job));
        }
    });
}

void SceneLoader::Load(const std::string& name) {
    Scene::Instance().Replace(name, ReadPackageScene(name));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    FindPackageScene(name);
    return _jobs.emplace_back(std::make_shared<Job>(Job{std::make_shared<SceneLoad>(), name}))->load;
}

void SceneLoader::LoadByKey(const std::string& key) {
    Content& content = Content::Instance();
    const auto file = std::static_pointer_cast<SceneAsset>(content.Get(key, ClassOf<SceneAsset>()));
    Scene::Instance().Replace(key, ReadScene(file->json, content.Source()));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadByKeyAsync(const std::string& key) {
    const auto job = _jobs.emplace_back(std::make_shared<Job>(Job{std::make_shared<SceneLoad>(), key}));
    job->source = Content::Instance().Load<SceneAsset>(key);
    job->source.OnComplete([weakJob = std::weak_ptr(job)](const LoadHandle&) {
        if (const auto waiting = weakJob.lock())
            ReadFromSource(*waiting);
    });
    if (Catalogs::Instance().Find(key).empty())
        job->source.Wait();
    return job->load;
}

void SceneLoader::ReadFromSource(Job& job) {
    try {
        const auto file = job.source.Result<SceneAsset>();
        if (!file)
            throw Error(job.source.ErrorText());
        job.objects = ReadScene(file->json, Content::Instance().Source());
    } catch (const std::exception& error) {
        job.load->error = error.what();
        job.load->isDone = true;
    }
    job.source.Release();
}

void SceneLoader::Advance(Job& job) {
    if (job.load->isDone)
        return;
    if (job.source.IsValid()) {
        job.load->progress = PROGRESS_WHEN_READ * job.source.Progress();
        return;
    }
    if (job.objects) {
        job.load->progress = 1;
        job.load->isDone = true;
        Scene::Instance().Replace(job.name, std::move(*job.objects));
        return;
    }
    try {
        job.objects = ReadPackageScene(job.name);
    } catch (const std::exception& error) {
        Log::Error(job.load->error = error.what());
    }
    job.load->progress = PROGRESS_WHEN_READ;
    job.load->isDone = !job.objects;
}

} // namespace nox
