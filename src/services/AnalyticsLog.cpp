#include "services/AnalyticsLog.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Records.h"

AnalyticsLog::~AnalyticsLog() {
    if (file_) std::fclose(file_);
}

std::string AnalyticsLog::FilePath() { return engine::Application::persistentDataPath() + "/analytics.jsonl"; }

void AnalyticsLog::Write(const std::string& channel, const std::string& name,
                         const std::map<std::string, std::string>& parameters) {
    if (!file_) {
        std::error_code ignored;
        std::filesystem::create_directories(engine::Application::persistentDataPath(), ignored);
        file_ = std::fopen(FilePath().c_str(), "a");
        if (!file_) {
            engine::Debug::LogError("Analytics: cannot open " + FilePath());
            return;
        }
    }
    engine::RecordJson line;
    line["time"] = engine::Clock::UnixSeconds();
    line["channel"] = channel;
    line["name"] = name;
    line["parameters"] = engine::RecordJson::object();
    for (auto& [key, value] : parameters) line["parameters"][key] = value;
    std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}
