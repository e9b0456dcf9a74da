// Message send beside a C++ virtual call and the GNU Objective-C runtime's send, a hooked send
// beside the unhooked one, and a send to nil.
#include <benchmark/benchmark.h>

#include "platform/foundation/foundation.h"
#ifdef VELUMO_GNU_OBJC_PEER
#include "bench/gnu_objc_peer.h"
#endif

namespace {

using objc::id;
using objc::SEL;

class Counter : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "Counter";
  // Out of line, as the implementation behind a send is: the comparison is call against call.
  [[gnu::noinline]] virtual int next() { return ++value; }
  int nextImpl() { return ++value; }
  int value = 0;
};

constexpr objc::Message<"next", int()> kNext;

class Fixture {
 public:
  Fixture() {
    runtime.addClasses(foundation::foundationClasses());
    runtime.addClasses(
        {{"Counter", "NSObject", &objc::makeInstance<Counter>, {objc::method<&Counter::nextImpl>(kNext)}, {}},
         {"HookedCounter", "Counter", nullptr, {}, {}}});
  }
  objc::Runtime runtime;
  objc::RuntimeScope scope{&runtime};
};

objc::ImpFor<kNext> gOriginalNext = nullptr;
int hookedNext(id self, SEL cmd) {
  return gOriginalNext(self, cmd);
}

void BM_VirtualCall(benchmark::State& state) {
  Fixture fixture;
  objc::Ref<Counter> counter = objc::alloc<Counter>();
  Counter* target = counter.get();
  benchmark::DoNotOptimize(target);
  for (auto _ : state) benchmark::DoNotOptimize(target->next());
}
BENCHMARK(BM_VirtualCall);

void BM_CachedSend(benchmark::State& state) {
  Fixture fixture;
  objc::Ref<Counter> counter = objc::alloc<Counter>();
  Counter* target = counter.get();
  benchmark::DoNotOptimize(target);
  for (auto _ : state) benchmark::DoNotOptimize(objc::send(target, kNext));
}
BENCHMARK(BM_CachedSend);

#ifdef VELUMO_GNU_OBJC_PEER
void BM_GnuObjcSend(benchmark::State& state) {
  void* counter = velumoGnuCounterMake();
  constexpr long kBatch = 1000;
  while (state.KeepRunningBatch(kBatch)) benchmark::DoNotOptimize(velumoGnuSendNext(counter, kBatch));
  velumoGnuCounterFree(counter);
}
BENCHMARK(BM_GnuObjcSend);
#endif

void BM_HookedSend(benchmark::State& state) {
  Fixture fixture;
  objc::Class* cls = objc::objc_getClass("HookedCounter");
  objc::MSHookMessageEx(cls, kNext, &hookedNext, &gOriginalNext);
  objc::Ref<Counter> counter = objc::ref_cast<Counter>(cls->createInstance());
  Counter* target = counter.get();
  benchmark::DoNotOptimize(target);
  for (auto _ : state) benchmark::DoNotOptimize(objc::send(target, kNext));
}
BENCHMARK(BM_HookedSend);

void BM_NilSend(benchmark::State& state) {
  Fixture fixture;
  Counter* target = nullptr;
  benchmark::DoNotOptimize(target);
  for (auto _ : state) {
    benchmark::DoNotOptimize(target);
    benchmark::DoNotOptimize(objc::send(target, kNext));
  }
}
BENCHMARK(BM_NilSend);

}  // namespace
