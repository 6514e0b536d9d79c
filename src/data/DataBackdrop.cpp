#include "data/DataBackdrop.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The regular files directly inside the folder, sorted by path; none when it cannot be read.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// Names of the built-in backdrop textures, as Resources::LoadTexture takes them below the folder.
std::vector<std::string> ResourceTextureNames() {
    std::vector<std::string> names;
    for (const fs::path& file :
         FilesIn(fs::path(engine::Resources::root()) / DataBackdrop::RESOURCE_FOLDER)) {
        std::string ext = file.extension().string();
        if (ext == ".png" || ext == ".jpg") names.push_back(file.stem().string());
    }
    return names;
}
}  // namespace

void DataBackdrop::Awake() {
    resourcesBackdrop = ResourceTextureNames();
    CreateBGDataPath();
    RefreshBGData();
}

bool DataBackdrop::IsInResource(const std::string& name) const {
    return Contains(resourcesBackdrop, name);
}

bool DataBackdrop::IsInInviteLockList(const std::string& name) const {
    return Contains(inviteBackdrop, name);
}

int DataBackdrop::IndexOfSortedList(const std::string& name) const {
    auto it = std::find(sortedBackdrop.begin(), sortedBackdrop.end(), name);
    return it == sortedBackdrop.end() ? -1 : int(it - sortedBackdrop.begin());
}

std::string DataBackdrop::GetBGDataPath() {
    return engine::Application::persistentDataPath() + "/BG";
}

void DataBackdrop::CreateBGDataPath() const {
    engine::Debug::Log("persistentDataPath = " + engine::Application::persistentDataPath());
    std::error_code ec;
    fs::create_directories(GetBGDataPath(), ec);
    if (ec)
        engine::Debug::LogError("Cannot create the backdrop folder " + GetBGDataPath() + ": " + ec.message());
}

void DataBackdrop::RefreshBGData() {
    dataPathBackdrop.clear();
    std::error_code ec;
    if (!fs::is_directory(GetBGDataPath(), ec)) return;
    std::vector<fs::path> files = FilesIn(GetBGDataPath());
    engine::Debug::Log("RefreshBGData files length = " + std::to_string(files.size()));
    for (const fs::path& file : files) {
        dataPathBackdrop.push_back(file.string());
        engine::Debug::Log(file.string());
    }
}
