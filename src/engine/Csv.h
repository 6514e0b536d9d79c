#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRow = std::vector<std::string>;

// Parses RFC 4180 text: fields split by commas, records by CRLF or LF, quoted fields may hold
// commas, line breaks and doubled quotes. A leading UTF-8 byte order mark is skipped, a final
// line break does not start a record. False, with the reason in error, for an unterminated
// quote or text after a closing quote.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

}  // namespace engine
