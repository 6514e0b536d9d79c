/*
 * Holds the kit's helpers, of which the durable file write and the package list do work of their
 * own while logging, parsing and hashing forward to the engine or the game's Utils. CreateFile has
 * WriteDurably fill a temporary file and then renames it into place. The package calls share one
 * vector kept in an engine service: GetAllPackages refills it and the other two read it, so they
 * see an empty list until GetAllPackages has run.
 */
#include "kit/VantorUtils.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "services/KorvAndroid.h"
#include "services/Utils.h"

namespace VantorSDK {

namespace {
struct InstalledPackages : engine::EngineService {
    std::vector<std::string> names;
};

std::vector<std::string>& Packages() {
    return engine::Engine::Get().Service<InstalledPackages>().names;
}

// Writes and flushes the whole of the bytes to the path; false with the reason in error.
bool WriteDurably(const std::string& path, const std::string& content, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // The order matters: fflush hands the C library's buffer to the system before fsync asks the
    // system to put it on the disk. The first step that fails skips the rest, and its errno is
    // read before fclose can change it.
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
              std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (!ok) error = std::strerror(errno);
    // The file is closed after a failure too, but a close error is taken over only when nothing
    // failed earlier, so the first reason is kept.
    if (std::fclose(file) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}
}  // namespace

void VantorUtils::Log(const std::string& log) {
    engine::Debug::Log("[VantorSDK]:" + log);
}

int VantorUtils::ParserInt(const std::string& text, int defVal) {
    return VantorGame::Utils::ParserInt(text, defVal);
}

std::string VantorUtils::Md5Sum(const std::string& strToEncrypt) {
    return engine::Md5Hex(strToEncrypt);
}

bool VantorUtils::IsMd5Sum(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool VantorUtils::CreateFile(const std::string& filePath, const std::string& content) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // "/d/a.txt" makes "/d", while "/a.txt" and "a.txt" make nothing. An error here is not tested,
    // because the fopen that follows then fails and gives the reason.
    if (const size_t slash = filePath.rfind('/'); slash != std::string::npos && slash > 0)
        fs::create_directories(filePath.substr(0, slash), ec);
    const std::string temporary = filePath + ".part";
    std::string error;
    if (WriteDurably(temporary, content, error)) {
        fs::rename(temporary, filePath, ec);
        if (!ec) return true;
        error = ec.message();
    }
    // The reason is already copied into error, so this call may overwrite ec.
    fs::remove(temporary, ec);
    Log("CreateFile cannot write " + filePath + ": " + error);
    return false;
}

std::int64_t VantorUtils::GetTimeStamp(bool isUtc) {
    const std::int64_t now = engine::Clock::UnixSeconds();
    // The offset is the one in force at this moment: 1000 with an offset of 7200 gives 8200.
    return isUtc ? now : now + engine::Clock::Current().LocalOffsetSeconds(now);
}

const std::vector<std::string>& VantorUtils::GetAllPackages() {
    std::vector<std::string>& packages = Packages();
    // The shared vector is refilled in place, so references handed out earlier show the new list,
    // but iterators into it become invalid.
    packages.clear();
    if (VantorGame::Utils::GetPlatform() != engine::RuntimePlatform::Android) return packages;
    if (KorvAndroid* activity = KorvAndroid::Instance()) packages = activity->getInstalledPackages();
    return packages;
}

bool VantorUtils::IsPackageInstalled(const std::string& packageName) {
    const std::vector<std::string>& packages = Packages();
    return std::find(packages.begin(), packages.end(), packageName) != packages.end();
}

const std::vector<std::string>& VantorUtils::allInstalledPackages() {
    return Packages();
}

}  // namespace VantorSDK
