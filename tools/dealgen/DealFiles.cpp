/*
 * Turns catalogue entries and daily tableaux into text files and back. Both writers build the
 * whole text in memory before one helper puts it on disk, and both readers load the whole file
 * before parsing it. Each tableau read passes the same parse and standard check, so a caller gets
 * either the full list or a std::runtime_error.
 */
#include "DealFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace dealgen {

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A failed open leaves the stream in a failed state, so the one test after the write covers
    // the open as well.
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

solver::Tableau ParseStandard(const std::string& line, const std::string& where) {
    const auto tableau = solver::ParseTableauLine(line);
    // The order matters: the parse result is dereferenced only once it is known to hold a tableau.
    if (!tableau || !solver::IsStandardTableau(*tableau))
        throw std::runtime_error(where + ": not a tableau of 1 to 7 cards a column");
    return *tableau;
}

}  // namespace

void WriteCatalogue(const std::string& path, const std::vector<CatalogueEntry>& entries) {
    // One entry a line keeps the file readable and its diffs small.
    std::string text = "{\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // ordered_json keeps id, data, lv in this order, where plain nlohmann::json would sort the
        // keys.
        nlohmann::ordered_json value = {
            {"id", entry.id}, {"data", solver::FormatTableauLine(entry.tableau)}, {"lv", entry.band}};
        // JSON allows no trailing comma, so the last entry gets a bare newline.
        text += "  \"" + std::to_string(entry.id) + "\": " + value.dump() +
                (i + 1 < entries.size() ? ",\n" : "\n");
    }
    text += "}\n";
    WriteText(path, text);
}

std::vector<CatalogueEntry> ReadCatalogue(const std::string& path) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const auto json = nlohmann::ordered_json::parse(ReadText(path), nullptr, false);
    if (!json.is_object()) throw std::runtime_error(path + ": not a JSON object");
    std::vector<CatalogueEntry> entries;
    for (const auto& [key, value] : json.items()) {
        const std::string where = path + ": \"" + key + "\"";
        // Each contains() comes before its lookup, because operator[] on a const object requires
        // the key to exist. The key itself serves only for messages; the id comes from the value.
        if (!value.is_object() || !value.contains("id") || !value["id"].is_number_integer() ||
            !value.contains("data") || !value["data"].is_string() || !value.contains("lv") ||
            !value["lv"].is_number()) {
            throw std::runtime_error(where + ": needs an integer id, a data string and a number lv");
        }
        entries.push_back({value["id"].get<int>(), value["lv"].get<double>(),
                           ParseStandard(value["data"].get<std::string>(), where)});
    }
    return entries;
}

void WriteDaily(const std::string& path, const std::vector<solver::Tableau>& days) {
    std::string text;
    for (const auto& tableau : days) text += solver::FormatTableauLine(tableau) + "\n";
    WriteText(path, text);
}

std::vector<solver::Tableau> ReadDaily(const std::string& path) {
    std::istringstream lines(ReadText(path));
    std::vector<solver::Tableau> days;
    std::string line;
    for (int number = 1; std::getline(lines, line, '\n'); ++number) {
        if (line.empty()) continue;
        days.push_back(ParseStandard(line, path + ":" + std::to_string(number)));
    }
    return days;
}

}  // namespace dealgen
