// CSV text: rows that read are written in quoted form and read back as the same rows.
#include "FuzzInput.h"
#include "engine/Csv.h"

namespace {

// Quotes each field and doubles the quotes inside it, so that a comma, quote or line break in a
// field stays data. A row of the fields a"b and c is written as "a""b","c" and a line end.
std::string Quoted(const std::vector<engine::CsvRow>& rows) {
    std::string text;
    for (const engine::CsvRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            text += '"';
            for (char c : row[i]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<engine::CsvRow> rows;
    std::string error;
    if (!engine::ParseCsv(fuzz::Text(data, size), rows, error)) {
        fuzz::Expect(!error.empty(), "a refused text to come with its reason");
        return 0;
    }
    // Checked before the rows are written: a row without fields would come out as a bare line end,
    // with nothing quoted to read back.
    for (const engine::CsvRow& row : rows) fuzz::Expect(!row.empty(), "every row to hold a field");
    std::vector<engine::CsvRow> again;
    fuzz::Expect(engine::ParseCsv(Quoted(rows), again, error) && again == rows,
                 "written rows to read back as the same rows");
    return 0;
}
