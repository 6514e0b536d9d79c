#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/RemoteConfigProvider.h"

namespace VantorSDK {

// An option text read into its pairs, in order, duplicates kept.
using Params = std::vector<std::pair<std::string, std::string>>;

// The advertising switches of one run, parsed from the remote option texts ("key=value" pairs
// joined by ";"): which ad sources start and in which order, which formats are on, pacing and
// caps. Every value is its default until the remote source's first successful fetch; nothing is
// kept between runs. Before isInit the switches read as off.
class AdConfig {
  public:
    static constexpr const char* AD_CONFIG_INITED = "ad_config_inited";

    // The run's bidding switches, shared by every configuration.
    struct Bidding {
        bool hasAdmobBidding = false;    // the bidding variant of the network is configured
        bool admobBiddingReady = false;  // the network started on the bidding path
        bool hasFbBidding = false;       // nothing sets it
    };
    static Bidding& bidding();

    std::vector<std::string> providers;  // ad sources to start, in configuration order
    bool showBanner = false;
    bool showInterstitial = false;
    bool showRewardedVideo = false;
    int showInterval = 0;       // a paced interstitial needs a count that is a multiple of it
    int showVideoTimes = 0;     // rewarded-video cap per run
    int menuVideoInterval = 0;  // minutes
    int resumeVideo = 0;        // after a long pause: 0 an interstitial, 1 a rewarded video
    int delay = 0;              // seconds, upper bound of the wait before an interstitial
    bool isInit = false;        // the provider list has been parsed
    bool cmpReady = false;      // consent settled and the network ready
    std::unique_ptr<RemoteConfigProvider> remoteConfig;

    // The defaults, then the remote source, whose fetch starts.
    void Init();
    void SetDefaultValue();
    // The remote source's first successful fetch: parses, then posts AD_CONFIG_INITED with this.
    void OnAdConfigReady();
    void ParseProvider();
    void ParseAdOpts();
    void OnAdmobReady(bool isBid);

    // The remote source's raw value; empty without a source.
    std::string GetValue(const std::string& key) const;
    Params GetOpts(const std::string& key) const;
    // The pairs of the key named provider (an adapter asks for "<its name>_ids").
    Params GetAdConfiguration(const std::string& provider) const;
    // Splits on ";", then each piece on "="; a piece without exactly one "=" is left out. Keys and
    // values stand as they are; each pair is logged.
    static Params ParserParams(const std::string& paramStr);

    // The weight keys: their "_abid" variants while the bidding network is configured.
    Params GetBannerOpts() const;
    Params GetInterstitialOpts() const;
    Params GetVideoOpts() const;
    Params GetBiddingOpts() const { return GetOpts("bidding_opts"); }
    Params GetOwnOpts() const { return GetOpts("own_opts"); }
    Params GetAppOpts() const { return GetOpts("app_opts"); }
    Params GetGameOpts() const { return GetOpts("in_game_opts"); }
    Params GetIpFilterOpts() const { return GetOpts("ip_filter"); }
    Params GetNotification() const { return GetOpts("notification"); }
    Params GetFBShareOpts() const { return GetOpts("fb_share"); }
    Params GetPlacementOpts() const { return GetOpts("own_n_opts"); }
    Params GetAdBuildOpts() const { return GetOpts("ad_build"); }

    // The value of the first or the last pair with the key; nothing when there is none.
    static std::optional<std::string> FirstOption(const Params& params, const std::string& key);
    static std::optional<std::string> LastOption(const Params& params, const std::string& key);
};

}  // namespace VantorSDK
