// Message send beside a C++ virtual call and the GNU Objective-C runtime's send, a hooked send
// beside the same work without the runtime and beside the unhooked send, and a send to nil. Each is
// timed alone, and each compared pair is also compared round by round (paired.h).
#include <benchmark/benchmark.h>

#include "bench/paired.h"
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

objc::ImpFor<kNext> gOriginalNext = nullptr;
int hookedNext(id self, SEL cmd) {
  return gOriginalNext(self, cmd);
}

// The hooked send's work without the runtime: a virtual call whose method, as the hook does, calls
// the original implementation through a function pointer kept in a variable.
int originalNext(Counter* counter) {
  return counter->nextImpl();
}
int (*gOriginalOfTrampoline)(Counter*) = nullptr;
class TrampolineCounter : public Counter {
 public:
  static constexpr const char* kClassName = "TrampolineCounter";
  [[gnu::noinline]] int next() override { return gOriginalOfTrampoline(this); }
};

// Sends per round: enough that a round's clock reads cost nothing beside it.
constexpr long kRound = 10000;

// A counter of each kind, and one round of calls to each: a cached send, the same send to an
// instance of a subclass whose method is hooked, a virtual call, a virtual call through a
// trampoline and a GNU runtime send.
class Calls {
 public:
  Calls() {
    runtime_.addClasses(foundation::foundationClasses());
    runtime_.addClasses(
        {{"Counter", "NSObject", &objc::makeInstance<Counter>, {objc::method<&Counter::nextImpl>(kNext)}, {}},
         {"HookedCounter", "Counter", nullptr, {}, {}},
         {"TrampolineCounter", "Counter", &objc::makeInstance<TrampolineCounter>, {}, {}}});
    objc::Class* hookedClass = objc::objc_getClass("HookedCounter");
    objc::MSHookMessageEx(hookedClass, kNext, &hookedNext, &gOriginalNext);
    plain_ = objc::alloc<Counter>();
    hooked_ = objc::ref_cast<Counter>(hookedClass->createInstance());
    // Set at run time, as the hook's slot is, so the compiler cannot call the original directly.
    int (*original)(Counter*) = &originalNext;
    benchmark::DoNotOptimize(original);
    gOriginalOfTrampoline = original;
    trampoline_ = objc::alloc<TrampolineCounter>();
#ifdef VELUMO_GNU_OBJC_PEER
    gnu_ = velumoGnuCounterMake();
#endif
  }
  ~Calls() {
#ifdef VELUMO_GNU_OBJC_PEER
    velumoGnuCounterFree(gnu_);
#endif
  }

  void cachedSends() {
    sends<0>(plain_.get());
  }
  void hookedSends() {
    sends<1>(hooked_.get());
  }
  void virtualCalls() {
    calls<0>(plain_.get());
  }
  void trampolineCalls() {
    calls<1>(trampoline_.get());
  }
#ifdef VELUMO_GNU_OBJC_PEER
  // The loop lives in the Objective-C file, so each send is the compiler's own sequence.
  void gnuSends() {
    benchmark::DoNotOptimize(velumoGnuSendNext(gnu_, kRound));
  }
#endif

 private:
  // A round's loop, out of line in a function aligned to a cache line, as the GNU send's loop is, so
  // it lies at the same place in its line whatever code surrounds it: a loop of a few instructions
  // runs slower where it straddles two lines, so an inlined copy would time differently wherever the
  // linker happened to place it. Each workload has a copy of its own (`Site`): in one loop shared by
  // two workloads whose rounds alternate, the indirect call would change target round by round and
  // be mispredicted, a cost neither workload has on its own.
  template <int Site>
  [[gnu::noinline, gnu::aligned(64)]] static void sends(Counter* target) {
    benchmark::DoNotOptimize(target);
    for (long i = 0; i < kRound; ++i) benchmark::DoNotOptimize(objc::send(target, kNext));
  }
  template <int Site>
  [[gnu::noinline, gnu::aligned(64)]] static void calls(Counter* target) {
    benchmark::DoNotOptimize(target);
    for (long i = 0; i < kRound; ++i) benchmark::DoNotOptimize(target->next());
  }

  objc::Runtime runtime_;
  objc::RuntimeScope scope_{&runtime_};
  objc::Ref<Counter> plain_, hooked_, trampoline_;
  void* gnu_ = nullptr;
};

// Times one kind of call alone, a round at a time.
template <void (Calls::*kRoundOf)()>
void timeAlone(benchmark::State& state) {
  Calls calls;
  while (state.KeepRunningBatch(kRound)) (calls.*kRoundOf)();
}

// Compares one kind of call with its peer, round against round.
template <void (Calls::*kMeasured)(), void (Calls::*kPeer)()>
void timePaired(benchmark::State& state) {
  Calls calls;
  bench::comparePaired(
      state, [&] { (calls.*kMeasured)(); }, [&] { (calls.*kPeer)(); }, kRound);
}

BENCHMARK(timeAlone<&Calls::virtualCalls>)->Name("BM_VirtualCall");
BENCHMARK(timeAlone<&Calls::cachedSends>)->Name("BM_CachedSend");
BENCHMARK(timeAlone<&Calls::hookedSends>)->Name("BM_HookedSend");
BENCHMARK(timeAlone<&Calls::trampolineCalls>)->Name("BM_TrampolineCall");
BENCHMARK(timePaired<&Calls::cachedSends, &Calls::virtualCalls>)->Name("BM_CachedSend_vs_VirtualCall");
BENCHMARK(timePaired<&Calls::hookedSends, &Calls::trampolineCalls>)->Name("BM_HookedSend_vs_TrampolineCall");
BENCHMARK(timePaired<&Calls::hookedSends, &Calls::cachedSends>)->Name("BM_HookedSend_vs_CachedSend");
#ifdef VELUMO_GNU_OBJC_PEER
BENCHMARK(timeAlone<&Calls::gnuSends>)->Name("BM_GnuObjcSend");
BENCHMARK(timePaired<&Calls::cachedSends, &Calls::gnuSends>)->Name("BM_CachedSend_vs_GnuObjcSend");
#endif

void BM_NilSend(benchmark::State& state) {
  Counter* target = nullptr;
  benchmark::DoNotOptimize(target);
  for (auto _ : state) {
    benchmark::DoNotOptimize(target);
    benchmark::DoNotOptimize(objc::send(target, kNext));
  }
}
BENCHMARK(BM_NilSend);

}  // namespace
