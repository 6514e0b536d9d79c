/*
 * Cuts CSV text into lines and fields, and holds the helpers that the header's templates call. In
 * a table read, ReadLine supplies each line, ParseHeader turns the first into names with column
 * indices, and EnumerateCsvLine splits the later ones so that those indices can pick their fields.
 * Line breaks are found before quotes are looked at, so a quoted field cannot span two lines.
 */
#include "kit/CsvParser.h"

// Must be defined before pcre2.h is included: it makes the unsuffixed pcre2_ names stand for the
// 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace VantorSDK {

namespace {

// The field expression: an empty field before a separator, a quoted field, or a plain one, each
// with its comma; only the named group x captures.
constexpr const char kFieldPattern[] = R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re";

// Owns the compiled pattern. Copying is deleted because two owners would free the same code.
class FieldExpression {
  public:
    FieldExpression() {
        int error = 0;
        PCRE2_SIZE at = 0;
        // DUPNAMES lets three groups share the name x. NO_AUTO_CAPTURE keeps plain parentheses
        // from capturing, so groups 1 to 3 are exactly the three alternatives.
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kFieldPattern), PCRE2_ZERO_TERMINATED,
                              PCRE2_DUPNAMES | PCRE2_NO_AUTO_CAPTURE, &error, &at, nullptr);
        if (!code_) return;
        pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &groups_);
        // The result can be ignored: without JIT code, pcre2_match uses the interpreter.
        pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);
    }
    ~FieldExpression() { pcre2_code_free(code_); }
    FieldExpression(const FieldExpression&) = delete;
    FieldExpression& operator=(const FieldExpression&) = delete;

    // Each search starts where the last match ended. "a,,b" matches "a,", then "," with an empty
    // x, then "b"; the search at the end of the line finds nothing and ends the loop. "a,"
    // therefore gives one field. If the pattern did not compile, the list is empty.
    std::vector<std::string> Split(const std::string& line) const {
        std::vector<std::string> fields;
        if (!code_) return fields;
        std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
            pcre2_match_data_create_from_pattern(code_, nullptr), &pcre2_match_data_free);
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(line.data());
        size_t offset = 0;
        while (offset <= line.size()) {
            int found = pcre2_match(code_, subject, line.size(), offset, 0, match.get(), nullptr);
            // A field too long for the compiled matcher's stack is matched by the interpreter.
            if (found == PCRE2_ERROR_JIT_STACKLIMIT)
                found = pcre2_match(code_, subject, line.size(), offset, PCRE2_NO_JIT, match.get(), nullptr);
            if (found == PCRE2_ERROR_NOMATCH) break;
            if (found < 0) {
                engine::Debug::LogWarning("CsvUtil: the rest of line '" + engine::Excerpt(line) +
                                          "' cannot be split (PCRE2 error " + std::to_string(found) + ")");
                // The fields already cut are kept and returned.
                break;
            }
            const PCRE2_SIZE* span = pcre2_get_ovector_pointer(match.get());
            std::string field;
            // Only the alternative that matched has its group set. An empty field is set with
            // equal ends, which differs from PCRE2_UNSET. The group leaves out the quotes and
            // comma that the whole match in span[0] and span[1] includes.
            for (uint32_t group = 1; group <= groups_; ++group)
                if (span[2 * group] != PCRE2_UNSET) {
                    field = line.substr(span[2 * group], span[2 * group + 1] - span[2 * group]);
                    break;
                }
            fields.push_back(std::move(field));
            // After an empty match the scan goes on one character further.
            offset = span[1] == span[0] ? span[1] + 1 : span[1];
        }
        return fields;
    }

  private:
    pcre2_code* code_ = nullptr;
    uint32_t groups_ = 0;
};

bool IsSpace(char c) {
    // The cast is needed because std::isspace is undefined for negative values, which bytes above
    // 127 have where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// The result is a view into the caller's characters and must not outlive them.
std::string_view csv_detail::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool csv_detail::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<bool> csv_detail::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::string csv_detail::FormatReal(double value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale; 32 bytes hold the longest.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::vector<std::string> CsvParser::EnumerateCsvLine(const std::string& line) {
    // Compiled on the first call and shared by later ones; Split makes its own match data each
    // time.
    static const FieldExpression expression;
    return expression.Split(line);
}

std::string CsvParser::RemoveSpaces(const std::string& strValue) {
    std::string out;
    for (char c : strValue)
        if (!IsSpace(c)) out += c;
    return out;
}

CsvHeader CsvParser::ParseHeader(const std::string& header) {
    CsvHeader fieldDefs;
    const std::vector<std::string> names = EnumerateCsvLine(header);
    for (size_t index = 0; index < names.size(); ++index) {
        const std::string_view trimmed = csv_detail::Trim(names[index]);
        // A skipped column still uses up its index, so the others stay aligned with the data
        // lines: "id,#note,price" gives id 0 and price 2.
        if (trimmed.starts_with('#')) continue;
        const std::string name = RemoveSpaces(std::string(trimmed));
        auto known = std::find_if(fieldDefs.begin(), fieldDefs.end(),
                                  [&](const auto& def) { return def.first == name; });
        if (known != fieldDefs.end())
            known->second = int(index);
        else
            fieldDefs.emplace_back(name, int(index));
    }
    return fieldDefs;
}

// An empty line returns true; only the end of the text with nothing collected returns false.
// "x\r\n\ny" yields "x", "", "y", then false.
bool CsvParser::ReadLine(std::istream& rdr, std::string& line) {
    line.clear();
    std::streambuf* in = rdr.rdbuf();
    if (!in) return false;
    using Traits = std::char_traits<char>;
    for (Traits::int_type c = in->sbumpc();; c = in->sbumpc()) {
        if (Traits::eq_int_type(c, Traits::eof())) {
            rdr.setstate(std::ios::eofbit);
            return !line.empty();
        }
        const char ch = Traits::to_char_type(c);
        if (ch == '\n') return true;
        if (ch == '\r') {
            // sgetc looks without consuming, so after a lone CR the next character stays for the
            // following line.
            if (Traits::eq_int_type(in->sgetc(), Traits::to_int_type('\n'))) in->sbumpc();
            return true;
        }
        line += ch;
    }
}

std::string CsvParser::Quote(const std::string& value) {
    for (char c : quotedChars)
        if (value.find(c) != std::string::npos) return "\"" + value + "\"";
    return value;
}

void CsvParser::LogUnopened(const std::string& fileName) {
    engine::Debug::LogError("CsvUtil: cannot open " + fileName);
}

bool CsvParser::Written(std::ostream& file, const std::string& fileName) {
    // Flushing first brings out write errors still hidden by buffering. A file that never opened
    // is already in a failed state, so it is reported here too.
    file.flush();
    if (file) return true;
    engine::Debug::LogError("CsvUtil: cannot write " + fileName);
    return false;
}

}  // namespace VantorSDK
