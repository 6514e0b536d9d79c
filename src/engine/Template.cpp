/*
 * Turns JSON templates into live object trees and checks them ahead of use. Load parses a file
 * into a per-engine store; a Builder walks the parsed nodes, creates the objects, configures their
 * components and goes through Build again for a nested template. A tree stays inactive until it is
 * complete, and only then is its root given its active flag. A nested template that fails costs
 * just its own branch, while a component that rejects its properties discards the whole tree of
 * its template. Validation runs the same Build on a trial tree, and failed bindings share the
 * once-only log.
 */
#include "engine/Template.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Excerpt.h"
#include "engine/Resources.h"
#include "engine/TemplateProperties.h"
#include "engine/TemplateTree.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A malformed file is kept as well, with its errors, so it is parsed once and Build can refuse it
// each time from the cache.
struct LoadedTemplate {
    TemplateNode root;
    std::vector<std::string> errors;  // shape errors: the template cannot be instantiated
    std::vector<std::string> nested;  // the templates it nests, in order
};

// What one engine has parsed and checked, and which failures it has already logged.
struct TemplateStore : EngineService {
    std::unordered_map<std::string, LoadedTemplate> loaded;               // by resource path
    // An empty list means checked and found sound; a path with no entry has not been checked yet.
    std::unordered_map<std::string, std::vector<std::string>> validated;  // by resource path
    std::unordered_set<std::string> reported;
    std::vector<std::string> bindErrors;
};

// A fault names objects, keys and types from the file: a huge one is cut.
constexpr size_t kMaxFaultBytes = 400;

// The store belongs to the engine rather than to a static, so what was loaded and reported goes
// with the engine that Get returns.
TemplateStore& Store() {
    return Engine::Get().Service<TemplateStore>();
}

// Logs an error once per engine; true the first time.
bool Report(const std::string& fault) {
    // The cut text is both the line logged and the key in reported, so two long faults with the
    // same excerpt count as one.
    const std::string line = Excerpt(fault, kMaxFaultBytes);
    if (!Store().reported.insert(line).second) return false;
    Debug::LogError(line);
    return true;
}

std::string Quoted(const std::string& path) {
    return "Template '" + path + "'";
}

// Looks only at children, because the parser never sets nestedTemplate on a root. A template
// nested twice is listed twice.
void CollectNested(const TemplateNode& node, std::vector<std::string>& out) {
    for (const TemplateNode& child : node.children) {
        if (!child.nestedTemplate.empty()) out.push_back(child.nestedTemplate);
        CollectNested(child, out);
    }
}

// An unnamed nested child is shown by its template in brackets: under "Dialog" it reads
// "Dialog/[Prefabs/Other]".
std::string ChildPath(const std::string& parentPath, const TemplateNode& child) {
    return parentPath + "/" + (child.name.empty() ? "[" + child.nestedTemplate + "]" : child.name);
}

// The parsed template; nullptr when its file is missing.
const LoadedTemplate* Load(const std::string& path) {
    auto& loaded = Store().loaded;
    // The pointer stays valid while other templates are loaded, since an unordered_map does not
    // move its elements when it grows. Build relies on this: it still reads its own template after
    // Fill has loaded nested ones.
    if (auto it = loaded.find(path); it != loaded.end()) return &it->second;
    std::string text;
    if (!Templates::Exists(path) || !Resources::LoadText(path, text)) return nullptr;
    LoadedTemplate t;
    // The last part of the path names a root without a name: "Prefabs/Dialog" gives "Dialog".
    t.root = ParseTemplate(text, fs::path(path).filename().string(), t.errors);
    CollectNested(t.root, t.nested);
    return &loaded.emplace(path, std::move(t)).first->second;
}

// Builds one instantiation, keeping the chain of templates being built against nesting cycles.
class Builder {
  public:
    struct Built {
        GameObject* root = nullptr;  // inactive
        bool active = true;          // the flag the file gives the root
    };

