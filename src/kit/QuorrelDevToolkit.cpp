/*
 * Shows two stored ad settings in labels and writes them back on commit. Awake binds the children
 * and hooks up the buttons; CommitData checks the texts, flushes the store and hides the panel,
 * while ClearCache wipes the store and ends the application.
 */
#include "kit/QuorrelDevToolkit.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "kit/AdInit.h"

namespace Quorrel {

namespace {
// The whole text as an integer, or nothing.
std::optional<int> WholeInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing must consume the whole text: "12a" stops at the a and gives nothing, as do an empty
    // text, a leading space or a value too large for int.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
}  // namespace

void DevToolkit::Awake() {
    engine::GameObject& root = gameObject();
    btnCommit = engine::Bind<engine::Button>(root, "Commit", "Quorrel::DevToolkit");
    btnClear = engine::Bind<engine::Button>(root, "Clear", "Quorrel::DevToolkit");
    inputForTest = engine::Bind<engine::Label>(root, "ForTest", "Quorrel::DevToolkit");
    inputHash = engine::Bind<engine::Label>(root, "Hash", "Quorrel::DevToolkit");
    if (btnCommit) btnCommit->onClick.AddListener([this] { CommitData(); });
    if (btnClear) btnClear->onClick.AddListener([this] { ClearCache(); });
    if (inputForTest) inputForTest->SetText(std::to_string(engine::PlayerPrefs::GetInt(AdInit::kTestAdKey)));
    if (inputHash) inputHash->SetText(engine::PlayerPrefs::GetString(AdInit::kTestDeviceHashKey));
}

void DevToolkit::CommitData() {
    // An empty or non-integer text leaves the stored switch alone; otherwise "0" stores 0, and "5"
    // or "-1" stores 1.
    if (inputForTest && !inputForTest->text().empty())
        if (const std::optional<int> forTest = WholeInteger(inputForTest->text()))
            engine::PlayerPrefs::SetInt(AdInit::kTestAdKey, *forTest != 0 ? 1 : 0);
    // An empty field keeps the stored hash rather than erasing it.
    if (inputHash && !inputHash->text().empty())
        engine::PlayerPrefs::SetString(AdInit::kTestDeviceHashKey, inputHash->text());
    engine::PlayerPrefs::Save();
    gameObject().SetActive(false);
}

void DevToolkit::ClearCache() {
    engine::PlayerPrefs::DeleteAll();
    // Flushed before quitting, so that the next run starts from the emptied store.
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
}

}  // namespace Quorrel
