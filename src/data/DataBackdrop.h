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
};
