// One process's runtime: its classes by name. Each simulated process has its own, so a hook
// installed in one process never reaches another. The runtime of the process that is running is
// the current one; class lookups by name and object creation go to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objc/class.h"
#include "platform/scoped_current.h"

namespace objc {

struct MethodEntry {
  const char* selector;
  IMP imp;
  const Signature* signature;
  bool classMethod = false;
};

// A class as a framework declares it; each process's runtime builds its own Class from it.
struct ClassDefinition {
  const char* name;
  const char* superclass;   // null for a root class
  InstanceFactory factory;  // null: instances are built like the superclass's
  std::vector<MethodEntry> methods;
  std::vector<IvarDescription> ivars;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The class of that name in this runtime, or null.
  Class* classNamed(std::string_view name) const;
  // Builds and registers a class; its superclass must already be registered here.
  Class* addClass(const ClassDefinition& definition);
  void addClasses(const std::vector<ClassDefinition>& definitions);

  // A class made at run time: not visible by name until registered. Null if the name is taken.
  Class* allocateClassPair(Class* superclass, std::string_view name);
  void registerClassPair(Class* cls);

  static Runtime* current();

  // Bumped whenever a method appears in one of this runtime's tables; other processes' caches are
  // untouched.
  std::uint64_t methodGeneration() const { return methodGeneration_; }

  // State that exists once per process (a library's flags, a framework's shared objects), made on
  // first use and destroyed with the runtime, before its classes. Hooks read it on every call, so
  // finding it is one array index.
  template <class T>
  T& local() {
    static const std::size_t index = nextLocalIndex();
    if (index >= locals_.size()) locals_.resize(index + 1);
    auto& slot = locals_[index];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

 private:
  static std::size_t nextLocalIndex();

  friend class Class;
  Class* makeClass(std::string_view name, Class* superclass, InstanceFactory factory);

  std::vector<std::unique_ptr<Class>> owned_;  // classes and metaclasses, registered or not
  std::unordered_map<std::string, Class*> classes_;
  std::uint64_t methodGeneration_ = 1;
  std::vector<std::shared_ptr<void>> locals_;  // declared last: destroyed first
};

namespace detail {
Runtime*& currentRuntime();
}
// Makes a runtime current for the lifetime of the scope, restoring the previous one after.
using RuntimeScope = ScopedCurrent<Runtime, detail::currentRuntime>;

// The current runtime's class of that name, or null (a class the host lacks reads as absent).
Class* objc_getClass(const char* name);

// The current runtime's class for a C++ runtime type (`T::kClassName`); stops if it is missing.
Class* classForName(const char* name);
template <class T>
Class* classOf() {
  return classForName(T::kClassName);
}

// A new instance of T's class in the current runtime, before any init message.
template <class T>
Ref<T> alloc() {
  return ref_cast<T>(classOf<T>()->createInstance());
}
inline Ref<Object> class_createInstance(Class* cls) {
  return cls ? cls->createInstance() : nullptr;
}

inline Class* object_getClass(const Object* object) {
  return object ? object->isa() : nullptr;
}
inline const char* class_getName(const Class* cls) {
  return cls ? cls->name().c_str() : "nil";
}
bool object_isKindOfClass(const Object* object, const Class* cls);

// Stops the program, naming the class and selector, as the platform does for these programming errors.
[[noreturn]] void unrecognizedSelector(const Object* receiver, SEL selector);
[[noreturn]] void wrongSignature(const Object* receiver, SEL selector, const Signature* has,
                                 const Signature* asked);
[[noreturn]] void runtimeFailure(const std::string& message);

}  // namespace objc
