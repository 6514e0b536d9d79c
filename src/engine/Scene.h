#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: an ordered list of root objects.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int rootCount() const { return int(roots_.size()); }
    GameObject* GetRoot(int index) const { return roots_[size_t(index)].get(); }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(const std::string& name) const;

  private:
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of an asynchronous scene load. Progress stops at 0.9 until activation is allowed.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// Registered scenes by name; loads replace the active scene, keeping the persistent objects.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Replaces the active scene at the end of this frame. False when the name is unknown.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // The active scene first, then the persistent one.
    void ForEachScene(const std::function<void(Scene&)>& visit);

    // Called by the engine at the end of each frame: advances loads, swaps scenes. True when it
    // built a scene.
    bool Step();
    // Whether a load is under way.
    bool loading() const { return !pending_.empty(); }
    // Destroys every object of every scene (engine shutdown).
    void UnloadAll();

  private:
    void Activate(const std::string& name);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
