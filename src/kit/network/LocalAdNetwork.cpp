/*
 * Serves ads from a server of the project's own: the unit list is fetched when a load first needs
 * it, then each load picks a creative of its unit, fetches the picture and decodes it. All formats
 * pass through LoadCreative into the coroutine Load, whose callback wraps the creative in a
 * full-screen ad or has a banner place it. listState_ lets loads share one fetch of the list, and
 * rotation_ moves through a unit's creatives from load to load. Decoded creatives are shared and
 * counted; a full-screen ad keeps its own until it is destroyed, and past that while it is on the
 * screen.
 */
#include "kit/network/LocalAdNetwork.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <utility>

#include "engine/Application.h"
#include "engine/PixelImageLoad.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "kit/AssetDownloader.h"
#include "kit/VantorUtils.h"
#include "kit/network/LocalAdViews.h"
#include "kit/network/LocalFetch.h"
#include "services/Utils.h"

namespace VantorSDK::network {
namespace {

constexpr const char* kUnitsPath = "/ads/units.json";
constexpr const char* kCreativesPath = "/ads/creatives/";
constexpr float kBannerAspect = 720.0f / 112.0f;  // width over height of a banner picture
constexpr float kBannerMaxShare = 0.1f;           // of the screen's height

std::atomic<int> livePictureCount{0};

// A creative held decoded, counted while it lives.
std::shared_ptr<const LocalAdNetwork::Creative> Hold(LocalAdNetwork::Creative creative) {
    ++livePictureCount;
    // The deleter lowers the count when the last owner lets go, so livePictures counts creatives,
    // not references to them.
    return std::shared_ptr<const LocalAdNetwork::Creative>(new LocalAdNetwork::Creative(std::move(creative)),
                                                           [](const LocalAdNetwork::Creative* held) {
                                                               --livePictureCount;
                                                               delete held;
                                                           });
}

// A square screen counts as portrait.
bool LandscapeScreen() {
    return engine::Screen::width() > engine::Screen::height();
}

// The full-screen ads: interstitial and rewarded differ in what Show takes.
// An ad on the screen is kept alive by its view until it is closed, so its close is reported even
// when its holder has moved on to a newer ad.
template <class Base>
class LocalFullScreenAd : public Base, public std::enable_shared_from_this<LocalFullScreenAd<Base>> {
  public:
    explicit LocalFullScreenAd(std::shared_ptr<const LocalAdNetwork::Creative> creative)
        : creative_(std::move(creative)) {}

    // shown_ is not set back, so an ad opens at most once, even when its view could not be made.
    bool CanShowAd() const override { return creative_ && !shown_; }
    void Destroy() override {
        // One on the screen keeps its picture until it is closed.
        if (!view_) creative_.reset();
        destroyed_ = true;
    }
    std::string GetResponseInfo() const override { return creative_ ? creative_->description : "destroyed"; }

