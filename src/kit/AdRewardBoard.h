#pragma once
// The install-for-reward list: one entry per promoted game, built from the self-promotion data
// once it has arrived, kept under "AdRewardSave" across runs; entries only move from not
// installed to installed to rewarded.
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kit/AdRewardSave.h"
#include "kit/Singleton.h"

namespace VantorSDK {

class AdRewardBoard : public Singleton<AdRewardBoard> {
  public:
    static constexpr const char* kSaveKey = "AdRewardSave";

    std::optional<std::vector<AdRewardSave>> adRewardSave;
    bool inited = false;

    // Loads the stored list, moves newly installed games on, and follows icon downloads.
    void Awake() override;
    // Builds the list when self-promotion is initialised.
    void InitAds();
    // The entries not yet rewarded; empty before the list is built.
    std::vector<AdRewardSave> GetAdRewardList() const;
    void OpenMarket(const std::string& appId, const std::string& url);
    void SetRewardGot(const std::string& appId);
    void RefreshAllState();
    void Save();

  private:
    engine::Routine AsyncInitAds();
    void OnIconDownloaded(const SelfAdIconData& icon);
    // Moves every not-installed entry whose package is installed to installed.
    void MoveInstalled();
};

}  // namespace VantorSDK
