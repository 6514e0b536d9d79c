#pragma once
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "kit/network/AdNetwork.h"

namespace VantorSDK::network {

// This machine's consent platform. An update reads "<kit server>/consent/status.json"
// ({"region": "EEA", "regions": {"EEA": true, "other": false}}: whether the region asks for
// consent); the debug geography always does. When consent is required and not yet answered, the
// form ("Prefabs/Ads/ConsentForm") asks for it. The answer is kept in the preference store under
// the IAB keys ("IABTCF_PurposeConsents": ten "1"s or "0"s, "IABTCF_gdprApplies"), as a phone
// keeps them in its default shared preferences; ads may be requested when consent is not required
// or was given. Reset forgets the answer.
class LocalConsent : public ConsentPlatform {
  public:
    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
    static constexpr const char* kStatusPath = "/consent/status.json";

    void Update(const RequestParameters& parameters, ConsentCallback onUpdated) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
    void Reset() override;

    // Whether the status text says the region asks for consent; nullopt when it is not such a text.
    static std::optional<bool> ParseRequired(const std::string& text);
    // Stores the player's answer.
    static void Answer(bool consent);

  private:
    static bool Required();
    static bool Answered();
};

}  // namespace VantorSDK::network
