// The status bar of a UIKit app, through the private item views the platform draws it with, each
// asked through send so a library's hooks take part:
//   - the service item shows the `serviceString` its
//     `updateForContentType:serviceString:serviceCrossfadeString:maxWidth:actions:` receives;
//   - the time item asks its own `textStyle` (1 for the app's bar) and sets a bold attributed text
//     on its glyph view through `_UIExpandingGlyphsView setAttributedString:`; the text shows bold
//     while it carries a font attribute;
//   - the breadcrumb back to the app this one was opened from shows only while the foreground
//     style's `canShowBreadcrumbs` allows it.
// Each process has one bar, redrawn when the app comes to the front and when the service changes.
#pragma once

#include <string>

#include "platform/foundation/attributed_string.h"
#include "platform/uikit/view.h"

namespace uikit {

class UIStatusBarForegroundStyleAttributes : public NSObject {
 public:
  static constexpr const char* kClassName = "UIStatusBarForegroundStyleAttributes";
  static objc::ClassDefinition definition();

 private:
  bool canShowBreadcrumbsImpl() const { return true; }
};

class _UIExpandingGlyphsView : public UIView {
 public:
  static constexpr const char* kClassName = "_UIExpandingGlyphsView";
  static objc::ClassDefinition definition();

  Ref<foundation::NSAttributedString> attributedString() const { return text_; }

 private:
  void setAttributedStringImpl(foundation::NSAttributedString* text) { text_ = text; }
  Ref<foundation::NSAttributedString> text_;
};

class UIStatusBarServiceItemView : public UIView {
 public:
  static constexpr const char* kClassName = "UIStatusBarServiceItemView";
  static objc::ClassDefinition definition();

  // The carrier text shown.
  Ref<NSString> shownText() const { return shown_; }

 private:
  // Registered as `BOOL (NSInteger, NSString*, NSString*, CGFloat, NSInteger)`.
  bool updateImpl(NSInteger contentType, NSString* serviceString, NSString* crossfadeString, CGFloat maxWidth,
                  NSInteger actions);
  Ref<NSString> shown_;
};

class UIStatusBarTimeItemView : public UIView {
 public:
  static constexpr const char* kClassName = "UIStatusBarTimeItemView";
  static objc::ClassDefinition definition();

  // Asks the style and sets the time's text on the glyph view, both through send.
  void redraw(const std::string& time);
  NSInteger lastStyle() const { return lastStyle_; }
  Ref<_UIExpandingGlyphsView> glyphs() const { return glyphs_; }

 private:
  NSInteger textStyleImpl() const { return 1; }
  Ref<_UIExpandingGlyphsView> glyphs_;
  NSInteger lastStyle_ = -1;
};

// What the bar shows, for tests and the command-line device.
struct StatusBarReadout {
  std::string carrier;
  NSInteger timeStyle = 0;
  bool timeBold = false;
  std::string breadcrumb;  // the app's name, or empty for none
};

class UIStatusBar : public UIView {
 public:
  static constexpr const char* kClassName = "UIStatusBar";
  static objc::ClassDefinition definition();

  // The running process's bar, made on first use; nil in a process without these classes.
  static Ref<UIStatusBar> shared();
  // Redraws every item: the service string as the telephony service gives it, and the breadcrumb
  // back to `openedFrom` (empty: none).
  void update(const std::string& serviceString, const std::string& openedFrom);
  StatusBarReadout readout() const;

 private:
  Ref<UIStatusBarServiceItemView> service_;
  Ref<UIStatusBarTimeItemView> time_;
  Ref<UIStatusBarForegroundStyleAttributes> style_;
  std::string breadcrumb_;
};

}  // namespace uikit
