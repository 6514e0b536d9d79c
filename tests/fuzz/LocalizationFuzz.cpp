// The localization table "Localization": loaded, then every key of its rows looked up in every
// language it names.
#include "FuzzInput.h"
#include "ScratchEngine.h"
#include "engine/Csv.h"
#include "engine/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    fuzz::ScratchEngine::WriteAsset("Resources/Localization.csv", text);
    fuzz::ScratchEngine scratch;
    engine::Localization::Load();
    std::vector<engine::CsvRow> rows;
    std::string error;
    engine::ParseCsv(text, rows, error);
    const std::vector<std::string> languages = engine::Localization::knownLanguages();
    for (const std::string& language : languages) {
        fuzz::Expect(engine::Localization::SetLanguage(language), "a known language to be chosen");
        for (const engine::CsvRow& row : rows)
            if (engine::Localization::Exists(row[0])) engine::Localization::Get(row[0]);
    }
    return 0;
}
