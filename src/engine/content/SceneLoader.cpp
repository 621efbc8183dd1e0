/*
 * Replaces the running scene with one read from the package or the content, at once or over
 * several frames. An asynchronous load is a `Job` that moves only when its `wake` runs on the main
 * thread: `Begin` posts the first wake, `ReadAhead` asks for more until the files are read, and
 * `Advance` posts the last, in which the scenes are swapped. The caller gets only the `SceneLoad`,
 * where progress, end and error appear; `_jobs` keeps the job itself alive.
 */
#include "engine/content/SceneLoader.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/content/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "engine/content/ReadAhead.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Application.h"
#include "engine/scene/Mailbox.h"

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

JsonValue ParsePackageScene(const std::string& name) {
    return JsonValue::Parse(ReadWholeFile(FindPackageScene(name)), "scenes/" + name + ".scene");
}

std::vector<std::string> KeysInPackageScene(const std::string& name) {
    std::vector<std::string> keys;
    ListAssetReferences(ParsePackageScene(name), keys);
    return keys;
}

Scene::Objects ReadPackageScene(const std::string& name) {
    return ReadScene(ParsePackageScene(name), Content::Instance().Source());
}

Scene::Objects ReadContentScene(const std::string& key) {
    Content& content = Content::Instance();
    const auto file = std::static_pointer_cast<SceneAsset>(content.Get(key, ClassOf<SceneAsset>()));
    return ReadScene(file->json, content.Source());
}

} // namespace

NOX_DESCRIBE(SceneAsset, "Engine.SceneAsset") {
    c.About("A .scene file of the content.");
}

NOX_DESCRIBE(SceneLoad, "Engine.SceneLoad") {
    c.About("A change of scene that is under way.");
    c.ReadOnly("progress", &SceneLoad::progress).About("How far it has come, from 0 to 1.");
    c.ReadOnly("isDone", &SceneLoad::isDone).About("Whether it has ended, well or not.");
    c.ReadOnly("error", &SceneLoad::error).About("Why it failed; empty unless it has.");
}

SceneLoader& SceneLoader::Instance() {
    return Service<SceneLoader>();
}

// `ReadPackageScene` runs before `Replace` is entered, so when it throws the running scene stays.
void SceneLoader::Load(const std::string& name) {
    Scene::Instance().Replace(name, ReadPackageScene(name));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    // Called for its throw alone; the file is not parsed until the job's first wake.
    FindPackageScene(name);
    return Begin(std::make_shared<Job>(Job{std::make_shared<SceneLoad>(), name, true}));
}

void SceneLoader::LoadByKey(const std::string& key) {
    Scene::Instance().Replace(key, ReadContentScene(key));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadByKeyAsync(const std::string& key) {
    auto job = std::make_shared<Job>(Job{std::make_shared<SceneLoad>(), key});
    if (!Catalogs::Instance().Find(key).empty())
        return Begin(job);
    // This job never begins: it is not in `_jobs` and gets no wake, so the load is handed back
    // already ended.
    job->load->error = fmt::format("no scene has the key \"{}\"", key);
    job->load->isDone = true;
    return job->load;
}

std::shared_ptr<SceneLoad> SceneLoader::Begin(const std::shared_ptr<Job>& job) {
    _jobs.insert(job);
    // The job owns this function, so a strong pointer in it would be a cycle that never frees the
    // job. The lock also keeps the job alive while `Advance` erases it from `_jobs`. A wake that
    // comes after the end is ignored.
    job->wake = [weak = std::weak_ptr(job)] {
        if (const auto woken = weak.lock(); woken && !woken->load->isDone)
            Instance().Advance(*woken);
    };
    Mailbox::Main().Post(job->wake);
    return job->load;
}

void SceneLoader::Advance(Job& job) {
    Step(job);
    if (job.load->isDone)
        std::erase_if(_jobs, [&](const auto& held) { return held.get() == &job; });
    else if (job.objects)
        // The old scene goes in a frame of its own, once the new one has been read.
        Mailbox::Main().Post(job.wake);
}

void SceneLoader::Step(Job& job) {
    if (job.objects) {
        // Set before `Replace`, so that whatever it runs sees the load as ended.
        job.load->progress = 1;
        job.load->isDone = true;
        Scene::Instance().Replace(job.name, std::move(*job.objects));
        return;
    }
    try {
        ReadOn(job);
    } catch (const std::exception& error) {
        job.load->error = error.what();
        job.load->isDone = true;
        if (job.isOfPackage)
            Log::Error(error.what());
    }
}

void SceneLoader::ReadOn(Job& job) {
    // On the first wake only. A package scene is parsed here for its keys and again below for its
    // objects; a content scene is itself the first key.
    if (!job.readAhead)
        job.readAhead = std::make_shared<ReadAhead>(
            job.isOfPackage ? KeysInPackageScene(job.name) : std::vector{job.name}, job.wake);
    const bool isRead = job.readAhead->Advance();
    // With 3 files read and 1 left, 0.9 * 0.75 gives 0.675, unless an earlier share was higher.
    job.load->progress = PROGRESS_WHEN_READ * (isRead ? 1 : job.readAhead->Progress());
    if (isRead)
        job.objects = job.isOfPackage ? ReadPackageScene(job.name) : ReadContentScene(job.name);
}

} // namespace nox
