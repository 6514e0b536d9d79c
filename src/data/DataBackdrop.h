#pragma once
#include <string>
#include <vector>

#include "data/Singleton.h"

// The catalogue of table backdrops: the built-in textures under "Textures/UI/BG" and the image
// files in the backdrop folder of the player's data directory. Built once when created.
class DataBackdrop : public Singleton<DataBackdrop> {
  public:
    static constexpr const char* RESOURCE_FOLDER = "Textures/UI/BG";

    std::vector<std::string> sortedBackdrop;     // display order; nothing fills it yet
    std::vector<std::string> inviteBackdrop;     // unlocked by inviting friends; nothing fills it yet
    std::vector<std::string> resourcesBackdrop;  // names of the built-in textures
    std::vector<std::string> dataPathBackdrop;   // full paths of the player's images

    void Awake() override;

    bool IsInResource(const std::string& name) const;
    bool IsInInviteLockList(const std::string& name) const;
    int GetSortedCount() const { return int(sortedBackdrop.size()); }
    // -1 when absent.
    int IndexOfSortedList(const std::string& name) const;
    // The data directory followed by "/BG".
    static std::string GetBGDataPath();
    void CreateBGDataPath() const;
    // Lists the backdrop folder again into dataPathBackdrop, sorted by path.
    void RefreshBGData();
    // The backdrop shown when the stored one cannot be: the first built-in one ("BG01").
    std::string GetDefaultBackdrop() const;
    // The file that a backdrop setting which is not built in names, as its canonical path. Only
    // a file directly inside the backdrop folder may be named, by its bare name or by its full
    // path there (as dataPathBackdrop lists it), also after following links, and no larger than
    // a picture may be (engine::PixelImageLoad::kMaxFileBytes). Empty, with the reason in why,
    // for anything else.
    static std::string DataPathFile(const std::string& name, std::string& why);
    // The name of a built-in backdrop, or a player's picture that DataPathFile accepts.
    static bool Exists(const std::string& name);
};
