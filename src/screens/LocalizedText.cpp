/*
 * Turns a key into the text of the label on the same object. Awake only subscribes to the language
 * change, Start fills the label for the first time, and both paths end in Refresh, which looks the
 * key up, cases the text and formats its colours.
 */
#include "screens/LocalizedText.h"

#include <array>

#include "engine/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProperties.h"
#include "screens/TextCase.h"
#include "services/MessageDefine.h"
#include "services/Utils.h"

namespace {

// In the order of the LetterType values, since EnumProperty is given the names without numbers.
constexpr std::array<const char*, 5> kLetterTypeNames{"EVERY_WORD", "CUSTOM", "LOWER", "UPPER",
                                                      "FIRST_LETTER"};

std::string ApplyCase(const std::string& text, LetterType cap) {
    switch (cap) {
        case LetterType::EVERY_WORD:
            // Lower-cased first, so capitals inside a word do not survive.
            return TextCase::ToTitleCase(TextCase::ToLower(text));
        case LetterType::CUSTOM:
            return text;
        case LetterType::LOWER:
            return TextCase::ToLower(text);
        case LetterType::UPPER:
            return TextCase::ToUpper(text);
        case LetterType::FIRST_LETTER:
            return TextCase::CapitalizeFirst(TextCase::ToLower(text));
    }
    // Reached only by a value outside the enum, which leaves the text as it is.
    return text;
}

}  // namespace

void LocalizedText::Configure(const engine::TemplateProperties& properties) {
    // The current value is passed as the default, so a template may leave either property out.
    key = properties.GetString("key", key);
    cap = engine::EnumProperty(properties, "cap", kLetterTypeNames, cap);
}

void LocalizedText::Awake() {
    AddListener(MessageDefine::LANGUAGE_CHANGED, [this] { Refresh(); });
}

void LocalizedText::Start() {
    Refresh();
}

void LocalizedText::Refresh() {
    auto* label = GetComponent<engine::Label>();
    if (!label) return;
    // The table's entry under the lower-cased key; the key itself when the table lacks it.
    std::string text = engine::Localization::Get(TextCase::ToLower(key));
    if (text.empty()) text = key;
    // Casing comes before the colour formatting, so it cannot alter what FormatColorText produces.
    label->SetText(VantorGame::Utils::FormatColorText(ApplyCase(text, cap)));
}
