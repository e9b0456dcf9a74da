// TKVelumoColorPreviewTableCell: the cell of a colour row. When made, it reads the colour text
// stored under the row's `colorKey` in the area dictionary its row names (`defaultsKey`), or takes
// the row's `defaultColor`, and shows its swatch as the accessory view. The swatch is drawn once:
// a refreshed row gets a new cell, and so a new swatch.
#pragma once

#include "platform/preferences/table_cell.h"

namespace velumo {

class TKVelumoColorPreviewTableCell : public preferences::PSTableCell {
 public:
  static constexpr const char* kClassName = "TKVelumoColorPreviewTableCell";
  static objc::ClassDefinition definition();

 protected:
  objc::Ref<objc::Object> initImpl(foundation::NSInteger style, foundation::NSString* reuseIdentifier,
                                   preferences::PSSpecifier* row);
  objc::Ref<objc::Object> initWithSpecifierImpl(preferences::PSSpecifier* row);
};

}  // namespace velumo