    // On failure root is nullptr and error says why.
    Built Build(const std::string& path, GameObject* parent, std::string& error) {
        const LoadedTemplate* t = Load(path);
        if (!t) {
            error = Quoted(path) + " not found";
            return {};
        }
        if (!t->errors.empty()) {
            error = Quoted(path) + " is malformed: " + t->errors.front();
            if (t->errors.size() > 1) error += " (and " + std::to_string(t->errors.size() - 1) + " more)";
            return {};
        }
        // The chain holds only templates still being built, so nesting one twice side by side is
        // no cycle. If A nests B and B nests A, the third Build finds A in the chain and reports
        // "A -> B -> A"; B is then built without that branch.
        if (std::find(chain_.begin(), chain_.end(), path) != chain_.end()) {
            error = Quoted(path) + " nests itself: ";
            for (const std::string& p : chain_) error += p + " -> ";
            error += path;
            return {};
        }
        chain_.push_back(path);
        GameObject* root = GameObject::Create(t->root.name, parent);
        // Must come before Fill: components added under an inactive root are not woken before they
        // are configured.
        root->SetActive(false);
        const bool filled = Fill(t->root, *root, t->root.name, error);
        // Popped on failure too, so that Nest finds the nesting template at the back again when it
        // reports.
        chain_.pop_back();
        if (!filled) {
            // Out of its parent at once: until the frame ends its siblings should not count it.
            root->SetParent(nullptr, false);
            GameObject::Destroy(root);
            return {};
        }
        // The root is still inactive here. The flag is handed back instead of applied, because
        // Nest may override it and a trial build must never wake.
        return {root, t->root.active.value_or(true)};
    }

  private:
    // False, with error set, when a component cannot take the properties the file gives it.
    bool Fill(const TemplateNode& node, GameObject& object, const std::string& objectPath,
              std::string& error) {
        // The placement goes on before any component is configured and before children are
        // created, whose own positions may depend on this rectangle's size and pivot.
        node.placement.ApplyTo(object.transform());
        const ComponentRegistry& registry = ComponentRegistry::Get();
        for (const TemplateComponent& c : node.components) {
            Behaviour* component = registry.Add(c.type, object);
            if (!component) {
                Report(Quoted(chain_.back()) + ": '" + objectPath + "' has unknown component type '" +
                       c.type + "'; built without it");
                continue;
            }
            try {
                // The properties object is a temporary that refers to JSON in the store, so a
                // Configure must not keep a pointer to it. Its typed reads fall back on a wrong
                // kind; an exception comes from a component that reads the JSON more strictly.
                component->Configure(TemplateProperties(c.properties));
            } catch (const std::exception& e) {
                error = Quoted(chain_.back()) + ": '" + objectPath +
                        "' has properties of the wrong kind for '" + c.type + "' (" + e.what() + ")";
                return false;
            }
        }
        for (const TemplateNode& child : node.children) {
            if (!child.nestedTemplate.empty()) {
                // Nest returns nothing: a nested template that fails is reported and the siblings
                // go on. A plain child that fails, below, makes this whole template fail.
                Nest(child, object, ChildPath(objectPath, child));
                continue;
            }
            GameObject* go = GameObject::Create(child.name, &object);
            if (!Fill(child, *go, ChildPath(objectPath, child), error)) return false;
            // Set after the child's subtree is filled; the inactive root above still keeps it from
            // waking.
            go->SetActive(child.active.value_or(true));
        }
        return true;
    }

    void Nest(const TemplateNode& ref, GameObject& parent, const std::string& objectPath) {
        std::string error;
        Built built = Build(ref.nestedTemplate, &parent, error);
        if (!built.root) {
            Report(Quoted(chain_.back()) + ": '" + objectPath + "' left out: " + error);
            return;
        }
        // The overrides go on after the template's own values, so only what the reference gives is
        // replaced. If the nested root has a position and the reference gives just a scale, the
        // position stays.
        if (!ref.name.empty()) built.root->SetName(ref.name);
        ref.placement.ApplyTo(built.root->transform());
        // The reference's flag wins, then the nested template's own, then true. It comes last so
        // that the name and placement are already final.
        built.root->SetActive(ref.active.value_or(built.active));
    }

