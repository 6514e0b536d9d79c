#pragma once
// The kit's CSV object mapper: reads comma-separated text into records by matching column names
// to a record's members, letter case ignored, and writes records back as such text. Fields are
// split by one regular expression (PCRE2), one line per record: a quoted field may hold commas,
// a doubled quote inside it stays doubled, an empty field between commas is empty and a final
// comma starts no field. Members are declared with CSV_MEMBERS; text members take a value as it
// stands, integers, reals, booleans and enumerations (CsvEnumNames) convert in the invariant form.
// A value that does not convert ends the whole read (logged); a missing column is a warning, in
// strict mode only. This mapper is separate from engine::ParseCsv (RFC 4180, quotes collapsed)
// because its fields differ. CsvUtil is the same class under its second name.
#include <charconv>
#include <fstream>
#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Excerpt.h"

namespace VantorSDK {

// An enumeration's members by name, for the enumerations that records hold:
//     template <> struct CsvEnumNames<Kind> { static constexpr std::pair<const char*, Kind> names[] = {...};
//     };
template <class E>
struct CsvEnumNames;

// Text conversions of the member types, invariant: decimal integers, reals with a "." point,
// booleans "true"/"false" in any letter case, enumerations by member name.
namespace csv_detail {
std::string_view Trim(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::optional<bool> ParseBool(std::string_view text);
std::string FormatReal(double value);
}  // namespace csv_detail

template <class V>
std::optional<V> CsvParseString(const std::string& strValue) {
    if constexpr (std::is_same_v<V, std::string>) {
        return strValue;
    } else if constexpr (std::is_same_v<V, bool>) {
        return csv_detail::ParseBool(strValue);
    } else if constexpr (std::is_enum_v<V>) {
        for (const auto& [name, value] : CsvEnumNames<V>::names)
            if (strValue == name) return value;
        return std::nullopt;
    } else if constexpr (std::is_arithmetic_v<V>) {
        std::string_view text = csv_detail::Trim(strValue);
        if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
        V value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return value;
    } else {
        static_assert(std::is_same_v<V, std::string>,
                      "a CSV member is text, a number, a boolean or an enumeration");
    }
}

template <class V>
std::string CsvFormat(const V& value) {
    if constexpr (std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<V>) {
        for (const auto& [name, member] : CsvEnumNames<V>::names)
            if (member == value) return name;
        return std::to_string(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return csv_detail::FormatReal(double(value));
    } else {
        return std::to_string(value);
    }
}

// One member of a record as the mapper sees it: its name and its text conversions.
template <class T>
struct CsvMember {
    template <class V>
    CsvMember(const char* memberName, V T::*member)
        : name(memberName),
          parse([member](T& object, const std::string& text) {
              std::optional<V> value = CsvParseString<V>(text);
              if (value) object.*member = std::move(*value);
              return value.has_value();
          }),
          format([member](const T& object) { return CsvFormat(object.*member); }) {}

    std::string name;
    // False when the text does not convert to the member's type.
    std::function<bool(T&, const std::string&)> parse;
    std::function<std::string(const T&)> format;
};

#define CSV_MEMBER_ENTRY(member) ::VantorSDK::CsvMember<CsvRecordType>(#member, &CsvRecordType::member),

// Declares, inside a record type, the members the mapper reads and writes, in declaration order.
#define CSV_MEMBERS(Type, ...)                                                         \
    static const std::vector<::VantorSDK::CsvMember<Type>>& CsvMembers() {             \
        using CsvRecordType = Type;                                                    \
        static const std::vector<::VantorSDK::CsvMember<Type>> members{                \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CSV_MEMBER_ENTRY, __VA_ARGS__))}; \
        return members;                                                                \
    }

// Column names and their indices, in the order the names were first met.
using CsvHeader = std::vector<std::pair<std::string, int>>;

class CsvParser {
  public:
    // The characters that make a written value quoted.
    static constexpr char quotedChars[] = {',', ';'};

