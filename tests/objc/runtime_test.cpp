/*
 * Tests the message runtime from lookup to failure: sends, hooks, added methods, classes made at
 * run time, associated objects, ivars, and the checks made while compiling. `zoo()` describes a
 * small C++ class family as class definitions, and the fixture loads them into a fresh `Runtime`
 * for each test, with a scope that makes it the current one. Tests build objects through `make`,
 * send them messages and compare the answers with the constants in the C++ methods. The hook
 * functions call through file-level slots, so `MSHookMessageEx` has to fill a slot before its hook
 * first runs.
 */
#include <gtest/gtest.h>

#include "platform/objc/objc.h"

using namespace objc;

namespace {

// A small class family of the tests' own: Animal <- Dog <- Puppy, and Cat, which overrides `speak`.
class Animal : public Object {
 public:
  static constexpr const char* kClassName = "Animal";
  int legs() const { return legs_; }
  // Not declared virtual, so a plain C++ call through an `Animal*` gives 1 even for a `Cat`. A
  // send that answers 3 therefore shows that the method table chose the override.
  int speak() { return 1; }
  int add(int a, int b) { return a + b; }
  void setFriend(Animal* other) { friend_ = other; }
  // Hands out a counted reference, so the caller becomes a further owner of the friend until it
  // drops the result.
  Ref<Animal> buddy() const { return friend_; }
  void tap() { ++taps; }
  void tapWith(Object* sender) {
    lastSender = sender;
    ++taps;
  }
  void tapBoth(Object* sender, Object* second) {
    lastSender = sender;
    lastSecond = second;
    ++taps;
  }
  static int kingdom() { return 7; }

  int legs_ = 4;
  int taps = 0;
  // Plain pointers that own nothing; the tests compare them while their own references still hold
  // the senders.
  Object* lastSender = nullptr;
  Object* lastSecond = nullptr;
  Ref<Animal> friend_;
};

class Cat : public Animal {
 public:
  static constexpr const char* kClassName = "Cat";
  int speak() { return 3; }
};

// The family's messages, declared once and used by the tables, sends and hooks below.
namespace msg {
inline constexpr Message<"speak", int()> speak;
inline constexpr Message<"legs", int()> legs;
inline constexpr Message<"add:to:", int(int, int)> add_to;
inline constexpr Message<"setFriend:", void(Animal*)> setFriend;
inline constexpr Message<"buddy", Ref<Animal>()> buddy;
inline constexpr Message<"tap", void()> tap;
inline constexpr Message<"tapWith:", void(Object*)> tapWith;
inline constexpr Message<"tapWith:and:", void(Object*, Object*)> tapWith_and;
inline constexpr Message<"kingdom", int()> kingdom;
inline constexpr Message<"extraLegs", int()> extraLegs;
inline constexpr Message<"howl", int()> howl;
inline constexpr Message<"other", int()> other;
}  // namespace msg

// Each entry gives a name, a superclass name, a factory, methods and ivars. Dog and Puppy bring
// neither factory nor methods, so what they answer comes from Animal; Cat has its own factory and
// overrides just `speak`.
std::vector<ClassDefinition> zoo() {
  return {
      {"Animal",
       nullptr,
       &makeInstance<Animal>,
       {method<&Animal::speak>(msg::speak), method<&Animal::legs>(msg::legs),
        method<&Animal::add>(msg::add_to), method<&Animal::setFriend>(msg::setFriend),
        method<&Animal::buddy>(msg::buddy), method<&Animal::tap>(msg::tap),
        method<&Animal::tapWith>(msg::tapWith), method<&Animal::tapBoth>(msg::tapWith_and),
        classMethod<&Animal::kingdom>(msg::kingdom)},
       {ivar<&Animal::friend_>("_friend")}},
      {"Dog", "Animal", nullptr, {}, {}},
      {"Puppy", "Dog", nullptr, {}, {}},
      {"Cat", "Animal", &makeInstance<Cat>, {method<&Cat::speak>(msg::speak)}, {}},
  };
}

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() { runtime.addClasses(zoo()); }
  // Looks the name up in whichever runtime is current, so inside an inner `RuntimeScope` the same
  // helper builds objects of that other runtime.
  Ref<Animal> make(const char* name) { return ref_cast<Animal>(class_createInstance(objc_getClass(name))); }
  Runtime runtime;
  // Declared after `runtime` so that it is destroyed first and does not outlast the runtime it
  // points to.
  RuntimeScope scope{&runtime};
};

