#pragma once
// Scenes by name. A scene is built by code: its builder creates the objects and sets the values a
// designer would set on their components. Loading happens at the end of the frame in which it was asked
// for: every object not kept across loads is destroyed, the new scene is built, its objects run Awake and
// OnEnable, the scene-loaded notification goes out, and Start follows before their first Update.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Weak.h"

namespace rt {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

// A load started in the background; the scene replaces the current one once activation is allowed.
class AsyncSceneLoad {
  public:
    bool allowSceneActivation = false;
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.f : 0.9f; }
    const std::string& sceneName() const { return name_; }

  private:
    friend class SceneManager;
    std::string name_;
    bool done_ = false;
};

class SceneManager {
  public:
    // unloadScene destroys, at once, every object not kept across loads: the engine's part of a load.
    SceneManager(Engine& engine, std::function<void()> unloadScene)
        : engine_(engine), unloadScene_(std::move(unloadScene)) {}

    void Register(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    std::vector<std::string> names() const;

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& activeScene() const { return active_; }

    // Called with the scene's name after each load (after its objects' Awake and OnEnable, before their
    // Start), for as long as the owner lives.
    void OnSceneLoaded(const Living& owner, std::function<void(const std::string& sceneName)> callback);

  private:
    friend class Engine;
    struct Listener {
        std::weak_ptr<LifeToken> owner;
        std::function<void(const std::string&)> call;
    };

    // At the end of each frame: the load asked for, if any (an immediate one before a released
    // background one).
    void LoadPending();
    void DoLoad(const std::string& name);

    Engine& engine_;
    std::function<void()> unloadScene_;
    std::map<std::string, SceneBuilder> builders_;
    std::string active_;
    std::string requested_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
    std::vector<Listener> listeners_;
};

}  // namespace rt
