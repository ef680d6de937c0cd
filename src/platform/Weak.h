#pragma once
// Non-owning references that know when their target is gone.
// Objects and components die at the end of a frame; a Weak taken before that simply turns empty,
// so a delayed call or a stored reference to a destroyed object never touches freed memory.

#include <memory>

namespace rt {

struct LifeToken {
    bool alive = true;
};

// Anything that can be referred to weakly carries one of these.
class Living {
  public:
    Living() : life_(std::make_shared<LifeToken>()) {}
    Living(const Living&) = delete;
    Living& operator=(const Living&) = delete;
    virtual ~Living() { life_->alive = false; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool alive() const { return life_->alive; }

  protected:
    void Kill() { life_->alive = false; }

  private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) {
            token_ = target->lifeToken();
            ptr_ = target;
        }
    }
    T* get() const {
        auto t = token_.lock();
        return (t && t->alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

  private:
    std::weak_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace rt
