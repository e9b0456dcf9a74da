// PSSegmentTableCell: a row of segments, one per value of the row (titled from its short titles,
// else its titles). The segment of the first value equal to the getter's is chosen; choosing a
// segment hands that value object to the setter.
#pragma once

#include <string>
#include <vector>

#include "platform/preferences/table_cell.h"

namespace preferences {

class PSSegmentTableCell : public PSTableCell {
 public:
  static constexpr const char* kClassName = "PSSegmentTableCell";
  static objc::ClassDefinition definition();

  // A person picks segment `index`: refused when the cell is disabled or the index is not a segment.
  bool chooseSegment(NSInteger index) { return objc::send<bool>(this, msg::chooseSegmentAtIndex, index); }
  // The chosen segment, or -1 when the current value is none of the row's values.
  NSInteger selectedIndex() const { return selected_; }
  std::vector<std::string> segmentTitles() const;

  PSSegmentTableCell();
  ~PSSegmentTableCell() override;

 protected:
  void refreshImpl(PSSpecifier* row);
  bool chooseSegmentImpl(NSInteger index);

 private:
  NSInteger selected_ = -1;
};

}  // namespace preferences
