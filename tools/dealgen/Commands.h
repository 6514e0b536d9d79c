#pragma once
#include <string>
#include <vector>

namespace dealgen {

// Each command takes its arguments after the command name and returns the exit status.
int RunSolve(const std::vector<std::string>& arguments);
int RunBench(const std::vector<std::string>& arguments);
int RunCatalogue(const std::vector<std::string>& arguments);
int RunDaily(const std::vector<std::string>& arguments);
int RunVerify(const std::vector<std::string>& arguments);

}  // namespace dealgen
