// NSAttributedString and NSMutableAttributedString: a text with attribute dictionaries over runs of
// it. Only what the system does with them: made with one dictionary over the whole text, read run
// by run, and an attribute removed over a range.
#pragma once

#include <functional>
#include <vector>

#include "platform/foundation/dictionary.h"
#include "platform/foundation/string.h"

namespace foundation {

class NSMutableAttributedString;

class NSAttributedString : public NSObject {
 public:
  static constexpr const char* kClassName = "NSAttributedString";

  // `[[NSAttributedString alloc] initWithString:attributes:]` (nil attributes: none).
  static Ref<NSAttributedString> make(const NSString* text, const NSDictionary* attributes = nullptr);

  Ref<NSString> string() const { return text_; }
  NSUInteger length() const { return text_ ? text_->length() : 0; }
  Ref<NSMutableAttributedString> mutableCopy() const;
  // Calls `block` once per run that meets `range`, with the part of the run inside it.
  void enumerateAttributesInRange(NSRange range, NSUInteger options, AttributesBlock block) const;
  // Whether any run carries an attribute of that name.
  bool hasAttribute(std::string_view name) const;

  bool isEqual(const Object* other) const override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  struct Run {
    NSRange range;
    Ref<NSDictionary> attributes;
  };
  Ref<NSString> text_;
  std::vector<Run> runs_;  // in order, covering the whole text
};

class NSMutableAttributedString : public NSAttributedString {
 public:
  static constexpr const char* kClassName = "NSMutableAttributedString";

  // Removes the attribute named `name` wherever it lies inside `range`; runs are split at its ends.
  void removeAttribute(const NSString* name, NSRange range);
  static objc::ClassDefinition definition();

 private:
  friend class NSAttributedString;
  // Splits the run containing `at` so that a run starts there.
  void splitAt(NSUInteger at);
};

}  // namespace foundation
