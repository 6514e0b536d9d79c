#include "Options.h"

#include <stdexcept>

namespace dealgen {

Options::Options(const std::vector<std::string>& arguments, const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() < 3 || argument.rfind("--", 0) != 0)
            throw std::invalid_argument("unexpected argument " + argument);
        const std::string name = argument.substr(2);
        if (flags.contains(name)) {
            values_[name] = "";
        } else if (i + 1 < arguments.size()) {
            values_[name] = arguments[++i];
        } else {
            throw std::invalid_argument("missing value for " + argument);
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

std::uint64_t Options::Number(const std::string& name, std::uint64_t fallback) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return fallback;
    std::size_t used = 0;
    const std::uint64_t value = std::stoull(found->second, &used);
    if (used != found->second.size()) throw std::invalid_argument("--" + name + " needs a whole number");
    return value;
}

double Options::Real(const std::string& name, double fallback) const {
    const auto found = values_.find(name);
    if (found == values_.end()) return fallback;
    std::size_t used = 0;
    const double value = std::stod(found->second, &used);
    if (used != found->second.size()) throw std::invalid_argument("--" + name + " needs a number");
    return value;
}

std::vector<std::string> Options::Unknown(const std::set<std::string>& known) const {
    std::vector<std::string> unknown;
    for (const auto& [name, value] : values_) {
        if (!known.contains(name)) unknown.push_back(name);
    }
    return unknown;
}

}  // namespace dealgen