  protected:
    // The common body of both Show methods. A refusal is reported through
    // OnAdFullScreenContentFailed; otherwise the events are wired first and the view is opened
    // with them.
    void Open(bool rewarded, std::function<void(double)> onReward) {
        if (!CanShowAd()) {
            if (this->OnAdFullScreenContentFailed)
                this->OnAdFullScreenContentFailed("the ad cannot be shown");
            return;
        }
        shown_ = true;
        LocalFullScreenView::Events events;
        const std::string click = creative_->click;
        // The click handler takes a weak reference and also tests destroyed_, so a tap on an ad
        // that its holder has destroyed while it is on the screen reports nothing and opens no
        // address.
        std::weak_ptr<LocalFullScreenAd> alive = this->weak_from_this();
        events.onClick = [this, alive, click] {
            if (!alive.lock() || destroyed_) return;
            if (this->OnAdClicked) this->OnAdClicked();
            if (!click.empty()) engine::Application::OpenURL(click);
        };
        // The reward handler depends on neither the ad nor destroyed_, so a player who earns the
        // reward after the holder called Destroy still gets it.
        if (rewarded)
            events.onReward = [onReward = std::move(onReward)] {
                if (onReward) onReward(LocalAdNetwork::kRewardAmount);
            };
        // self is the strong reference that keeps the ad alive for its view. shared_from_this
        // needs an ad already owned by a shared_ptr, which is why the loads create ads with
        // make_shared.
        events.onClosed = [this, self = this->shared_from_this()] {
            // view_ is cleared before the callback runs, so a Destroy called from that callback
            // frees the creative at once. If Destroy came earlier, the creative it left in place
            // is freed here.
            view_ = nullptr;
            if (destroyed_) creative_.reset();
            if (this->OnAdFullScreenContentClosed) this->OnAdFullScreenContentClosed();
        };
        view_ = LocalFullScreenView::Open(creative_->picture, rewarded, std::move(events));
        if (!view_) {
            if (this->OnAdFullScreenContentFailed)
                this->OnAdFullScreenContentFailed("the ad view cannot be made");
            return;
        }
        // view_ is already set when these run, so a Destroy from one of them leaves the creative
        // in place until the close.
        if (this->OnAdFullScreenContentOpened) this->OnAdFullScreenContentOpened();
        if (this->OnAdImpressionRecorded) this->OnAdImpressionRecorded();
        if (this->OnAdPaid) this->OnAdPaid(AdValue{LocalAdNetwork::USD_MICROS, "USD"});
    }

  private:
    std::shared_ptr<const LocalAdNetwork::Creative> creative_;
    // Not owned; set while the ad is on the screen and null otherwise, which is how Destroy tells
    // the two cases apart.
    LocalFullScreenView* view_ = nullptr;
    bool shown_ = false;
    bool destroyed_ = false;
};

class LocalInterstitial : public LocalFullScreenAd<InterstitialAd> {
  public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override { Open(false, nullptr); }
};

class LocalRewarded : public LocalFullScreenAd<RewardedAd> {
  public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show(std::function<void(double)> onReward) override { Open(true, std::move(onReward)); }
};

// A banner strip as wide as the screen, at the top or the bottom; hidden until shown.
class LocalBanner : public BannerView {
  public:
    LocalBanner(std::string unit, AdPosition position) : unit_(std::move(unit)), position_(position) {}
    // The root is held through a weak reference and would not go with this object, so it is
    // destroyed explicitly.
    ~LocalBanner() override { Destroy(); }

    void LoadAd(const AdRequest& /*request*/) override {
        std::weak_ptr<bool> alive = alive_;
        LocalAdNetwork::Instance()->LoadCreative(
            unit_, "banner",
            [this, alive](std::shared_ptr<const LocalAdNetwork::Creative> creative,
                          const std::string& error) {
                // This test must come before any use of this: the banner may have been destroyed
                // while the picture was loading.
                if (!alive.lock()) return;
                if (!creative) {
                    if (OnBannerAdLoadFailed) OnBannerAdLoadFailed(error);
                    return;
                }
                Place(*creative);
                if (OnBannerAdLoaded) OnBannerAdLoaded();
            });
    }
    // Before the first picture has been placed there is no root, so the call does nothing and is
    // not remembered.
    void Show() override {
        if (engine::GameObject* root = root_.get()) root->SetActive(true);
    }
    void Hide() override {
        if (engine::GameObject* root = root_.get()) root->SetActive(false);
    }
    // Converts the strip's height from layout units to pixels; no root, a hidden root or a missing
    // strip gives 0.
    float GetHeightInPixels() const override {
        const engine::GameObject* root = root_.get();
        const engine::GameObject* strip = root && root->activeSelf() ? root->Find("Strip") : nullptr;
        return strip ? strip->transform().rectSize().y * engine::Screen::pixelsPerUnit() : 0;
    }
    void Destroy() override {
        *alive_ = false;
        // Replacing the token drops its one strong reference, so the weak copies held by loads
        // under way expire and their answers are ignored. A later LoadAd works with the new token.
        alive_ = std::make_shared<bool>(true);
        if (engine::GameObject* root = root_.get()) engine::GameObject::Destroy(root);
        root_ = nullptr;
    }

