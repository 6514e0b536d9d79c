/*
 * Stores the command line as a map from name to text, and converts a number only when a getter
 * asks for it. A malformed number therefore raises UsageError at the Number or Real call, and an
 * unexpected name shows up only through Unknown.
 */
#include "Options.h"

#include <charconv>

namespace dealgen {

Options::Options(const std::vector<std::string>& arguments, const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The size test refuses a bare "--", whose name would be empty.
        if (argument.size() < 3 || argument.rfind("--", 0) != 0)
            throw UsageError("unexpected argument " + argument);
        const std::string name = argument.substr(2);
        if (flags.contains(name)) {
            values_[name] = "";
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, so "--x -5" stores "-5". A
            // repeated option keeps its last value.
            values_[name] = arguments[++i];
        } else {
            throw UsageError("missing value for " + argument);
        }
    }
}

bool Options::Has(const std::string& name) const {
    return values_.contains(name);
}

std::string Options::Text(const std::string& name, const std::string& fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second;
}

namespace {

// The whole text read as a T, or a UsageError naming the option.
template <class T>
T Parse(const std::string& name, const std::string& text, const char* what) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that does not fit: "12x" gives 12
    // with `end` at the x, so `end` must be checked too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError("--" + name + " needs " + what);
    return value;
}

}  // namespace

std::uint64_t Options::Number(const std::string& name, std::uint64_t fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : Parse<std::uint64_t>(name, found->second, "a whole number");
}

double Options::Real(const std::string& name, double fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : Parse<double>(name, found->second, "a number");
}

std::vector<std::string> Options::Unknown(const std::set<std::string>& known) const {
    std::vector<std::string> unknown;
    for (const auto& [name, value] : values_) {
        if (!known.contains(name)) unknown.push_back(name);
    }
    return unknown;
}

}  // namespace dealgen
