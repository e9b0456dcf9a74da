/*
 * Keeps a text beside an ordered list of runs, each pairing a range with a dictionary of
 * attributes. A string starts as one run over its whole text, and readers walk that list in order.
 * Edits happen on a mutable copy: removal first splits runs at the ends of its range, then
 * replaces the dictionaries of the runs inside it. The definitions at the end bind these methods
 * to message names for the runtime.
 */
#include "platform/foundation/attributed_string.h"

#include <algorithm>

namespace foundation {

namespace {
using objc::method;
}

Ref<NSAttributedString> NSAttributedString::make(const NSString* text, const NSDictionary* attributes) {
  Ref<NSAttributedString> string = objc::alloc<NSAttributedString>();
  string->text_ = text ? Ref<NSString>(const_cast<NSString*>(text)) : NSString::make("");
  // The text must be set first, since length() reads it. Even an empty text gets a run, of length
  // 0, and its dictionary is never null, which the other methods rely on when they dereference it.
  string->runs_.push_back({{0, string->length()}, attributes ? attributes->copy() : NSDictionary::make()});
  return string;
}

Ref<NSMutableAttributedString> NSAttributedString::mutableCopy() const {
  Ref<NSMutableAttributedString> copy = objc::alloc<NSMutableAttributedString>();
  copy->text_ = text_;
  // Copies the run list but shares the dictionaries, so splitting runs in the copy leaves the
  // original's ranges alone.
  copy->runs_ = runs_;
  return copy;
}

void NSAttributedString::enumerateAttributesInRange(NSRange range, NSUInteger, AttributesBlock block) const {
  if (!block) return;
  const NSUInteger end = std::min(range.end(), length());
  for (const Run& run : runs_) {
    const NSUInteger from = std::max(run.range.location, range.location);
    const NSUInteger to = std::min(run.range.end(), end);
    // Skips runs outside the range. With runs {0,3} and {3,4}, the range {2,3} gives the block
    // {2,1} and then {3,2}.
    if (from >= to) continue;
    bool stop = false;
    block(run.attributes.get(), {from, to - from}, &stop);
    if (stop) return;
  }
}

bool NSAttributedString::hasAttribute(std::string_view name) const {
  return std::any_of(runs_.begin(), runs_.end(),
                     [&](const Run& run) { return run.attributes->objectForKey(name) != nullptr; });
}

bool NSAttributedString::isEqual(const Object* other) const {
  auto* string = dynamic_cast<const NSAttributedString*>(other);
  if (!string || !foundation::isEqual(text_.get(), string->text_.get()) ||
      runs_.size() != string->runs_.size())
    return false;
  for (std::size_t i = 0; i < runs_.size(); ++i)
    if (runs_[i].range.location != string->runs_[i].range.location ||
        runs_[i].range.length != string->runs_[i].range.length ||
        !runs_[i].attributes->isEqual(string->runs_[i].attributes.get()))
      return false;
  return true;
}

std::string NSAttributedString::describe() const {
  std::string out = text_ ? text_->utf8() : "";
  for (const Run& run : runs_) out += run.attributes->describe();
  return out;
}

void NSMutableAttributedString::splitAt(NSUInteger at) {
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    Run& run = runs_[i];
    // A position already on a run boundary, or outside the run, needs no split, so no empty run
    // arises.
    if (at <= run.range.location || at >= run.range.end()) continue;
    // The tail is built and the run shortened before the insert, which may reallocate and
    // invalidate `run`. Splitting {0,10} at 4 leaves {0,4} and {4,6}.
    Run tail{{at, run.range.end() - at}, run.attributes};
    run.range.length = at - run.range.location;
    runs_.insert(runs_.begin() + static_cast<long>(i) + 1, tail);
    return;
  }
}

void NSMutableAttributedString::removeAttribute(const NSString* name, NSRange range) {
  if (!name) return;
  const NSUInteger end = std::min(range.end(), length());
  if (range.location >= end) return;
  splitAt(range.location);
  splitAt(end);
  for (Run& run : runs_) {
    // After both splits each run lies wholly inside or outside the range. Removing over {3,4} from
    // one run {0,10} gives {0,3}, {3,4} and {7,3}, and only the middle one passes.
    if (run.range.location < range.location || run.range.end() > end) continue;
    if (!run.attributes->objectForKey(name)) continue;
    // The dictionary may be shared with the other half of a split or with the string this was
    // copied from, so a changed copy replaces it.
    Ref<NSMutableDictionary> changed = run.attributes->mutableCopy();
    changed->removeObjectForKey(name->utf8());
    run.attributes = changed->copy();
  }
}

objc::ClassDefinition NSAttributedString::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<NSAttributedString>,
          {
              method<&NSAttributedString::string>(msg::string),
              method<&NSAttributedString::length>(msg::length),
              method<&NSAttributedString::mutableCopy>(msg::mutableCopy),
              method<&NSAttributedString::enumerateAttributesInRange>(
                  msg::enumerateAttributesInRange_options_usingBlock),
          },
          {}};
}

objc::ClassDefinition NSMutableAttributedString::definition() {
  return {kClassName,
          "NSAttributedString",
          &objc::makeInstance<NSMutableAttributedString>,
          {method<&NSMutableAttributedString::removeAttribute>(msg::removeAttribute_range)},
          {}};
}

}  // namespace foundation
