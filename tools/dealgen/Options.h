#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace dealgen {

// Arguments that make no valid command line: refused with exit status 2, where a command that
// cannot do its work ends with 1.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Command-line options of the form "--name value" and bare flags "--name".
class Options {
  public:
    // `flags` names the options that take no value. Throws UsageError on bad input.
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
