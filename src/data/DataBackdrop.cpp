/*
 * Lists the built-in and the player's backdrops and decides whether a backdrop name may be used.
 * Awake reads the built-in names, creates the player's folder if needed and then lists it. The
 * member queries search these cached lists, so files added later appear only after another
 * RefreshBGData. The static checks read the disk on each call and need no object.
 */
#include "data/DataBackdrop.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PixelImageLoad.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The regular files directly inside the folder, sorted by path; none when it cannot be read.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // The error_code overloads keep an unreadable folder from throwing: the loop ends and the
    // files found so far are returned.
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is unspecified; GetDefaultBackdrop takes the first name and depends on this
    // sort.
    std::sort(files.begin(), files.end());
    return files;
}

// Names of the built-in backdrop textures, as Resources::LoadTexture takes them below the folder.
std::vector<std::string> ResourceTextureNames() {
    std::vector<std::string> names;
    for (const fs::path& file :
         FilesIn(fs::path(engine::Resources::root()) / DataBackdrop::RESOURCE_FOLDER)) {
        std::string ext = file.extension().string();
        // The match is exact, so "BG02.PNG" is left out.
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
    // Cleared before the folder test, so a missing folder leaves an empty list and not the old
    // one.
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

std::string DataBackdrop::GetDefaultBackdrop() const {
    return resourcesBackdrop.empty() ? std::string() : resourcesBackdrop.front();
}

// Works in two stages: the text must be one plain name, then the resolved path must be a regular
// file in the folder itself. why is written only on refusal.
std::string DataBackdrop::DataPathFile(const std::string& name, std::string& why) {
    const fs::path folder(GetBGDataPath());
    const std::string prefix = folder.string() + "/";
    // Reduces a full path to its bare name: with the folder "/d/BG", "/d/BG/a.png" becomes
    // "a.png", while "/d/other/a.png" keeps its slashes and is refused below.
    const std::string bare = name.starts_with(prefix) ? name.substr(prefix.size()) : name;
    // The length 2 makes the NUL part of the search set; a NUL inside the name would cut the path
    // short in system calls.
    if (bare.empty() || bare == "." || bare == ".." ||
        bare.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        why = "not a file name of the backdrop folder";
        return {};
    }
    std::error_code ec;
    // The folder is resolved too, because the data directory may itself lie behind a link and the
    // parent comparison below would then refuse good files.
    const fs::path canonicalFolder = fs::canonical(folder, ec);
    // The second lookup is skipped after a failed first one, so ec keeps that error.
    const fs::path file = ec ? fs::path() : fs::canonical(folder / bare, ec);
    if (ec) {
        why = "no such file in the backdrop folder";
        return {};
    }
    if (file.parent_path() != canonicalFolder) {
        why = "a link that leads out of the backdrop folder";
        return {};
    }
    if (!fs::is_regular_file(file, ec)) {
        why = "not a file";
        return {};
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    // A size that cannot be read is refused like one that is too large.
    if (ec || size > engine::PixelImageLoad::kMaxFileBytes) {
        why = "larger than " + std::to_string(engine::PixelImageLoad::kMaxFileBytes >> 20) + " MB";
        return {};
    }
    return file.string();
}

bool DataBackdrop::Exists(const std::string& name) {
    const std::vector<std::string> builtIn = ResourceTextureNames();
    std::string why;
    return Contains(builtIn, name) || !DataPathFile(name, why).empty();
}
