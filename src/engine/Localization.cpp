/*
 * Reads the table once per engine, on the first call that needs it, and answers lookups from
 * memory. The public calls all reach it through Table(), so no explicit Load is needed first.
 * SetLanguage only moves the column index that Get and language() use; the texts of all languages
 * stay loaded.
 */
#include "engine/Localization.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Csv.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Excerpt.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// One engine's localization table: texts[key][language index].
struct LocalizationTable : EngineService {
    bool loaded = false;
    std::vector<std::string> languages;
    // Each list has exactly one text per language, so current is a valid index into every one of
    // them.
    std::unordered_map<std::string, std::vector<std::string>> texts;
    size_t current = 0;
    // language() returns a reference, so the empty answer needs an object that outlives the call.
    const std::string noLanguage;

    void Read() {
        std::string text;
        if (!Resources::LoadText("Localization", text)) return;
        std::vector<CsvRow> rows;
        std::string error;
        if (!ParseCsv(text, rows, error)) {
            Debug::LogError("Localization: malformed table (" + error + ")");
            return;
        }
        if (rows.empty() || rows[0].size() < 2 || rows[0][0] != "KEY") {
            Debug::LogError("Localization: the table lacks its header \"KEY,<language>,...\"");
            return;
        }
        languages.assign(rows[0].begin() + 1, rows[0].end());
        for (size_t r = 1; r < rows.size(); ++r) {
            CsvRow& row = rows[r];
            if (row[0].empty()) continue;
            // Pads short rows with empty texts and cuts long ones: with two languages each row
            // gets three cells, the key and two texts.
            row.resize(languages.size() + 1);
            if (!texts
                     .try_emplace(row[0], std::make_move_iterator(row.begin() + 1),
                                  std::make_move_iterator(row.end()))
                     .second)
                Debug::LogWarning("Localization: key '" + Excerpt(row[0]) +
                                  "' appears twice; the first is kept");
        }
    }
};

LocalizationTable& Table() {
    auto& table = Engine::Get().Service<LocalizationTable>();
    if (!table.loaded) {
        // Set before reading, so a missing or malformed table is tried and logged once instead of
        // at every lookup.
        table.loaded = true;
        table.Read();
    }
    return table;
}

}  // namespace

bool Localization::Load() {
    return !Table().languages.empty();
}

std::string Localization::Get(const std::string& key) {
    const LocalizationTable& table = Table();
    auto it = table.texts.find(key);
    if (it == table.texts.end()) return {};
    const std::string& text = it->second[table.current];
    // An untranslated text falls back to the first language column, which may itself be empty.
    return text.empty() ? it->second.front() : text;
}

bool Localization::Exists(const std::string& key) {
    return Table().texts.contains(key);
}

const std::vector<std::string>& Localization::knownLanguages() {
    return Table().languages;
}

const std::string& Localization::language() {
    const LocalizationTable& table = Table();
    return table.languages.empty() ? table.noLanguage : table.languages[table.current];
}

bool Localization::SetLanguage(const std::string& language) {
    LocalizationTable& table = Table();
    auto it = std::find(table.languages.begin(), table.languages.end(), language);
    if (it == table.languages.end()) return false;
    table.current = size_t(it - table.languages.begin());
    return true;
}

}  // namespace engine