  private:
    void Place(const LocalAdNetwork::Creative& creative) {
        engine::GameObject* root = root_.get();
        if (!root) {
            root = LocalAdViews::MakeRoot("AdBanner");
            if (!root) return;
            root_ = root;
            if (auto* strip = engine::Bind<engine::Button>(*root, "Strip", "LocalBanner"))
                strip->onClick.AddListener([click = creative.click] {
                    if (!click.empty()) engine::Application::OpenURL(click);
                });
        }
        // The state is saved and put back, so a new picture leaves a hidden banner hidden and a
        // shown one shown.
        const bool wasActive = root->activeSelf();
        root->SetActive(false);
        LocalAdViews::SetPicture(*root, "Strip", creative.picture, "banner");
        if (engine::GameObject* strip = root->Find("Strip")) {
            // As wide as the screen's short side, centred: the same strip in either orientation.
            const engine::Vector2 screen = engine::Screen::sizeUnits();
            const float width = std::min(screen.x, screen.y);
            // On a screen of 720 x 1280 units the width is 720 and the height 112, under the limit
            // of 128. On 1280 x 720 the width is again 720, but the limit of 72 sets the height.
            const float height = std::min(width / kBannerAspect, screen.y * kBannerMaxShare);
            // Anchors and pivot use the same edge value, so the zero position below lays the strip
            // flush against that edge.
            const float edge = position_ == AdPosition::Top ? 1.0f : 0.0f;
            strip->transform().SetAnchors({0.5f, edge}, {0.5f, edge});
            strip->transform().layout().pivot = {0.5f, edge};
            strip->transform().SetAnchoredPosition({0, 0});
            strip->transform().SetSizeDelta({width, height});
        }
        root->SetActive(wasActive);
    }

