/*
 * Runs a test panel whose toggles and text field edit stored player preferences. Awake finds the
 * widgets, connects the buttons and shows the stored values; CommitData writes them back and hides
 * the panel. Any widget may be missing, so each pointer is checked before use.
 */
#include "kit/DevToolkit.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "kit/AdInit.h"
#include "kit/AdLogicManager.h"

void DevToolkit::Awake() {
    engine::GameObject& root = gameObject();
    btnCommit = engine::Bind<engine::Button>(root, "Commit", "DevToolkit");
    btnClear = engine::Bind<engine::Button>(root, "Clear", "DevToolkit");
    tgForTest = engine::Bind<engine::Toggle>(root, "ForTest", "DevToolkit");
    tgAdmobBidding = engine::Bind<engine::Toggle>(root, "AdmobBidding", "DevToolkit");
    inputHash = engine::Bind<engine::Label>(root, "Hash", "DevToolkit");
    if (btnCommit) btnCommit->onClick.AddListener([this] { CommitData(); });
    if (btnClear) btnClear->onClick.AddListener([this] { ClearCache(); });
    if (tgForTest) tgForTest->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(AdInit::kTestAdKey) == 1);
    if (tgAdmobBidding)
        tgAdmobBidding->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(AdInit::kTestAdmobBiddingKey) == 1);
    if (inputHash) inputHash->SetText(engine::PlayerPrefs::GetString(AdInit::kTestDeviceHashKey));
}

void DevToolkit::CommitData() {
    // A missing toggle is stored as 0, the same as one that is off.
    engine::PlayerPrefs::SetInt(AdInit::kTestAdKey, tgForTest && tgForTest->isOn() ? 1 : 0);
    engine::PlayerPrefs::SetInt(AdInit::kTestAdmobBiddingKey,
                                tgAdmobBidding && tgAdmobBidding->isOn() ? 1 : 0);
    // Empty text leaves the stored hash as it was, so clearing the field does not erase it.
    if (inputHash && !inputHash->text().empty())
        engine::PlayerPrefs::SetString(AdInit::kTestDeviceHashKey, inputHash->text());
    engine::PlayerPrefs::Save();
    gameObject().SetActive(false);
}

void DevToolkit::ClearCache() {
    // Without a manager the reset is skipped, but the application still quits.
    if (VantorSDK::AdLogicManager* manager = VantorSDK::AdLogicManager::Instance()) manager->ResetCMP();
    engine::Application::Quit();
}
