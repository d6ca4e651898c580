// Object and Ptr: the intrusive reference count behind everything the scene graph shares.
//
// Use: make objects with engine::make<T>(args...) or a class's static create(); keep them in a
// Ptr<T> where you own a share, in a plain T* where you only look. A parent node owns its children
// through Ptr. The count is not atomic: objects live on the frame thread.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() noexcept { ++references_; }
    void release() noexcept
    {
        if (--references_ == 0) {
            delete this;
        }
    }
    int referenceCount() const noexcept { return references_; }

protected:
    Object() = default;
    virtual ~Object() = default;

private:
    int references_ = 0;
};

// An owning handle: holds one reference for as long as it lives.
template <class T>
class Ptr {
public:
    Ptr() noexcept = default;
    Ptr(std::nullptr_t) noexcept {}
    explicit Ptr(T* object) noexcept : object_(object) { acquire(); }
    Ptr(const Ptr& other) noexcept : object_(other.object_) { acquire(); }
    Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& other) noexcept : object_(other.get()) { acquire(); }
    template <class U>
    Ptr(Ptr<U>&& other) noexcept : object_(other.detach()) {}
    ~Ptr() { drop(); }

    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    void reset() noexcept { Ptr().swap(*this); }
    void swap(Ptr& other) noexcept { std::swap(object_, other.object_); }

    // Gives up this handle's reference without releasing it; for moves between pointer types.
    T* detach() noexcept { return std::exchange(object_, nullptr); }

    friend bool operator==(const Ptr& a, const Ptr& b) noexcept { return a.object_ == b.object_; }
    friend bool operator==(const Ptr& a, std::nullptr_t) noexcept { return a.object_ == nullptr; }

private:
    void acquire() noexcept
    {
        if (object_) {
            object_->retain();
        }
    }
    void drop() noexcept
    {
        if (object_) {
            std::exchange(object_, nullptr)->release();
        }
    }

    T* object_ = nullptr;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args)
{
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

// Down-cast of an owning handle; null when the object is not a T.
template <class T, class U>
Ptr<T> dynamicPtrCast(const Ptr<U>& from) noexcept
{
    return Ptr<T>(dynamic_cast<T*>(from.get()));
}

} // namespace engine
