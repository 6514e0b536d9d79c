/*
 * When running as Android, Awake starts a coroutine that asks the kit server for the installed
 * packages; a missing server, a failed request or a reply that is not a list leaves
 * installedPackages_ empty.
 */
#include "services/KorvAndroid.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/Excerpt.h"
#include "engine/Json.h"
#include "engine/WebRequest.h"
#include "services/Utils.h"

void KorvAndroid::Awake() {
    if (VantorGame::Utils::GetPlatform() == engine::RuntimePlatform::Android)
        StartCoroutine(FetchInstalledPackages());
}

engine::Routine KorvAndroid::FetchInstalledPackages() {
    const std::string& server = VantorGame::Utils::GetKitServer();
    if (server.empty()) co_return;
    // The path brings its own leading slash and SetKitServer has cut trailing ones from the
    // address, so the two join with exactly one.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(server + kInstalledPackagesPath);
    auto done = [request] { return request->isDone(); };
    co_await engine::Wait::Until(done);
    if (!request->error().empty()) {
        engine::Debug::LogWarning("KorvAndroid: no installed packages (" + request->error() + ")");
        co_return;
    }
    const nlohmann::json list = engine::ParseJson(request->text());
    if (!list.is_array()) {
        engine::Debug::LogWarning("KorvAndroid: the installed packages are not a JSON list: " +
                                  engine::Excerpt(request->text()));
        co_return;
    }
    // Entries that are not strings are skipped, as get would throw on them.
    for (const nlohmann::json& name : list)
        if (name.is_string()) installedPackages_.push_back(name.get<std::string>());
}