    std::vector<std::string> chain_;
};

// Resource paths of every template file under Prefabs/, sorted; false when the folder is missing.
bool TemplatePaths(std::vector<std::string>& out) {
    const fs::path root(Resources::root());
    std::error_code ec;
    if (!fs::is_directory(root / "Prefabs", ec)) return false;
    for (auto it = fs::recursive_directory_iterator(root / "Prefabs", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            out.push_back(it->path().lexically_relative(root).replace_extension().generic_string());
    }
    // Directory order is unspecified; sorting gives the same report order on every machine.
    std::sort(out.begin(), out.end());
    return true;
}

// Calls visit(node, objectPath) for the node and every node below it.
template <class Visit>
void ForEachNode(const TemplateNode& node, const std::string& objectPath, const Visit& visit) {
    // Parents come before children. A nested reference is visited as a leaf, without entering the
    // template it names.
    visit(node, objectPath);
    for (const TemplateNode& child : node.children) ForEachNode(child, ChildPath(objectPath, child), visit);
}

// True when current leads back to start through nested templates; chain then holds the way there.
bool NestsBack(const std::string& start, const std::string& current, std::vector<std::string>& chain,
               std::unordered_set<std::string>& seen) {
    const LoadedTemplate* t = Load(current);
    if (!t) return false;
    for (const std::string& next : t->nested) {
        // start is let through without being put in seen. Every other template is searched once,
        // which also ends loops that bypass start: with A to B, B to C and C to B, the search from
        // A stops at the second B and returns false, and the loop is found from B and from C.
        if (next != start && !seen.insert(next).second) continue;
        chain.push_back(next);
        if (next == start || NestsBack(start, next, chain, seen)) return true;
        // Leaves only the templates on the current way in the chain when this branch did not lead
        // back.
        chain.pop_back();
    }
    return false;
}

}  // namespace

// Each call starts with a new Builder and so an empty chain. Faults of nested templates were
// logged during the build; only the outermost error is left to report here.
GameObject* Templates::Instantiate(const std::string& resourcePath, GameObject* parent) {
    std::string error;
    Builder::Built built = Builder().Build(resourcePath, parent, error);
    if (!built.root) {
        Report(error);
        return nullptr;
    }
    // The tree is woken here at the earliest, once every component in it is configured.
    built.root->SetActive(built.active);
    return built.root;
}

GameObject* Templates::InstantiateFor(const std::string& resourcePath, bool landscape, GameObject* parent) {
    const std::string variant = resourcePath + "_L";
    // Existence alone decides. A landscape variant that exists but cannot be built gives nullptr,
    // not the base template.
    return Instantiate(landscape && Exists(variant) ? variant : resourcePath, parent);
}

bool Templates::Exists(const std::string& resourcePath) {
    // A loaded template counts as existing without a look at the disk.
    if (Store().loaded.count(resourcePath)) return true;
    std::error_code ec;
    return fs::is_regular_file(fs::path(Resources::root()) / (resourcePath + ".json"), ec);
}

