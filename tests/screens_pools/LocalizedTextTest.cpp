/*
 * Checks how translated text gets its letter case and how it follows a change of language. Labels
 * with a LocalizedText are built for each letter type and read in English, then in Russian after
 * the change is broadcast. The case helper is tested alone on several scripts, and the last test
 * looks up the languages' own names.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Messenger.h"
#include "engine/ui/Label.h"
#include "screens/LocalizedText.h"
#include "screens/TextCase.h"
#include "screens/UIConstantString.h"
#include "services/MessageDefine.h"

namespace {

// CUSTOM keeps the translation's own capitals, which is why it differs from EVERY_WORD in Russian
// only. FIRST_LETTER also lowers the rest, turning Quit Game into Quit game.
TEST(LocalizedTextTest, FollowsLanguageChangesInEveryLetterType) {
    struct Case {
        LetterType cap;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {LetterType::EVERY_WORD, "Quit Game", "Выйти Из Игры"},
        {LetterType::CUSTOM, "Quit Game", "Выйти из игры"},
        {LetterType::LOWER, "quit game", "выйти из игры"},
        {LetterType::UPPER, "QUIT GAME", "ВЫЙТИ ИЗ ИГРЫ"},
        {LetterType::FIRST_LETTER, "Quit game", "Выйти из игры"},
    };
    testing_support::GameHarness h;
    std::vector<engine::Label*> labels;
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::Create("Text");
        // Kept inactive until key and letter type are set, so the component does not start with
        // either missing.
        object->SetActive(false);
        labels.push_back(object->AddComponent<engine::Label>());
        auto* text = object->AddComponent<LocalizedText>();
        text->key = "QUIT GAME";
        text->cap = c.cap;
        object->SetActive(true);
    }
    h.Step();
    ASSERT_TRUE(engine::Localization::SetLanguage("English"));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(labels[i]->text(), cases[i].english) << i;

    ASSERT_TRUE(engine::Localization::SetLanguage("Russian"));
    // No frame runs between the message and the checks, so the labels must be rewritten during the
    // broadcast itself.
    engine::Messenger::Broadcast(MessageDefine::LANGUAGE_CHANGED);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(labels[i]->text(), cases[i].russian) << i;
}

TEST(LocalizedTextTest, CaseHelperCoversLatinGreekCyrillicAndLeavesTheRest) {
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
        const char* title;
    };
    // Title case raises the first letter of a word and leaves the others, so STOP-me becomes
    // STOP-Me; a hyphen starts a new word, an apostrophe does not. ß has no single capital here
    // and stays, and final ς becomes Σ. The stray byte is kept and separates words. Its literals
    // are split because b would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"don't STOP-me", "don't stop-me", "DON'T STOP-ME", "Don't STOP-Me"},
        {"Übergröße ÿ", "übergröße ÿ", "ÜBERGRÖßE Ÿ", "Übergröße Ÿ"},
        {"Ωμέγα ς", "ωμέγα ς", "ΩΜΈΓΑ Σ", "Ωμέγα Σ"},
        {"ёлка ЁЛКА", "ёлка ёлка", "ЁЛКА ЁЛКА", "Ёлка ЁЛКА"},
        {"ゲームを終了 한국어", "ゲームを終了 한국어", "ゲームを終了 한국어", "ゲームを終了 한국어"},
        {"a\xff"
         "b",
         "a\xff"
         "b",
         "A\xff"
         "B",
         "A\xff"
         "B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCase::ToLower(c.text), c.lower) << c.text;
        EXPECT_EQ(TextCase::ToUpper(c.text), c.upper) << c.text;
        EXPECT_EQ(TextCase::ToTitleCase(c.text), c.title) << c.text;
    }
}

TEST(LocalizedTextTest, CountryLanguageNamesComeFromTheLanguageRow) {
    testing_support::GameHarness h;
    EXPECT_EQ(UIConstantString::GetCountyLanguage("Russian"), "Русский");
    EXPECT_EQ(UIConstantString::GetCountyLanguage("English"), "English");
    // An unknown language gives back the name it was asked for. Looking up names must also leave
    // the current language alone.
    EXPECT_EQ(UIConstantString::GetCountyLanguage("Klingon"), "Klingon");
    EXPECT_EQ(engine::Localization::language(), "English");
}

}  // namespace