using IntImp = ImpFor<msg::speak>;
// A hook is a plain function with no state of its own, so the implementation it replaced has to be
// kept in a global. The value outlives a test; each test that runs the hook fills it again.
IntImp gOriginalSpeak = nullptr;
int speakLouder(id self, SEL cmd) {
  return gOriginalSpeak(self, cmd) * 10;
}

TEST_F(RuntimeTest, SelectorsAreInterned) {
  EXPECT_EQ(sel_registerName("speak"), msg::speak.sel());
  // The colon is part of a selector's name, so the two spellings are different selectors.
  EXPECT_NE(msg::speak.sel(), sel_registerName("speak:"));
}

TEST_F(RuntimeTest, SendFindsOwnAndInheritedMethods) {
  // Neither Puppy nor Dog has a `speak`, so the lookup climbs two levels to Animal's.
  EXPECT_EQ(send<int>(make("Puppy"), msg::speak), 1);
  EXPECT_EQ(send<int>(make("Cat"), msg::speak), 3);
  EXPECT_EQ(send<int>(make("Dog"), msg::add_to, 2, 3), 5);
  EXPECT_EQ(send<int>(objc_getClass("Dog"), msg::kingdom), 7);
  // The C++ object comes from Animal's factory, yet its runtime class is the one asked for.
  EXPECT_STREQ(class_getName(object_getClass(make("Puppy"))), "Puppy");
}

TEST_F(RuntimeTest, ObjectArgumentsAndResultsKeepOwnership) {
  Ref<Animal> dog = make("Dog");
  Weak<Animal> weakCat;
  {
    // The inner block ends this reference, which leaves the dog's `friend_` as the sole owner of
    // the cat.
    Ref<Animal> cat = make("Cat");
    weakCat = cat.get();
    send<void>(dog, msg::setFriend, cat);
  }
  ASSERT_TRUE(weakCat);  // the dog owns its friend
  Ref<Animal> buddy = send<Ref<Animal>>(dog, msg::buddy);
  EXPECT_EQ(buddy.get(), weakCat.get());
  // `buddy` is a second owner and must go first; otherwise the cat would survive the next send and
  // the weak reference would still be set.
  buddy = nullptr;
  send<void>(dog, msg::setFriend, nullptr);
  EXPECT_FALSE(weakCat);  // gone with its last owner; the weak reference reads null
}

TEST_F(RuntimeTest, NilReceiverAnswersZero) {
  Animal* nobody = nullptr;
  EXPECT_EQ(send<int>(nobody, msg::speak), 0);
  EXPECT_EQ(send<Ref<Animal>>(nobody, msg::buddy), nullptr);
  send<void>(nobody, sel_registerName("unknownSelector"));  // no method lookup at all
}

TEST_F(RuntimeTest, HookReachesSubclassesThatDoNotOverride) {
  MSHookMessageEx(objc_getClass("Animal"), msg::speak, &speakLouder, &gOriginalSpeak);
  ASSERT_NE(gOriginalSpeak, nullptr);
  EXPECT_EQ(send<int>(make("Animal"), msg::speak), 10);
  // Puppy finds the hooked entry in Animal, and the hook multiplies the original answer: 1 * 10 =
  // 10.
  EXPECT_EQ(send<int>(make("Puppy"), msg::speak), 10);
  EXPECT_EQ(send<int>(make("Cat"), msg::speak), 3);  // its own override is untouched
}