std::vector<std::string> Templates::Validate(const std::string& resourcePath) {
    auto& validated = Store().validated;
    // Failures are kept like successes, so a later call returns the first result without building
    // again.
    if (auto it = validated.find(resourcePath); it != validated.end()) return it->second;
    std::vector<std::string> errors;
    const std::string prefix = Quoted(resourcePath) + ": ";
    if (const LoadedTemplate* t = Load(resourcePath); !t) {
        // Load gives nullptr both for a missing file and for one whose text could not be loaded;
        // Exists tells them apart.
        errors.push_back(Quoted(resourcePath) + (Exists(resourcePath) ? " cannot be read" : " not found"));
    } else if (!t->errors.empty()) {
        for (const std::string& e : t->errors) errors.push_back(prefix + e);
    } else {
        const ComponentRegistry& registry = ComponentRegistry::Get();
        ForEachNode(t->root, t->root.name, [&](const TemplateNode& node, const std::string& objectPath) {
            for (const TemplateComponent& c : node.components)
                if (!registry.Has(c.type))
                    errors.push_back(prefix + "'" + objectPath + "' has unknown component type '" + c.type +
                                     "'");
        });
    }
    if (errors.empty()) {
        // Built once and never woken, so that every component's reading of its properties is tried.
        std::string error;
        // Build leaves its root inactive, and nothing here activates it before it is destroyed.
        if (GameObject* trial = Builder().Build(resourcePath, nullptr, error).root)
            GameObject::Destroy(trial);
        else
            errors.push_back(error);
    }
    for (std::string& e : errors) e = Excerpt(e, kMaxFaultBytes);
    return validated.emplace(resourcePath, std::move(errors)).first->second;
}

std::vector<std::string> Templates::ValidateAll() {
    std::vector<std::string> errors;
    std::vector<std::string> paths;
    if (!TemplatePaths(paths)) {
        errors.push_back("Templates: the resources have no Prefabs folder");
        return errors;
    }
    for (const std::string& path : paths) {
        const std::vector<std::string> own = Validate(path);
        errors.insert(errors.end(), own.begin(), own.end());
        // Validate has just loaded the path, so this is a cache hit unless the file could not be
        // loaded.
        const LoadedTemplate* t = Load(path);
        // The tree of a malformed template may lack nodes or names, so its nesting is not
        // examined.
        if (!t || !t->errors.empty()) continue;
        const std::string prefix = Quoted(path) + ": ";
        ForEachNode(t->root, t->root.name, [&](const TemplateNode& node, const std::string& objectPath) {
            // Only absence is reported here; a nested template under Prefabs/ has its other faults
            // listed on its own turn.
            if (!node.nestedTemplate.empty() && !Exists(node.nestedTemplate))
                errors.push_back(Excerpt(
                    prefix + "'" + objectPath + "' nests missing template '" + node.nestedTemplate + "'",
                    kMaxFaultBytes));
        });
        // The chain starts with the template itself, so the text shows the full loop. Two
        // templates that nest each other give two lines, "A -> B -> A" and "B -> A -> B".
        std::vector<std::string> chain{path};
        std::unordered_set<std::string> seen;
        if (NestsBack(path, path, chain, seen)) {
            std::string way;
            for (const std::string& p : chain) way += (way.empty() ? "" : " -> ") + p;
            errors.push_back(Excerpt(prefix + "nests itself: " + way, kMaxFaultBytes));
        }
    }
    return errors;
}

const std::vector<std::string>& Templates::bindErrors() {
    // This is the live list, not a copy: it grows as later bindings fail.
    return Store().bindErrors;
}

namespace detail {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns memory from malloc, which has to go back through free, not delete. On
    // failure the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void BindFailed(const GameObject& root, std::string_view childPath, const char* owner,
                const std::string& what) {
    // For a root named "Dialog", child "Body/Title", no owner and an empty what, this reads:
    // Template 'Dialog': a component needs 'Body/Title'.
    const std::string line = Excerpt(Quoted(root.name()) + ": " + (owner ? owner : "a component") +
                                         " needs '" + std::string(childPath) + "'" + what,
                                     kMaxFaultBytes);
    // Recorded only when first logged, so binding the same broken tree again adds no second entry.
    if (Report(line)) Store().bindErrors.push_back(line);
}

}  // namespace detail

GameObject* BindObject(GameObject& root, std::string_view childPath, const char* owner) {
    // An empty path is the root itself, so it cannot fail.
    GameObject* child = childPath.empty() ? &root : root.Find(childPath);
    if (!child) detail::BindFailed(root, childPath, owner, "");
    return child;
}

}  // namespace engine
