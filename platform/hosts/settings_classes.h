// The Settings app's own private classes that its root list and passcode page are built from:
//   - PSBadgedTableCell: a row with an update badge, set through `badgeWithInteger:` and shown by
//     its `_badgeImageView` and `_badgeNumberLabel` (hidden while there is no badge);
//   - PSPasscodeField: `initWithNumberOfEntryFields:` makes one dash view per field into
//     `_dashViews`; laying out shows whatever `_dashViews` holds then;
//   - PSPasscodeController: the page the "Passcode" row opens, with a field of four entries.
#pragma once

#include <optional>

#include "platform/hosts/messages.h"
#include "platform/preferences/table_cell.h"

namespace hosts {

using foundation::NSInteger;
using foundation::NSString;
using objc::Object;
using objc::Ref;

class PSBadgedTableCell : public preferences::PSTableCell {
 public:
  static constexpr const char* kClassName = "PSBadgedTableCell";
  static objc::ClassDefinition definition();

 private:
  void badgeWithIntegerImpl(NSInteger badge);
  void layoutSubviewsImpl();
  Ref<uikit::UIImageView> _badgeImageView;
  Ref<uikit::UILabel> _badgeNumberLabel;
  NSInteger badge_ = 0;
};

class PSPasscodeField : public uikit::UIView {
 public:
  static constexpr const char* kClassName = "PSPasscodeField";
  static objc::ClassDefinition definition();

  // `[[PSPasscodeField alloc] initWithNumberOfEntryFields:]`.
  static Ref<PSPasscodeField> make(NSInteger fields);

 private:
  Ref<Object> initWithNumberOfEntryFieldsImpl(NSInteger fields);
  void layoutSubviewsImpl();
  Ref<foundation::NSArray> _dashViews;
  std::vector<Ref<uikit::UIView>> laidOut_;
};

// What the passcode page shows: its entry marks, as dots (image views) or dashes.
struct PasscodeReadout {
  bool dots = false;
  std::size_t count = 0;
};

class PSPasscodeController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "PSPasscodeController";
  static objc::ClassDefinition definition();

  // Lays the field out and reads what it shows.
  PasscodeReadout readout();

 private:
  void loadViewImpl();
  Ref<PSPasscodeField> field_;
};

}  // namespace hosts
