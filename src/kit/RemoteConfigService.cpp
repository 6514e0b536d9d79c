/*
 * Downloads a JSON object of strings and keeps it in memory for lookup by key. FetchConfigs starts
 * the Fetch coroutine, which waits for the request, gives the body to Read and passes the outcome
 * to Complete for the handlers. Read replaces values_ only once a body has been accepted, so
 * GetString sees either the old set or the new one, not a mixture. fetching_ is raised before the
 * coroutine starts and lowered before the handlers are called.
 */
#include "kit/RemoteConfigService.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/Excerpt.h"
#include "engine/Json.h"
#include "engine/WebRequest.h"
#include "kit/Config.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK {

const char* ToString(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default:
            return "Default";
        case ConfigOrigin::Cached:
            return "Cached";
        case ConfigOrigin::Remote:
            return "Remote";
    }
    return "";
}

const char* ToString(ConfigRequestStatus status) {
    switch (status) {
        case ConfigRequestStatus::None:
            return "None";
        case ConfigRequestStatus::Failed:
            return "Failed";
        case ConfigRequestStatus::Success:
            return "Success";
        case ConfigRequestStatus::Pending:
            return "Pending";
    }
    return "";
}

int RemoteConfigService::AddFetchCompleted(FetchCompleted handler) {
    handlers_.emplace_back(nextHandler_, std::move(handler));
    // The id returned is the one just stored with the handler, because the increment happens
    // afterwards: the first handler gets 1, the next 2. A removed id is not handed out again.
    return nextHandler_++;
}

void RemoteConfigService::RemoveFetchCompleted(int id) {
    std::erase_if(handlers_, [id](const auto& handler) { return handler.first == id; });
}

void RemoteConfigService::FetchConfigs() {
    if (fetching_) return;
    fetching_ = true;
    StartCoroutine(Fetch());
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

std::string RemoteConfigService::ConfigUrl() {
    const std::string& server = VantorGame::Utils::GetKitServer();
    // kFolder brings both slashes, so the server is expected without a trailing one: server S and
    // id app give S/remote-config/app.json. An empty result tells Fetch that there is no server.
    return server.empty() ? std::string() : server + kFolder + Config::APPLICATION_ID + ".json";
}

engine::Routine RemoteConfigService::Fetch() {
    const std::string url = ConfigUrl();
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    auto done = [request] { return request->isDone(); };
    co_await engine::Wait::Until(done);
    // Lowered before Complete, so a handler that calls FetchConfigs starts a new fetch; were it
    // still raised, that call would return at once.
    fetching_ = false;
    ConfigResponse response;
    if (url.empty()) {
        VantorUtils::Log("RemoteConfigService: no kit server, the configuration cannot be fetched");
        response.status = ConfigRequestStatus::Failed;
    } else if (!request->error().empty()) {
        VantorUtils::Log("RemoteConfigService: fetching " + url + " failed: " + request->error());
        response.status = ConfigRequestStatus::Failed;
    } else {
        response = Read(request->text());
    }
    Complete(response);
}

ConfigResponse RemoteConfigService::Read(const std::string& body) {
    // Starts out as a failure that already carries the body, so the early returns below hand the
    // refused text to the handlers too.
    ConfigResponse response{ConfigOrigin::Default, ConfigRequestStatus::Failed, body};
    if (body.size() > kMaxResponseBytes) {
        VantorUtils::Log("RemoteConfigService: the configuration is refused: " + std::to_string(body.size()) +
                         " bytes, more than " + std::to_string(kMaxResponseBytes));
        return response;
    }
    const nlohmann::json json = engine::ParseJson(body);
    if (!json.is_object()) {
        VantorUtils::Log("RemoteConfigService: the configuration is not a JSON object: " +
                         engine::Excerpt(body));
        return response;
    }
    // Collected apart from values_. For {"a":"1","b":2} it ends with a alone and skipped at 1; {}
    // is a success with no values.
    std::map<std::string, std::string> values;
    int skipped = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            ++skipped;
    }
    if (skipped > 0)
        VantorUtils::Log("RemoteConfigService: " + std::to_string(skipped) +
                         " values of the configuration are not strings and are left out");
    // The new set replaces the old one whole: a key absent from this body is gone, even if the
    // previous fetch had it.
    values_ = std::move(values);
    response.requestOrigin = ConfigOrigin::Remote;
    response.status = ConfigRequestStatus::Success;
    return response;
}

void RemoteConfigService::Complete(const ConfigResponse& response) {
    // Handlers may add or remove others while they run, which would invalidate an iterator over
    // handlers_, so the loop goes by a copy of the ids. A handler added meanwhile waits for the
    // next completion.
    std::vector<int> ids;
    for (const auto& [id, handler] : handlers_) ids.push_back(id);
    for (int id : ids) {
        // A handler may remove another: only those still there are called.
        auto it =
            std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
        if (it == handlers_.end()) continue;
        // A copy, because a handler that removes itself would otherwise destroy the function being
        // executed.
        const FetchCompleted handler = it->second;
        try {
            handler(response);
        } catch (const std::exception& e) {
            VantorUtils::Log(std::string("RemoteConfigService: a completion handler failed: ") + e.what());
        }
    }
}

}  // namespace VantorSDK