    // The fields of one line, in order (see the head of this file).
    static std::vector<std::string> EnumerateCsvLine(const std::string& line);
    // The text without any whitespace character.
    static std::string RemoveSpaces(const std::string& strValue);
    // Column names trimmed, without whitespace, names starting with "#" left out; a repeated
    // name keeps its last index.
    static CsvHeader ParseHeader(const std::string& header);
    // The next line without its break (LF, CR LF or CR); false at the end of the text.
    static bool ReadLine(std::istream& rdr, std::string& line);

    template <class T>
    static std::optional<T> ParseString(const std::string& strValue) {
        return CsvParseString<T>(strValue);
    }

    // Sets the member named fieldName (letter case ignored). True when it was set; false when the
    // record has no such member, or, with the reason in error, when the value does not convert.
    template <class T>
    static bool SetField(const std::string& fieldName, const std::string& val, T& destObject,
                         std::string& error) {
        for (const CsvMember<T>& member : T::CsvMembers()) {
            if (!csv_detail::EqualsIgnoreCase(member.name, fieldName)) continue;
            if (member.parse(destObject, val)) return true;
            error = "cannot convert '" + engine::Excerpt(val) + "' for member '" + member.name + "'";
            return false;
        }
        return false;
    }

    // Maps the line's fields to the header's columns; true when a member was set. In strict mode
    // each column the line lacks is a warning.
    template <class T>
    static bool ParseLineToObject(const std::string& line, const CsvHeader& fieldDefs, T& destObject,
                                  bool strict, std::string& error) {
        const std::vector<std::string> fields = EnumerateCsvLine(line);
        bool set = false;
        for (const auto& [name, index] : fieldDefs) {
            if (size_t(index) < fields.size()) {
                set = SetField(name, fields[size_t(index)], destObject, error) || set;
                if (!error.empty()) return false;
            } else if (strict) {
                engine::Debug::LogWarning("CsvUtil: error parsing line '" + engine::Excerpt(line) +
                                          "': not enough fields");
            }
        }
        return set;
    }

    // A table, one record per line after the header, read a number of lines at a time so that a
    // long one can be spread over several frames, into a list of the caller's kind (a deque grows
    // without moving what it holds). The text reader must outlive it.
    template <class T, class List = std::vector<T>>
    class TableReader {
      public:
        TableReader(std::istream& rdr, bool strict) : rdr_(rdr), strict_(strict) {
            std::string header;
            if (ReadLine(rdr_, header))
                fieldDefs_ = ParseHeader(header);
            else
                done_ = true;
        }
        // Reads up to maxLines more lines; false once the read has ended.
        bool Read(size_t maxLines) {
            std::string line;
            for (size_t n = 0; n < maxLines && !done_; ++n) {
                if (!ReadLine(rdr_, line)) {
                    done_ = true;
                    break;
                }
                T record{};
                if (ParseLineToObject(line, fieldDefs_, record, strict_, error_))
                    records_.push_back(std::move(record));
                if (!error_.empty()) {
                    engine::Debug::LogError("CsvUtil: the table cannot be read: " + error_);
                    done_ = true;
                }
            }
            return !done_;
        }
        // The records read, when the read succeeded.
        std::optional<List> Result() && {
            if (!error_.empty()) return std::nullopt;
            return std::move(records_);
        }

      private:
        std::istream& rdr_;
        bool strict_;
        CsvHeader fieldDefs_;
        List records_;
        std::string error_;
        bool done_ = false;
    };

    // The records of a table (header line first); records whose line set no member are left out.
    // Nothing when a value does not convert.
    template <class T>
    static std::optional<std::vector<T>> LoadObjects(std::istream& rdr, bool strict) {
        TableReader<T> reader(rdr, strict);
        while (reader.Read(size_t(-1))) {
        }
        return std::move(reader).Result();
    }
    template <class T>
    static std::optional<std::vector<T>> LoadObjects(const std::string& fileName, bool strict) {
        std::ifstream file(fileName, std::ios::binary);
        if (file) return LoadObjects<T>(file, strict);
        LogUnopened(fileName);
        return std::nullopt;
    }

