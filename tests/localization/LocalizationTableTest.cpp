// Checks the packaged localization table: its shape, its keys and that every translation keeps the
// placeholders and colour tags of the English text.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Csv.h"

namespace {

using Row = engine::CsvRow;

// Collects the whole text of each match from left to right. The results are copies, so callers may
// pass a temporary regex and still use the vector once it is gone; the iterator itself needs both
// arguments alive, and they are until the return.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        found.push_back(it->str());
    }
    return found;
}

// A multiset ignores order but keeps repeats, since a translation may move a placeholder but not
// drop or double one. "{0} {1} {0}" equals "{1} {0} {0}" but not "{0} {1}".
std::multiset<std::string> Placeholders(const std::string& text) {
    const auto found = Matches(text, std::regex(R"(\{\d+\})"));
    return {found.begin(), found.end()};
}

// The opening colour tags, or nothing when a tag is left open, nested or closed without opening.
std::optional<std::multiset<std::string>> ColourTags(const std::string& text) {
    std::multiset<std::string> opening;
    bool open = false;
    for (const auto& tag : Matches(text, std::regex(R"(\[[0-9a-fA-F]{6}\]|\[-\])"))) {
        // An opening tag is legal only while none is open, and "[-]" only while one is.
        // "[ff0000]a[-]" yields {"[ff0000]"}; "[ff0000][00ff00]" fails at the second tag and a
        // leading "[-]" fails at once.
        if ((tag == "[-]") != open) return std::nullopt;
        if (!open) opening.insert(tag);
        open = !open;
    }
    if (open) return std::nullopt;
    return opening;
}

class LocalizationTable : public ::testing::Test {
  protected:
    // Runs once before the tests of this suite, which then only read the shared text and rows.
    // Binary mode keeps the bytes as stored, so the byte order mark test sees the real start of
    // the file.
    static void SetUpTestSuite() {
        std::ifstream file(LOCALIZATION_TABLE, std::ios::binary);
        ASSERT_TRUE(file) << "cannot open " << LOCALIZATION_TABLE;
        std::ostringstream contents;
        contents << file.rdbuf();
        text_ = contents.str();
        std::string error;
        ASSERT_TRUE(engine::ParseCsv(text_, rows_, error)) << error;
        // The header and at least one entry must exist: Header() and Entries() index into rows_
        // without a check, and loops over no entries would pass unnoticed.
        ASSERT_GT(rows_.size(), 1u);
    }

    static const Row& Header() { return rows_.front(); }
    static std::vector<Row> Entries() { return {rows_.begin() + 1, rows_.end()}; }

    static inline std::string text_;
    static inline std::vector<Row> rows_;
};

TEST_F(LocalizationTable, IsUtf8WithoutByteOrderMark) {
    // rfind with position 0 can match only at the very start, so it returns 0 for a leading mark
    // and npos otherwise.
    EXPECT_NE(text_.rfind("\xEF\xBB\xBF", 0), 0u);
}

TEST_F(LocalizationTable, HeaderNamesTheLanguagesInOrder) {
    const Row expected{"KEY",
                       "English",
                       "ChineseTraditional",
                       "ChineseSimplified",
                       "Spanish",
                       "French",
                       "German",
                       "Portuguese",
                       "Russian",
                       "Japanese",
                       "Korean",
                       "Italian",
                       "Turkish"};
    EXPECT_EQ(Header(), expected);
}

TEST_F(LocalizationTable, EveryRowHasTextInEveryLanguage) {
    for (const auto& row : Entries()) {
        // Stops at a row of the wrong length, before the loop pairs its cells with header cells by
        // index.
        ASSERT_EQ(row.size(), Header().size()) << "row " << row.front();
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_FALSE(row[i].empty()) << row.front() << " has no " << Header()[i] << " text";
        }
    }
}

TEST_F(LocalizationTable, KeysAreUniqueAndLowerCase) {
    std::set<std::string> keys;
    for (const auto& row : Entries()) {
        const auto& key = row.front();
        EXPECT_FALSE(key.empty());
        EXPECT_TRUE(std::none_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << key;
        EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
    }
}

TEST_F(LocalizationTable, LanguageRowHoldsEachLanguagesOwnName) {
    // Entries() returns a new copy on each call, so one copy is kept for both ends of the search
    // and for the row found.
    const auto entries = Entries();
    const auto row =
        std::find_if(entries.begin(), entries.end(), [](const Row& r) { return r[0] == "language"; });
    ASSERT_NE(row, entries.end());
    const Row expected{"language",  "English", "繁體中文", "简体中文", "Español",  "Français", "Deutsch",
                       "Português", "Русский", "日本語",   "한국어",   "Italiano", "Türkçe"};
    EXPECT_EQ(*row, expected);
}

TEST_F(LocalizationTable, TranslationsKeepTheEnglishPlaceholdersAndColourTags) {
    for (const auto& row : Entries()) {
        const auto& english = row.at(1);
        const auto englishTags = ColourTags(english);
        // Checked separately because two empty optionals compare equal: if the English and a
        // translation were both unbalanced, the comparison below would pass.
        EXPECT_TRUE(englishTags) << row.front() << " has unbalanced colour tags";
        for (size_t i = 2; i < row.size(); ++i) {
            EXPECT_EQ(Placeholders(row[i]), Placeholders(english)) << row.front() << " in " << Header()[i];
            EXPECT_EQ(ColourTags(row[i]), englishTags) << row.front() << " in " << Header()[i];
        }
    }
}

}  // namespace
