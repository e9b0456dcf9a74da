// TKVelumoStepperCell: a stepper row that stores its own value. At its first layout it takes a
// working copy of the area dictionary its row names (`defaultsKey`) and shows the value under the
// row's `key`, or the row's `default` (kept in the copy only, never stored). Each press stores the
// stepper's value as a real number through the write protocol, posts the general change
// notification by name and, when the row asks for it, "stepperValueChanged" with the key.
#pragma once

#include "platform/foundation/dictionary.h"
#include "platform/preferences/table_cell.h"

namespace velumo {

using objc::Ref;

class TKVelumoStepperCell : public preferences::PSTableCell {
 public:
  static constexpr const char* kClassName = "TKVelumoStepperCell";
  static objc::ClassDefinition definition();

  Ref<uikit::UIStepper> stepper() const { return stepper_; }
  Ref<uikit::UILabel> label() const { return label_; }
  Ref<foundation::NSMutableDictionary> userDefaults() const { return userDefaults_; }

  TKVelumoStepperCell();
  ~TKVelumoStepperCell() override;

 protected:
  Ref<objc::Object> initImpl(foundation::NSInteger style, foundation::NSString* reuseIdentifier,
                             preferences::PSSpecifier* row);
  void layoutSubviewsImpl();
  void stepperPressedImpl(objc::Object* sender);
  void setUserDefaultsImpl(objc::Object* dictionary);

 private:
  // The row's boolean or number property `name`, or nil when the row has none.
  objc::Object* rowProperty(const char* name);
  bool rowFlag(const char* name);
  void applyRowProperties();
  void showValue();

  Ref<uikit::UIStepper> stepper_;
  Ref<uikit::UILabel> label_;
  Ref<foundation::NSMutableDictionary> userDefaults_;
};

}  // namespace velumo
