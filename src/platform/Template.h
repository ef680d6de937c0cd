#pragma once
// An object template: a function that fills a new root object with its components and children.
// Engine::Instantiate creates the root, runs the function, then the new objects' Awake and OnEnable,
// as a designer's saved object would come to life.

#include <functional>
#include <string>

namespace rt {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace rt
