// Strong and weak references to runtime objects.
//
// Objects are reference counted. `Ref<T>` owns one reference; `Weak<T>` observes an object without
// keeping it alive and reads null once it is gone (delegates, data sources, control targets).
// Convention across the runtime: arguments are borrowed raw pointers, results that hand out an
// object are `Ref`s, so a caller never holds an object it does not own.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace objc {

class Object;
void objectRetain(Object* object);
void objectRelease(Object* object);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Takes a new reference to `p` (the object keeps its other owners).
  Ref(T* p) : p_(p) { retain(); }
  Ref(const Ref& other) : p_(other.p_) { retain(); }
  Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : p_(other.get()) {
    retain();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U>&& other) noexcept : p_(other.leak()) {}
  ~Ref() { release(); }

  Ref& operator=(Ref other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }

  // Wraps a freshly made object whose creation reference is handed over.
  static Ref adopt(T* p) {
    Ref r;
    r.p_ = p;
    return r;
  }
  // Gives up ownership without releasing.
  T* leak() { return std::exchange(p_, nullptr); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // A Ref may be passed where a borrowed pointer is wanted. Never keep the pointer of a temporary
  // Ref: it dies with the temporary.
  operator T*() const { return p_; }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return p_ == o.get();
  }
  bool operator==(const T* o) const { return p_ == o; }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }

 private:
  void retain() {
    if (p_) objectRetain(static_cast<Object*>(const_cast<std::remove_cv_t<T>*>(p_)));
  }
  void release() {
    if (p_) objectRelease(static_cast<Object*>(const_cast<std::remove_cv_t<T>*>(std::exchange(p_, nullptr))));
  }
  T* p_ = nullptr;
};

// Downcast of a reference whose dynamic class the caller knows; null stays null.
template <class T, class U>
Ref<T> ref_cast(const Ref<U>& r) {
  return Ref<T>(static_cast<T*>(r.get()));
}
// Checked downcast: null when the object is not a T.
template <class T, class U>
Ref<T> ref_dynamic_cast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

// The box that weak references share with their object; the object clears it when it goes away.
struct WeakBox {
  Object* target = nullptr;
  long count = 0;  // weak references plus one while the object lives
};
WeakBox* weakBoxFor(Object* object);
void weakBoxRelease(WeakBox* box);

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) { assign(p); }
  Weak(const Weak& o) : box_(o.box_) {
    if (box_) ++box_->count;
  }
  Weak& operator=(const Weak& o) {
    Weak copy(o);
    std::swap(box_, copy.box_);
    return *this;
  }
  Weak& operator=(T* p) {
    reset();
    assign(p);
    return *this;
  }
  ~Weak() { reset(); }

  // The object, or null once it has been destroyed. Borrowed: hold it in a Ref to keep it.
  T* get() const { return box_ ? static_cast<T*>(box_->target) : nullptr; }
  Ref<T> lock() const { return Ref<T>(get()); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  void assign(T* p) {
    if (!p) return;
    box_ = weakBoxFor(static_cast<Object*>(p));
    ++box_->count;
  }
  void reset() {
    if (box_) weakBoxRelease(std::exchange(box_, nullptr));
  }
  WeakBox* box_ = nullptr;
};

}  // namespace objc
