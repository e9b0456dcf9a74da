/*
 * Draws the process's status bar by sending messages to its item views and reads back what they
 * ended up holding. shared() builds the bar and its parts once; update() then passes the carrier
 * text to the service item, has the time item redraw, and decides on the breadcrumb. readout()
 * gathers the result from the items' stored state, so a hook that altered an argument or an answer
 * along the way shows in it.
 */
#include "platform/uikit/status_bar.h"

#include "platform/uikit/font.h"

namespace uikit {

namespace {

using objc::method;

// The time is fixed, so each redraw shows the same text.
constexpr const char* kShownTime = "9:41 AM";
constexpr CGFloat kStatusBarHeight = 20;
constexpr CGFloat kServiceMaxWidth = 120;

struct StatusBarState {
  // A strong reference, which keeps the bar alive between calls to shared().
  Ref<UIStatusBar> bar;
};

}  // namespace

objc::ClassDefinition UIStatusBarForegroundStyleAttributes::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIStatusBarForegroundStyleAttributes>,
          {method<&UIStatusBarForegroundStyleAttributes::canShowBreadcrumbsImpl>(msg::canShowBreadcrumbs)},
          {}};
}

objc::ClassDefinition _UIExpandingGlyphsView::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<_UIExpandingGlyphsView>,
          {method<&_UIExpandingGlyphsView::setAttributedStringImpl>(msg::setAttributedString),
           method<&_UIExpandingGlyphsView::attributedString>(msg::attributedString)},
          {}};
}

// Keeps only the service string; the content type, crossfade string, width and actions are
// accepted but unused. The parameters still have to be there, in this order, to match what
// update() sends.
bool UIStatusBarServiceItemView::updateImpl(NSInteger, NSString* serviceString, NSString*, CGFloat,
                                            NSInteger) {
  shown_ = serviceString;
  return true;
}

objc::ClassDefinition UIStatusBarServiceItemView::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIStatusBarServiceItemView>,
          {method<&UIStatusBarServiceItemView::updateImpl>(
              msg::updateForContentType_serviceString_serviceCrossfadeString_maxWidth_actions)},
          {}};
}

void UIStatusBarTimeItemView::redraw(const std::string& time) {
  // The glyph view is made at the first redraw and reused, so repeated redraws do not pile up
  // subviews.
  if (!glyphs_) {
    glyphs_ = makeView<_UIExpandingGlyphsView>();
    addSubview(glyphs_);
  }
  // Asked again at each redraw and kept for readout(); before the first redraw lastStyle_ is -1.
  lastStyle_ = objc::send(this, msg::textStyle);
  Ref<foundation::NSMutableDictionary> attributes = foundation::NSMutableDictionary::make();
  // readout() takes the presence of this attribute as bold, whatever font it holds. A hook that
  // replaces the text with one lacking the attribute makes the time read as not bold.
  attributes->setObject(UIFont::boldSystemFontOfSize(12), NSFontAttributeName);
  objc::send(glyphs_, msg::setAttributedString,
             foundation::NSAttributedString::make(NSString::make(time), attributes));
}

objc::ClassDefinition UIStatusBarTimeItemView::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIStatusBarTimeItemView>,
          {method<&UIStatusBarTimeItemView::textStyleImpl>(msg::textStyle)},
          {}};
}

Ref<UIStatusBar> UIStatusBar::shared() {
  objc::Runtime* runtime = objc::Runtime::current();
  // The class is checked before anything is made, so a process without it gets nil and callers
  // must be ready for that.
  if (!runtime || !objc::objc_getClass(kClassName)) return nullptr;
  StatusBarState& state = runtime->local<StatusBarState>();
  if (!state.bar) {
    Ref<UIStatusBar> bar = makeView<UIStatusBar>(CGRect{{0, 0}, {0, kStatusBarHeight}});
    // update() and readout() follow these three references without a null check, so they must be
    // filled before the bar is handed out. A UIStatusBar made by other means lacks them.
    bar->service_ = makeView<UIStatusBarServiceItemView>();
    bar->time_ = makeView<UIStatusBarTimeItemView>();
    bar->style_ = objc::send<Ref<UIStatusBarForegroundStyleAttributes>>(
        objc::alloc<UIStatusBarForegroundStyleAttributes>(), msg::init);
    bar->addSubview(bar->service_);
    bar->addSubview(bar->time_);
    // Stored last, once the bar is complete.
    state.bar = bar;
  }
  return state.bar;
}

void UIStatusBar::update(const std::string& serviceString, const std::string& openedFrom) {
  // The zeros and the nil are given explicit types to agree with the parameters of updateImpl.
  objc::send(service_, msg::updateForContentType_serviceString_serviceCrossfadeString_maxWidth_actions,
             NSInteger{0}, NSString::make(serviceString), static_cast<NSString*>(nullptr), kServiceMaxWidth,
             NSInteger{0});
  time_->redraw(kShownTime);
  // The style is asked only when there is an app to go back to; with an empty openedFrom no
  // canShowBreadcrumbs message is sent.
  const bool crumb = !openedFrom.empty() && objc::send(style_, msg::canShowBreadcrumbs);
  breadcrumb_ = crumb ? openedFrom : "";
}

StatusBarReadout UIStatusBar::readout() const {
  StatusBarReadout readout;
  // No service string has arrived before the first update, and the carrier then stays empty.
  if (Ref<NSString> carrier = service_->shownText()) readout.carrier = carrier->utf8();
  readout.timeStyle = time_->lastStyle();
  // Before the first redraw there is no glyph view, and the time counts as not bold.
  Ref<foundation::NSAttributedString> time = time_->glyphs() ? time_->glyphs()->attributedString() : nullptr;
  readout.timeBold = time && time->hasAttribute(NSFontAttributeName);
  readout.breadcrumb = breadcrumb_;
  return readout;
}

objc::ClassDefinition UIStatusBar::definition() {
  // Registers no selectors of its own: update() and readout() are plain C++ calls, and hooks act
  // on the item views instead.
  return {kClassName, "UIView", &objc::makeInstance<UIStatusBar>, {}, {}};
}

}  // namespace uikit
