/*
 * Keeps a region flag and the player's answer as two preference keys and derives each query from
 * them, so the state does not depend on this object. Update writes the flag from the fetched
 * status, the form's buttons write the answer, and CanRequestAds combines both. The form call
 * reads the flag, so it belongs after Update has reported back. Callbacks get nullopt on success
 * and a FormError on failure.
 */
#include "kit/network/LocalConsent.h"

#include <utility>

#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/KitCover.h"
#include "kit/VantorUtils.h"
#include "kit/network/LocalAdNetwork.h"
#include "kit/network/LocalAdViews.h"
#include "kit/network/LocalFetch.h"
#include "services/Utils.h"

namespace VantorSDK::network {
namespace {

// The parameters are taken by value because the coroutine is suspended during the fetch, when a
// reference into the caller could already be dangling.
engine::Routine UpdateFrom(ConsentPlatform::RequestParameters parameters, ConsentCallback onUpdated) {
    auto result = std::make_shared<FetchResult>();
    co_await Fetch(true, LocalConsent::kStatusPath, result);
    std::optional<bool> required = result->ok ? LocalConsent::ParseRequired(result->body) : std::nullopt;
    // A failed fetch and an unreadable text both end here. The flag stored by an earlier update is
    // left as it was and keeps deciding.
    if (!required) {
        VantorUtils::Log("LocalConsent: the consent status cannot be read");
        onUpdated(FormError{1, "the consent status is unavailable"});
        co_return;
    }
    // The debug geography can only add the requirement: a status of false with the debug flag set
    // stores 1. The flag is saved before the callback, which may go straight on to the form.
    engine::PlayerPrefs::SetInt(LocalConsent::kGdprAppliesKey,
                                (*required || parameters.debugGeographyEea) ? 1 : 0);
    engine::PlayerPrefs::Save();
    onUpdated(std::nullopt);
}

}  // namespace

std::optional<bool> LocalConsent::ParseRequired(const std::string& text) {
    const nlohmann::json root = engine::ParseJson(text);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto region = root.find("region");
    const auto regions = root.find("regions");
    if (region == root.end() || !region->is_string() || regions == root.end() || !regions->is_object())
        return std::nullopt;
    // Region "EEA" with {"EEA": true} gives true. A region absent from the table gives nullopt,
    // not false, so it counts as a failed update and not as "no consent needed".
    const auto entry = regions->find(region->get<std::string>());
    if (entry == regions->end() || !entry->is_boolean()) return std::nullopt;
    return entry->get<bool>();
}

void LocalConsent::Update(const RequestParameters& parameters, ConsentCallback onUpdated) {
    // Here the callback runs before Update returns; on a mobile platform it runs from the
    // coroutine once the fetch has settled.
    if (!VantorGame::Utils::IsMobilePlatform()) {
        onUpdated(FormError{2, "no consent platform on this platform"});
        return;
    }
    LocalAdNetwork::Instance()->StartCoroutine(UpdateFrom(parameters, std::move(onUpdated)));
}

void LocalConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    if (!Required() || Answered()) {
        onDismissed(std::nullopt);
        return;
    }
    engine::GameObject* form = LocalAdViews::MakeRoot("ConsentForm");
    auto* consent = form ? engine::Bind<engine::Button>(*form, "Panel/Consent", "LocalConsent") : nullptr;
    auto* refuse = form ? engine::Bind<engine::Button>(*form, "Panel/Refuse", "LocalConsent") : nullptr;
    // Without both buttons the player could not give either answer, so the form is removed and an
    // error reported. A null form leaves both pointers null and takes the same way out.
    if (!consent || !refuse) {
        if (form) engine::GameObject::Destroy(form);
        onDismissed(FormError{3, "the consent form cannot be shown"});
        return;
    }
    form->AddComponent<KitCover>();
    // The form speaks the player's language: the same question as the kit's own consent dialog.
    for (const auto& [path, key] : {std::pair{"Panel/Title", "personalized ads"},
                                    {"Panel/Text",
                                     "may we use your data to show you ads that suit you? the game "
                                     "stays free either way."},
                                    {"Panel/Consent/Label", "agree"},
                                    {"Panel/Refuse/Label", "disagree"}})
        if (auto* label = engine::Bind<engine::Label>(*form, path, "LocalConsent"))
            label->SetText(VantorGame::Utils::GetLocalizationValue(key));
    // The form pointer and the callback are captured by value, since the click comes after this
    // function has returned. The answer is stored first, so that onDismissed can already ask
    // CanRequestAds.
    auto answer = [form, onDismissed](bool given) {
        Answer(given);
        form->SetActive(false);
        engine::GameObject::Destroy(form);
        onDismissed(std::nullopt);
    };
    consent->onClick.AddListener([answer] { answer(true); });
    refuse->onClick.AddListener([answer] { answer(false); });
}

void LocalConsent::Answer(bool consent) {
    // A refusal is stored too, not left out: Answered looks only for the key, so the form stays
    // away after either answer until Reset.
    engine::PlayerPrefs::SetString(kPurposeConsentsKey, consent ? "1111111111" : "0000000000");
    engine::PlayerPrefs::Save();
}

bool LocalConsent::CanRequestAds() const {
    if (!Required()) return true;
    const std::string purposes = engine::PlayerPrefs::GetString(kPurposeConsentsKey);
    // Only the first purpose decides. The empty test must come first, as front() needs at least
    // one character.
    return !purposes.empty() && purposes.front() == '1';
}

ConsentPlatform::PrivacyOptionsRequirementStatus LocalConsent::GetPrivacyOptionsRequirementStatus() const {
    // Required is false both for a stored 0 and for a missing key; the key test tells "not yet
    // known" from "not required".
    if (!engine::PlayerPrefs::HasKey(kGdprAppliesKey)) return PrivacyOptionsRequirementStatus::Unknown;
    return Required() ? PrivacyOptionsRequirementStatus::Required
                      : PrivacyOptionsRequirementStatus::NotRequired;
}

// With the flag gone as well, the status is Unknown again and the form is not shown until an
// update stores a new flag.
void LocalConsent::Reset() {
    engine::PlayerPrefs::DeleteKey(kPurposeConsentsKey);
    engine::PlayerPrefs::DeleteKey(kGdprAppliesKey);
    engine::PlayerPrefs::Save();
}

bool LocalConsent::Required() {
    return engine::PlayerPrefs::GetInt(kGdprAppliesKey, 0) == 1;
}

bool LocalConsent::Answered() {
    return engine::PlayerPrefs::HasKey(kPurposeConsentsKey);
}

}  // namespace VantorSDK::network
