#include "platform/SceneManager.h"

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

}  // namespace rt
