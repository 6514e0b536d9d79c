#pragma once
#include <string>

#include "services/TeskGameObject.h"

// How a self-localizing label cases its text.
enum class LetterType { EVERY_WORD = 0, CUSTOM = 1, LOWER = 2, UPPER = 3, FIRST_LETTER = 4 };

// Sets the label next to it to the localized text of `key`, cased by `cap`, when it starts and
// whenever the language changes. Template properties: "key", "cap" (a LetterType name).
class LocalizedText : public TeskGameObject {
  public:
    std::string key;
    LetterType cap = LetterType::EVERY_WORD;

    void Configure(const engine::TemplateProperties& properties) override;
    void Awake() override;
    void Start() override;
    void Refresh();
};
