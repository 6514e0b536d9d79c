/*
 * Appends each event as a JSON object on its own line to a file that is opened by the first Write.
 */
#include "services/AnalyticsLog.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Records.h"

std::string AnalyticsLog::FilePath() {
    return engine::Application::persistentDataPath() + "/analytics.jsonl";
}

void AnalyticsLog::Write(const std::string& channel, const std::string& name,
                         const std::map<std::string, std::string>& parameters) {
    if (!file_.isOpen()) {
        // A failure here is not reported, because the Open below then fails and logs it.
        std::error_code ignored;
        std::filesystem::create_directories(engine::Application::persistentDataPath(), ignored);
        if (!file_.Open(FilePath())) {
            engine::Debug::LogError("Analytics: cannot open " + FilePath());
            // This event is lost, but the next Write tries to open the file again.
            return;
        }
    }
    engine::RecordJson line;
    line["time"] = engine::Clock::UnixSeconds();
    line["channel"] = channel;
    line["name"] = name;
    // Makes an event without parameters carry an empty object.
    line["parameters"] = engine::RecordJson::object();
    for (auto& [key, value] : parameters) line["parameters"][key] = value;
    file_.Write(line.dump() + "\n");
}