    std::string unit_;
    AdPosition position_;
    engine::WeakRef<engine::GameObject> root_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

int LocalAdNetwork::livePictures() {
    return livePictureCount.load();
}

// Answers inside the call. The single entry is ready under the same platform test by which
// LoadCreative accepts a load.
void LocalAdNetwork::Initialize(std::function<void(const AdapterStatusMap&)> onInitialized) {
    AdapterStatusMap statuses;
    statuses["LocalAdNetwork"] = {VantorGame::Utils::IsMobilePlatform(), "the project's local network"};
    if (onInitialized) onInitialized(statuses);
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBannerView(const std::string& adUnitId,
                                                             AdPosition position) {
    return std::make_unique<LocalBanner>(adUnitId, position);
}

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitId, const AdRequest& /*request*/,
                                      InterstitialLoadCallback onLoaded) {
    LoadCreative(adUnitId, "interstitial",
                 [onLoaded](std::shared_ptr<const Creative> creative, const std::string& error) {
                     if (creative)
                         onLoaded(std::make_shared<LocalInterstitial>(std::move(creative)), {});
                     else
                         onLoaded(nullptr, error);
                 });
}

void LocalAdNetwork::LoadRewarded(const std::string& adUnitId, const AdRequest& /*request*/,
                                  RewardedLoadCallback onLoaded) {
    LoadCreative(adUnitId, "rewarded",
                 [onLoaded](std::shared_ptr<const Creative> creative, const std::string& error) {
                     if (creative)
                         onLoaded(std::make_shared<LocalRewarded>(std::move(creative)), {});
                     else
                         onLoaded(nullptr, error);
                 });
}

void LocalAdNetwork::LoadCreative(const std::string& adUnitId, const std::string& format,
                                  CreativeCallback done) {
    // Here done runs before the call returns, so a caller must have its notifications in place
    // before it asks for a load.
    if (!VantorGame::Utils::IsMobilePlatform()) {
        done(nullptr, "no ad network on this platform");
        return;
    }
    StartCoroutine(Load(adUnitId, format, std::move(done)));
}

engine::Routine LocalAdNetwork::FetchUnits() {
    // Set before the first wait, so loads that arrive during the fetch wait for it instead of
    // starting another.
    listState_ = ListState::Fetching;
    auto result = std::make_shared<FetchResult>();
    co_await Fetch(true, kUnitsPath, result);
    std::string error = "the unit list cannot be fetched";
    std::optional<std::map<std::string, LocalUnit>> units;
    if (result->ok) units = ParseLocalUnits(AssetDownloader::DataAsText(result->body), error);
    if (units) {
        units_ = std::move(*units);
        listState_ = ListState::Ready;
    } else {
        // The next load asks again: the server may answer later.
        VantorUtils::Log("LocalAdNetwork: " + error);
        // The reason is stored before the state changes, because the loads waiting for that change
        // pass it on to their callers.
        listError_ = error;
        listState_ = ListState::Absent;
    }
}

// The arguments are taken by value because the coroutine runs on after the call that started it.
// Each way out calls done once, with a creative or with an error text.
engine::Routine LocalAdNetwork::Load(std::string adUnitId, std::string format, CreativeCallback done) {
    if (listState_ == ListState::Absent) StartCoroutine(FetchUnits());
    auto listSettled = [this] { return listState_ != ListState::Fetching; };
    co_await engine::Wait::Until(listSettled);
    // The wait ends with either Ready or Absent. After Absent every load that waited fails, and
    // the next new one starts another fetch.
    if (listState_ != ListState::Ready) {
        done(nullptr, listError_);
        co_return;
    }
    const auto unit = units_.find(adUnitId);
    // A unit of another format counts as missing, so a banner unit asked for as an interstitial is
    // refused.
    if (unit == units_.end() || unit->second.format != format) {
        done(nullptr, "no " + format + " unit " + adUnitId);
        co_return;
    }
    const LocalUnit& found = unit->second;
    // With three creatives, counter values 0, 1, 2, 3 pick creatives 0, 1, 2, 0. The counter moves
    // on before the fetch, so a picture that fails is not the first choice of the next load when
    // the unit has others. The remainder needs at least one creative.
    const LocalCreative& creative = found.creatives[size_t(rotation_[adUnitId]++) % found.creatives.size()];
    // The orientation is read once, before the wait, so turning the screen during the fetch does
    // not change the picture.
    const std::string file = creative.FileFor(LandscapeScreen());
    const std::string click = found.click;
    auto fetched = std::make_shared<FetchResult>();
    // The body of this fetch is used below as the path of a file, whereas FetchUnits turns its
    // body into text.
    co_await Fetch(false, kCreativesPath + file, fetched);
    if (!fetched->ok) {
        done(nullptr, "the picture " + file + " cannot be fetched");
        co_return;
    }
    // The longer side is the same in both orientations: 720 x 1280 and 1280 x 720 both give 1280.
    // The lower bound of 1 covers a screen that reports no size.
    const int maxSide = std::max(engine::Screen::width(), engine::Screen::height());
    std::shared_ptr<engine::PixelImageLoad> decode = engine::PixelImageLoad::Start(
        fetched->body, engine::PixelImageLoad::kMaxFileBytes, std::max(1, maxSide));
    auto decoded = [decode] { return decode->isDone(); };
    co_await engine::Wait::Until(decoded);
    if (!decode->image()) {
        // A cached file that is no picture would fail every later load: it goes.
        std::error_code ignored;
        // This overload reports a failure through the error code instead of throwing, so done is
        // still called when the file cannot be removed.
        std::filesystem::remove(fetched->body, ignored);
        done(nullptr, "the picture " + file + " is not usable: " + decode->error());
        co_return;
    }
    done(Hold(Creative{*decode->image(), click, "LocalAdNetwork " + format + " " + file}), {});
}

}  // namespace VantorSDK::network