TEST_F(RuntimeTest, HookOnInheritedMethodStaysInThatClass) {
  EXPECT_EQ(send<int>(make("Puppy"), msg::speak), 1);  // fills the caches first
  // Dog has no `speak` of its own, so the hook gives Dog an entry and the slot receives the
  // inherited implementation. Dog and Puppy then answer 1 * 10, Animal still answers 1, and the 1
  // that Puppy's earlier send cached must no longer be used.
  MSHookMessageEx(objc_getClass("Dog"), msg::speak, &speakLouder, &gOriginalSpeak);
  EXPECT_EQ(send<int>(make("Dog"), msg::speak), 10);
  EXPECT_EQ(send<int>(make("Puppy"), msg::speak), 10);
  EXPECT_EQ(send<int>(make("Animal"), msg::speak), 1);
}

TEST_F(RuntimeTest, HookOnMissingClassIsANoOp) {
  IntImp slot = nullptr;
  // The class lookup gives null here. The slot keeps its old value, so a caller that starts it at
  // null can tell that nothing was hooked.
  MSHookMessageEx(objc_getClass("NoSuchClass"), msg::speak, &speakLouder, &slot);
  EXPECT_EQ(slot, nullptr);
}

TEST_F(RuntimeTest, HooksStayInTheirProcess) {
  Runtime other;
  other.addClasses(zoo());
  // The fixture's runtime is still current, so the hook lands there. Opening the other scope
  // before this line would hook `other` instead and make the answer 10.
  MSHookMessageEx(objc_getClass("Animal"), msg::speak, &speakLouder, &gOriginalSpeak);
  RuntimeScope otherScope(&other);
  EXPECT_EQ(send<int>(make("Animal"), msg::speak), 1);
}

int extraLegs(id, SEL) {
  return 5;
}
int catLegs(id, SEL) {
  return 99;
}

TEST_F(RuntimeTest, AddMethodKeepsAnExistingMethod) {
  // The refusal leaves the old entry in place, so `legs` still answers 4 and not 99. In the type
  // string, `i` is the int result, `@` the receiver and `:` the selector.
  EXPECT_FALSE(class_addMethod(objc_getClass("Animal"), msg::legs, &catLegs, "i@:"));
  EXPECT_EQ(send<int>(make("Animal"), msg::legs), 4);
  EXPECT_TRUE(class_addMethod(objc_getClass("Dog"), msg::extraLegs, &extraLegs, "i@:"));
  EXPECT_EQ(send<int>(make("Puppy"), msg::extraLegs), 5);
  EXPECT_TRUE(respondsToSelector(make("Puppy"), msg::extraLegs));
  // Cat is a sibling of Dog, so a method added to Dog is not on its lookup path, while Puppy
  // inherits it.
  EXPECT_FALSE(respondsToSelector(make("Cat"), msg::extraLegs));
}

TEST_F(RuntimeTest, ActionsFitTheMethodsArity) {
  Ref<Animal> dog = make("Dog");
  Ref<Animal> sender = make("Cat");
  Ref<Animal> second = make("Cat");
  // Both objects are offered each time, and the method gets as many as it takes: none for `tap`,
  // the sender for `tapWith:`, both for `tapWith:and:`. Each call adds one to `taps`, which makes
  // 3.
  sendAction(dog, msg::tap, sender, second);
  sendAction(dog, msg::tapWith, sender, second);
  EXPECT_EQ(dog->lastSender, sender.get());
  sendAction(dog, msg::tapWith_and, sender, second);
  EXPECT_EQ(dog->lastSecond, second.get());
  EXPECT_EQ(dog->taps, 3);
}