    // Reads "name,value" lines ("#" lines are comments) into the record; false when a value does
    // not convert.
    template <class T>
    static bool LoadObject(std::istream& rdr, T& destObject) {
        std::string line, error;
        while (ReadLine(rdr, line)) {
            if (line.starts_with('#')) continue;
            const std::vector<std::string> fields = EnumerateCsvLine(line);
            if (fields.size() < 2) {
                engine::Debug::LogWarning("CsvUtil: ignoring line '" + engine::Excerpt(line) +
                                          "': not enough fields");
                continue;
            }
            SetField(RemoveSpaces(std::string(csv_detail::Trim(fields[0]))), fields[1], destObject, error);
            if (!error.empty()) {
                engine::Debug::LogError("CsvUtil: the record cannot be read: " + error);
                return false;
            }
        }
        return true;
    }
    template <class T>
    static bool LoadObject(const std::string& fileName, T& destObject) {
        std::ifstream file(fileName, std::ios::binary);
        if (file) return LoadObject(file, destObject);
        LogUnopened(fileName);
        return false;
    }

    // The header, then each record on a line of its own; no final line break.
    template <class T>
    static void SaveObjects(const std::vector<T>& objs, std::ostream& w) {
        w << HeaderLine<T>();
        WriteLines(objs, w);
    }
    template <class T>
    static bool SaveObjects(const std::vector<T>& objs, const std::string& fileName,
                            std::ios::openmode fileMode) {
        std::ofstream file(fileName, fileMode | std::ios::binary);
        if (file) SaveObjects(objs, file);
        return Written(file, fileName);
    }
    // Appends the records' lines, each after a line break, to the file.
    template <class T>
    static bool SaveObjectsWithoutHeader(const std::vector<T>& objs, const std::string& fileName) {
        std::ofstream file(fileName, std::ios::app | std::ios::binary);
        if (file) WriteLines(objs, file);
        return Written(file, fileName);
    }

    // One "name,value" line per member; no final line break.
    template <class T>
    static void SaveObject(const T& obj, std::ostream& w) {
        bool first = true;
        for (const CsvMember<T>& member : T::CsvMembers()) {
            w << (first ? "" : "\n") << member.name << ',' << Quote(member.format(obj));
            first = false;
        }
    }
    template <class T>
    static bool SaveObject(const T& obj, const std::string& fileName, std::ios::openmode fileMode) {
        std::ofstream file(fileName, fileMode | std::ios::binary);
        if (file) SaveObject(obj, file);
        return Written(file, fileName);
    }

    // The member names joined by ",", then a line break.
    template <class T>
    static void WriteHeader(const std::vector<CsvMember<T>>& fi, std::ostream& w) {
        w << HeaderLine<T>(fi) << '\n';
    }
    // The members' values joined by ",", each quoted when it holds a comma or a semicolon.
    template <class T>
    static void WriteObjectToLine(const T& obj, const std::vector<CsvMember<T>>& fi, std::ostream& w) {
        bool first = true;
        for (const CsvMember<T>& member : fi) {
            w << (first ? "" : ",") << Quote(member.format(obj));
            first = false;
        }
    }

  private:
    static std::string Quote(const std::string& value);
    template <class T>
    static std::string HeaderLine(const std::vector<CsvMember<T>>& fi = T::CsvMembers()) {
        std::string line;
        for (const CsvMember<T>& member : fi) line += (line.empty() ? "" : ",") + member.name;
        return line;
    }
    template <class T>
    static void WriteLines(const std::vector<T>& objs, std::ostream& w) {
        for (const T& obj : objs) {
            w << '\n';
            WriteObjectToLine(obj, T::CsvMembers(), w);
        }
    }
    static void LogUnopened(const std::string& fileName);
    static bool Written(std::ostream& file, const std::string& fileName);
};

using CsvUtil = CsvParser;

}  // namespace VantorSDK
