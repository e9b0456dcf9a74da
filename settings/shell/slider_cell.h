// TKVelumoSliderCell: a slider row that also takes an exact value. An invisible button over the
// right end opens an entry box; a typed value within the row's `min` and `max` is announced in the
// Settings app as "sliderValueChanged" (object the row, "settingsKey" and "newValue"), and the page
// observing it stores it. A value outside the range (or not a finite number) opens the error box,
// whose button opens the entry box again. The cell itself stores nothing. The title label, the
// slider and the footer label stand one under the other by constraints, the slider spanning the row.
#pragma once

#include "platform/preferences/slider_cell.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/toolbar.h"

namespace velumo {

using objc::Ref;

class TKVelumoSliderCell : public preferences::PSSliderTableCell {
 public:
  static constexpr const char* kClassName = "TKVelumoSliderCell";
  static objc::ClassDefinition definition();

  // Alert tags: the delegate method tells the two boxes apart by them.
  static constexpr foundation::NSInteger kEntryBoxTag = 342879;
  static constexpr foundation::NSInteger kErrorBoxTag = 85230234;

  Ref<uikit::UILabel> labelText() const { return labelText_; }
  Ref<uikit::UILabel> footerText() const { return footerText_; }
  Ref<uikit::UIButton> entryButton() const { return entryButton_; }
  // The entry box last opened, or nil.
  Ref<uikit::UIAlertView> alert() const { return alert_; }

  TKVelumoSliderCell();
  ~TKVelumoSliderCell() override;

 protected:
  Ref<objc::Object> initImpl(foundation::NSInteger style, foundation::NSString* reuseIdentifier,
                             preferences::PSSpecifier* row);
  void presentPopupImpl();
  void typeMinusImpl();
  void typePointImpl();
  void clickedButtonImpl(uikit::UIAlertView* alertView, foundation::NSInteger index);

 private:
  float minimum();
  float maximum();
  // The toolbar the entry box's keyboard shows for this row's range, or nil.
  Ref<uikit::UIToolbar> keyboardToolbar();
  void enterTypedValue();
  void showErrorBox();
  Ref<uikit::UITextField> entryField();
  // Lays the title, the slider and the footer out by constraints in the content view.
  void stackDownTheContentView(uikit::UISlider* track);

  Ref<uikit::UILabel> labelText_;
  Ref<uikit::UILabel> footerText_;
  Ref<foundation::NSString> title_;
  Ref<foundation::NSString> footer_;
  Ref<uikit::UIButton> entryButton_;
  Ref<uikit::UIAlertView> alert_;
};

}  // namespace velumo
