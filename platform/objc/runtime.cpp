/*
 * Creates and owns the classes of one process, finds them by name, and delivers actions whose
 * argument types are known only at run time. addClass builds a class from its definition in one
 * call, while allocateClassPair and registerClassPair split creation from naming, so methods can
 * be added in between. Both paths go through makeClass, which links each class to its metaclass.
 * Errors that leave no sensible way to continue go to runtimeFailure, which prints a message and
 * aborts.
 */
#include "platform/objc/runtime.h"

#include <cstdio>
#include <cstdlib>

#include "platform/objc/send.h"

namespace objc {

Runtime*& detail::currentRuntime() {
  static Runtime* current = nullptr;
  return current;
}

Runtime::Runtime() = default;
Runtime::~Runtime() {
  // Per-process state may hold instances whose destructors still need their classes.
  while (!locals_.empty()) locals_.pop_back();
  // Cleared only after the locals are gone, so their destructors can still look classes up by name
  // through the current runtime.
  if (current() == this) detail::currentRuntime() = nullptr;
  emptySendSites();  // no site may keep one of these classes
}

Runtime* Runtime::current() {
  return detail::currentRuntime();
}

// The counter is shared by all runtimes, so an index means the same local in each of them.
std::size_t Runtime::nextLocalIndex() {
  static std::size_t next = 0;
  return next++;
}

Class* Runtime::classNamed(std::string_view name) const {
  auto it = classes_.find(std::string(name));
  return it == classes_.end() ? nullptr : it->second;
}

Class* Runtime::makeClass(std::string_view name, Class* superclass, InstanceFactory factory) {
  // The metaclass chain mirrors the class chain; the root metaclass inherits from the root class,
  // so class objects answer the root's instance methods too.
  Class* superMeta = superclass ? superclass->isa() : nullptr;
  // A metaclass gets no factory, so createInstance on it fails. The class itself takes its
  // superclass's factory when none is given, so a class made at run time builds the same C++
  // storage as its parent.
  auto meta = std::make_unique<Class>(this, std::string(name), superMeta, true, nullptr);
  auto cls = std::make_unique<Class>(this, std::string(name), superclass, false,
                                     factory ? factory : (superclass ? superclass->factory() : nullptr));
  Class* result = cls.get();
  // The root metaclass is built before the class it inherits from exists, so its superclass is
  // filled in here.
  if (!superclass) meta->superclass_ = result;
  result->isa_ = meta.get();
  owned_.push_back(std::move(meta));
  owned_.push_back(std::move(cls));
  return result;
}

Class* Runtime::addClass(const ClassDefinition& definition) {
  if (classNamed(definition.name))
    runtimeFailure(std::string("class ") + definition.name + " registered twice");
  Class* superclass = nullptr;
  if (definition.superclass) {
    // Superclasses are found by name among those already registered, so a list given to addClasses
    // must put each superclass before its subclasses.
    superclass = classNamed(definition.superclass);
    if (!superclass)
      runtimeFailure(std::string("class ") + definition.name + ": superclass " + definition.superclass +
                     " is not registered");
  }
  Class* cls = makeClass(definition.name, superclass, definition.factory);
  for (const MethodEntry& entry : definition.methods) {
    Class* target = entry.classMethod ? cls->isa() : cls;
    target->putMethod(sel_registerName(entry.selector), entry.imp, entry.signature);
  }
  for (const IvarDescription& ivar : definition.ivars) cls->addIvar(ivar);
  classes_[cls->name()] = cls;
  return cls;
}

void Runtime::addClasses(const std::vector<ClassDefinition>& definitions) {
  for (const ClassDefinition& definition : definitions) addClass(definition);
}

Class* Runtime::allocateClassPair(Class* superclass, std::string_view name) {
  if (classNamed(name)) return nullptr;
  // The runtime owns the new class at once, but classNamed does not find it until
  // registerClassPair enters its name.
  return makeClass(name, superclass, nullptr);
}

void Runtime::registerClassPair(Class* cls) {
  // If another class has taken the name since allocation, that one stays and this call changes
  // nothing.
  if (cls && !classNamed(cls->name())) classes_[cls->name()] = cls;
}

Class* objc_getClass(const char* name) {
  Runtime* runtime = Runtime::current();
  return runtime && name ? runtime->classNamed(name) : nullptr;
}

Class* classForName(const char* name) {
  Class* cls = objc_getClass(name);
  if (!cls) runtimeFailure(std::string("class ") + name + " is not registered in the current process");
  return cls;
}

bool object_isKindOfClass(const Object* object, const Class* cls) {
  return object && cls && object->isa()->isSubclassOf(cls);
}

void runtimeFailure(const std::string& message) {
  std::fprintf(stderr, "objc runtime: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

static std::string describeReceiver(const Object* receiver, SEL selector) {
  const Class* cls = receiver->isa();
  // A class object's isa is its metaclass, so a message to a class is shown with '+' and one to an
  // instance with '-'.
  const char sign = cls->isMetaclass() ? '+' : '-';
  return std::string(1, sign) + "[" + cls->name() + " " + sel_getName(selector) + "]";
}

void unrecognizedSelector(const Object* receiver, SEL selector) {
  runtimeFailure(describeReceiver(receiver, selector) + ": unrecognized selector sent to " +
                 (receiver->isa()->isMetaclass() ? "class" : "instance"));
}

void wrongSignature(const Object* receiver, SEL selector, const Signature* has, const Signature* asked) {
  runtimeFailure(describeReceiver(receiver, selector) + ": method has signature " + has->encoding +
                 " but was sent as " + asked->encoding);
}

namespace {
// Casts the implementation back to its exact function type before the call, with R as the result
// and the arity giving the number of objects. The default case stands for two arguments, which
// holds because sendAction admits an arity of at most 2.
template <class R>
Ref<Object> invokeAction(const Method* m, id target, SEL action, id sender, id second) {
  auto call = [&]() -> R {
    switch (m->signature->arity) {
      case 0:
        return reinterpret_cast<R (*)(id, SEL)>(m->imp)(target, action);
      case 1:
        return reinterpret_cast<R (*)(id, SEL, id)>(m->imp)(target, action, sender);
      default:
        return reinterpret_cast<R (*)(id, SEL, id, id)>(m->imp)(target, action, sender, second);
    }
  };
  if constexpr (std::is_same_v<R, Ref<Object>>) {
    return call();
  } else {
    // A void or bool result has no object form, so the caller gets null.
    call();
    return nullptr;
  }
}
}  // namespace

Ref<Object> sendAction(Object* target, SEL action, Object* sender, Object* second) {
  if (!target) return nullptr;
  const Method* method = target->isa()->lookup(action);
  if (!method) unrecognizedSelector(target, action);
  // The platform passes the sender (and a second object) whatever the method declares; here the
  // call is made with exactly the arguments the method takes.
  const Signature* s = method->signature;
  // `performSelector:withObject:` to a method taking one BOOL (`setIsEditing:` with NO): the object
  // pointer lands where the BOOL is read, so nil reads NO.
  if (s->encoding == "v@:B") {
    reinterpret_cast<void (*)(id, SEL, bool)>(method->imp)(target, action, sender != nullptr);
    return nullptr;
  }
  // The first character of the encoding is the result type. A void method taking one object,
  // "v@:@", has arity 1 and is called with the sender alone; the second object is dropped. Three
  // arguments, a non-object argument or another result type end in the failure below.
  if (s->objectArguments && s->arity <= 2) {
    switch (s->encoding[0]) {
      case 'v':
        return invokeAction<void>(method, target, action, sender, second);
      case '@':
        return invokeAction<Ref<Object>>(method, target, action, sender, second);
      case 'B':
        return invokeAction<bool>(method, target, action, sender, second);
      default:
        break;
    }
  }
  runtimeFailure(describeReceiver(target, action) + ": signature " + s->encoding + " cannot take an action");
}

}  // namespace objc
