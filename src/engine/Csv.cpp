/*
 * Turns CSV text into rows in one forward pass, keeping the current field, the current row and a
 * line counter as it goes. An inner loop consumes a quoted stretch whole, and the separator after
 * it then takes the same path as one after plain text. On failure, rows still holds the records
 * completed before the error.
 */
#include "engine/Csv.h"

namespace engine {

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
    rows.clear();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    CsvRow row;
    std::string field;
    int line = 1;
    size_t i = 0;
    bool inRecord = false;
    auto endRecord = [&] {
        row.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
        inRecord = false;
    };
    while (i < text.size()) {
        inRecord = true;
        if (text[i] == '"') {
            const int openedAt = line;
            for (++i;; ++i) {
                if (i >= text.size()) {
                    error = "unterminated quote opened on line " + std::to_string(openedAt);
                    return false;
                }
                if (text[i] == '"') {
                    // Two quotes in a row stand for one: "a""b" is read as a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                field += text[i];
            }
            const bool atBoundary =
                i == text.size() || text[i] == ',' || text[i] == '\n' || text.substr(i, 2) == "\r\n";
            if (!atBoundary) {
                error = "text after a closing quote on line " + std::to_string(line);
                return false;
            }
        }
        if (i == text.size()) break;
        const char c = text[i];
        if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (c == '\n' || text.substr(i, 2) == "\r\n") {
            // An empty line also ends a record, giving a row with one empty field.
            endRecord();
            ++line;
            i += c == '\n' ? 1 : 2;
        } else {
            field += c;
            ++i;
        }
    }
    // Stores a last record that has no line break. Text ending in a line break leaves inRecord
    // false and adds no row.
    if (inRecord) endRecord();
    return true;
}

}  // namespace engine
