// Fails when the layers of src/ call each other in a circle: the CMake targets (by their
// target_link_libraries) and the source folders (by their includes) must each form a graph without
// cycles. Prints every cycle it finds, with an include that makes each step of a folder cycle.
//   layer_check SOURCE_ROOT
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each target linked to the project's own targets named in target_link_libraries.
Graph TargetGraph(const fs::path& src) {
    Graph links;
    const std::regex library(R"(add_library\(\s*([A-Za-z0-9_]+))");
    const std::regex link(R"(target_link_libraries\(\s*([A-Za-z0-9_]+)([^)]*)\))");
    const std::regex word(R"(\$<TARGET_NAME_IF_EXISTS:([A-Za-z0-9_]+)>|[A-Za-z0-9_:]+)");
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.path().filename() == "CMakeLists.txt") texts.push_back(ReadFile(entry.path()));
    for (const std::string& text : texts)
        for (std::sregex_iterator m(text.begin(), text.end(), library), end; m != end; ++m) links[(*m)[1]];
    for (const std::string& text : texts)
        for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
            const std::string target = (*m)[1], rest = (*m)[2];
            for (std::sregex_iterator w(rest.begin(), rest.end(), word); w != end; ++w) {
                const std::string name = (*w)[1].matched ? std::string((*w)[1]) : std::string((*w)[0]);
                if (links.count(name) && name != target) links[target].insert(name);
            }
        }
    return links;
}

// The folder of src/ a path inside it belongs to: its first part, or its first two under platform/.
std::string FolderOf(const std::string& path) {
    const auto first = path.find('/');
    if (first == std::string::npos) return {};
    const std::string top = path.substr(0, first);
    if (top != "platform") return top;
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? std::string() : path.substr(0, second);
}

// Each source folder to the folders its files include, with one include line for each step.
Graph IncludeGraph(const fs::path& src, std::map<std::pair<std::string, std::string>, std::string>& example) {
    Graph includes;
    std::set<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_directory()) folders.insert(FolderOf(fs::relative(entry.path(), src).string() + "/"));
    const std::regex include(R"(^\s*#\s*include\s+\"([^\"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string file = fs::relative(entry.path(), src).string();
        const std::string from = FolderOf(file);
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = FolderOf(m[1]);
            if (to.empty() || to == from || !folders.count(to)) continue;
            includes[from].insert(to);
            example.try_emplace({from, to}, "src/" + file + ":" + std::to_string(number));
        }
    }
    return includes;
}

// Every elementary cycle through the graph's nodes, each as its nodes in order, once.
std::vector<std::vector<std::string>> Cycles(const Graph& graph) {
    std::set<std::vector<std::string>> found;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        auto at = std::find(path.begin(), path.end(), node);
        if (at != path.end()) {
            std::vector<std::string> cycle(at, path.end());
            std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
            found.insert(cycle);
            return;
        }
        path.push_back(node);
        if (auto it = graph.find(node); it != graph.end())
            for (const std::string& next : it->second) visit(next);
        path.pop_back();
    };
    for (const auto& [node, next] : graph) visit(node);
    return {found.begin(), found.end()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layer_check SOURCE_ROOT\n");
        return 2;
    }
    const fs::path src = fs::path(argv[1]) / "src";
    bool broken = false;
    for (const auto& cycle : Cycles(TargetGraph(src))) {
        broken = true;
        std::string text;
        for (const std::string& target : cycle) text += target + " -> ";
        std::printf("CMake targets in a cycle: %s%s\n", text.c_str(), cycle.front().c_str());
    }
    std::map<std::pair<std::string, std::string>, std::string> example;
    for (const auto& cycle : Cycles(IncludeGraph(src, example))) {
        broken = true;
        std::printf("source folders in a cycle:\n");
        for (size_t i = 0; i < cycle.size(); ++i) {
            const std::string& from = cycle[i];
            const std::string& to = cycle[(i + 1) % cycle.size()];
            std::printf("  %s -> %s (%s)\n", from.c_str(), to.c_str(), example[{from, to}].c_str());
        }
    }
    if (!broken) std::printf("the targets and folders of src/ call one way only\n");
    return broken ? 1 : 0;
}