TEST_F(RuntimeTest, ClassMadeAtRunTimeBuildsInstancesLikeItsSuperclass) {
  Class* cls = objc_allocateClassPair(objc_getClass("Cat"), "Kitten", 0);
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(objc_getClass("Kitten"), nullptr);  // not visible until registered
  objc_registerClassPair(cls);
  Ref<Animal> kitten = make("Kitten");
  // The new class names no factory, so it must use Cat's; an object built by Animal's would fail
  // this cast.
  EXPECT_NE(dynamic_cast<Cat*>(kitten.get()), nullptr);
  EXPECT_EQ(send<int>(kitten, msg::speak), 3);
  EXPECT_TRUE(object_isKindOfClass(kitten, objc_getClass("Animal")));
  EXPECT_EQ(objc_allocateClassPair(objc_getClass("Cat"), "Kitten", 0), nullptr);
}

TEST_F(RuntimeTest, AssociatedObjectsFollowTheirPolicy) {
  // The address of a key is what identifies it, not its value. Two static variables have distinct
  // addresses that stay the same, although both hold 0.
  static const char retainedKey = 0, assignedKey = 0;
  Ref<Animal> dog = make("Dog");
  Weak<Animal> weakBox;
  {
    Ref<Animal> box = make("Cat");
    weakBox = box.get();
    objc_setAssociatedObject(dog, &retainedKey, box, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    // The same box sits under both keys, but just the retaining one counts as an owner, and it is
    // the last one once the block ends.
    objc_setAssociatedObject(dog, &assignedKey, box, OBJC_ASSOCIATION_ASSIGN);
  }
  EXPECT_EQ(objc_getAssociatedObject(dog, &retainedKey).get(), weakBox.get());
  objc_setAssociatedObject(dog, &retainedKey, nullptr, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
  EXPECT_FALSE(weakBox);
  EXPECT_EQ(objc_getAssociatedObject(dog, &assignedKey), nullptr);  // assign does not keep it
}

TEST_F(RuntimeTest, IvarsByNameAreTypedAndCounted) {
  Ref<Animal> dog = make("Dog");
  Ref<Animal> cat = make("Cat");
  // Dog declares no ivars, so the lookup has to reach the `_friend` entry in Animal's definition.
  Ivar friendIvar = class_getInstanceVariable(object_getClass(dog), "_friend");
  ASSERT_NE(friendIvar, nullptr);
  // The setter takes the offset while the getter below takes the `Ivar` itself. Reading `friend_`
  // directly proves that the offset leads to the real member.
  object_setIvar(dog, ivar_getOffset(friendIvar), cat);
  EXPECT_EQ(dog->friend_.get(), cat.get());
  EXPECT_EQ(object_getIvar(dog, friendIvar).get(), cat.get());
  EXPECT_EQ(class_getInstanceVariable(object_getClass(dog), "_missing"), nullptr);
  EXPECT_EQ(object_getIvar(dog, nullptr), nullptr);
}

ImpFor<msg::speak> gReplacedSpeak = nullptr;
int speakSofter(id self, SEL cmd) {
  return gReplacedSpeak(self, cmd) - 1;
}
double speakDouble(id, SEL) {
  return 0.5;
}

// A mismatch between a declaration and its use is a compile error, not a stop at run time.
template <auto F, class M>
concept TableEntry = requires(M m) {
  method<F>(m);
};
template <class M, class... A>
concept Sendable = requires(Ref<Animal> receiver, M m, A... a) {
  send(receiver, m, a...);
};
template <class F, class M>
concept Hook = requires(Class* cls, M m, F hook, F* slot) {
  MSHookMessageEx(cls, m, hook, slot);
};

static_assert(TableEntry<&Animal::speak, decltype(msg::speak)>);
static_assert(!TableEntry<&Animal::legs, decltype(msg::add_to)>, "wrong arity");
static_assert(!TableEntry<&speakDouble, decltype(msg::speak)>, "wrong result type");
// A `short` converts to the declared `int`, so arguments need not match the declared types
// exactly.
static_assert(Sendable<decltype(msg::add_to), int, short>);
static_assert(!Sendable<decltype(msg::add_to), int>, "an argument missing");
static_assert(!Sendable<decltype(msg::setFriend), Ref<Cat>, int>, "an argument too many");
static_assert(!Sendable<decltype(msg::setFriend), const char*>, "a value where an object is declared");
static_assert(Sendable<decltype(msg::setFriend), Object*>, "an untyped object goes anywhere");
static_assert(Hook<decltype(&speakSofter), decltype(msg::speak)>);
static_assert(!Hook<decltype(&speakDouble), decltype(msg::speak)>);

TEST_F(RuntimeTest, DeclaredMessagesSendHookAndAdd) {
  Runtime own;
  own.addClass({"Animal",
                nullptr,
                &makeInstance<Animal>,
                {method<&Animal::speak>(msg::speak), method<&Animal::add>(msg::add_to),
                 method<&Animal::setFriend>(msg::setFriend), method<&Animal::buddy>(msg::buddy)},
                {}});
  // Covers the fixture's scope until the test ends, so `make` and `objc_getClass` now find the
  // smaller Animal of `own`.
  RuntimeScope ownScope(&own);
  Ref<Animal> dog = make("Animal");
  Ref<Animal> cat = make("Animal");
  EXPECT_EQ(send(dog, msg::add_to, 2, 3), 5);
  send(dog, msg::setFriend, cat);
  const Ref<Animal> buddy = send(dog, msg::buddy);  // the declared result type
  EXPECT_EQ(buddy.get(), cat.get());

  MSHookMessageEx(objc_getClass("Animal"), msg::speak, &speakSofter, &gReplacedSpeak);
  // The hook was put in after `dog` was created and still applies to it: 1 - 1 = 0.
  EXPECT_EQ(send(dog, msg::speak), 0);
  EXPECT_TRUE(class_addMethod(objc_getClass("Animal"), msg::howl, &extraLegs, "i@:"));
  EXPECT_TRUE(respondsToSelector(dog, msg::howl));
  EXPECT_EQ(send(dog, msg::howl), 5);
}

TEST_F(RuntimeTest, AddingAMethodEmptiesOnlyItsOwnRuntimesCaches) {
  Runtime other;
  other.addClasses(zoo());
  // Both counters are read before the change, so the test can show that one grows and the other
  // stays equal.
  const auto before = other.methodGeneration();
  const auto ownBefore = runtime.methodGeneration();
  EXPECT_TRUE(class_addMethod(objc_getClass("Dog"), msg::extraLegs, &extraLegs, "i@:"));
  EXPECT_GT(runtime.methodGeneration(), ownBefore);
  EXPECT_EQ(other.methodGeneration(), before);
  EXPECT_EQ(send<int>(make("Puppy"), msg::extraLegs), 5);  // the stale cache was emptied
}

using RuntimeDeathTest = RuntimeTest;

TEST_F(RuntimeDeathTest, UnknownSelectorNamesClassAndSelector) {
  Ref<Animal> dog = make("Dog");
  // The statement runs in a child process and its error output is matched as a regular expression,
  // hence the escaped brackets.
  EXPECT_DEATH(send<void>(dog, sel_registerName("fly")), "-\\[Dog fly\\]: unrecognized selector");
}

TEST_F(RuntimeDeathTest, WrongSignatureNamesClassAndSelector) {
  Ref<Animal> dog = make("Dog");
  // A bare selector carries no declared type, so the mismatch can show only when the message is
  // sent: the method returns `i` and the send asks for `d`.
  EXPECT_DEATH(send<double>(dog, sel_registerName("speak")),
               "-\\[Dog speak\\]: method has signature i@: but was sent as d@:");
  // `other` is declared to return int, but the type string says `v`, void; the two must agree.
  EXPECT_DEATH(class_addMethod(objc_getClass("Dog"), msg::other, &extraLegs, "v@:"), "types");
}

}  // namespace
