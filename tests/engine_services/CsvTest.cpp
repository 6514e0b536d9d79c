/*
 * Checks the CSV parser on whole texts held in tables: well-formed ones against the rows they must
 * give, broken ones against the exact error message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Csv.h"

using engine::CsvRow;

namespace {

struct CsvCase {
    const char* name;
    std::string text;
    std::vector<CsvRow> rows;
};

TEST(CsvTest, ParsesRfc4180Records) {
    // A line with only a pair of quotes is a row with one empty field, while an empty text has no
    // rows at all. A final line break adds no row.
    const std::vector<CsvCase> cases = {
        {"plain with LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"CRLF without a final break", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"quoted comma and quotes", "\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}},
        {"line break inside quotes", "k,\"one\r\ntwo\"\nn,m", {{"k", "one\r\ntwo"}, {"n", "m"}}},
        {"empty fields", ",,\n\"\"", {{"", "", ""}, {""}}},
        {"byte order mark", "\xEF\xBB\xBFKEY,English\n", {{"KEY", "English"}}},
        {"unicode untouched", "k,繁體 中文\n", {{"k", "繁體 中文"}}},
        {"empty text", "", {}},
    };
    for (const CsvCase& c : cases) {
        std::vector<CsvRow> rows;
        std::string error;
        EXPECT_TRUE(engine::ParseCsv(c.text, rows, error)) << c.name << ": " << error;
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(CsvTest, RejectsBrokenQuotesWithTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a,b\nc,\"open\nstill open", "unterminated quote opened on line 2"},
        {"a\n\"closed\"x,b", "text after a closing quote on line 2"},
    };
    for (const auto& [text, message] : cases) {
        std::vector<CsvRow> rows;
        std::string error;
        EXPECT_FALSE(engine::ParseCsv(text, rows, error)) << text;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
