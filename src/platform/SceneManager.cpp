#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace rt {

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> out;
    for (const auto& [n, b] : builders_) out.push_back(n);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log("No scene named '" + name + "'");
        return;
    }
    requested_ = name;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->name_ = name;
    if (!Has(name)) {
        Log("No scene named '" + name + "'");
        load->done_ = true;
        return load;
    }
    async_.push_back(load);
    return load;
}

void SceneManager::OnSceneLoaded(const Living& owner, std::function<void(const std::string&)> callback) {
    listeners_.push_back({owner.lifeToken(), std::move(callback)});
}

void SceneManager::LoadPending() {
    std::string name;
    if (!requested_.empty()) {
        name = requested_;
        requested_.clear();
    }
    for (auto& a : async_)
        if (a->allowSceneActivation && !a->done_ && name.empty()) {
            name = a->name_;
            a->done_ = true;
        }
    std::erase_if(async_, [](const std::shared_ptr<AsyncSceneLoad>& a) { return a->done_; });
    if (!name.empty()) DoLoad(name);
}

void SceneManager::DoLoad(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log("No scene named '" + name + "'");
        return;
    }
    unloadScene_();
    active_ = name;
    SceneBuilder builder = it->second;  // a builder may register scenes; keep our own copy
    engine_.Build(builder);
    std::vector<Listener> listeners = listeners_;
    for (auto& l : listeners) {
        auto owner = l.owner.lock();
        if (owner && owner->alive) l.call(name);
    }
    std::erase_if(listeners_, [](const Listener& l) { return l.owner.expired() || !l.owner.lock()->alive; });
}

}  // namespace rt
