#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dealgen {

// Command-line options of the form "--name value" and bare flags "--name".
class Options {
  public:
    // `flags` names the options that take no value. Throws std::invalid_argument on bad input.
    Options(const std::vector<std::string>& arguments, const std::set<std::string>& flags);

    bool Has(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    std::uint64_t Number(const std::string& name, std::uint64_t fallback) const;
    double Real(const std::string& name, double fallback) const;
    // Names given but not in `known`; commands refuse them.
    std::vector<std::string> Unknown(const std::set<std::string>& known) const;

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace dealgen
