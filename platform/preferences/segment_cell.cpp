/*
 * Keeps one piece of state, the chosen index, and derives the rest from the row. refreshImpl sets
 * the index from the value the getter answers, and chooseSegmentImpl sets it from a touch and then
 * hands the value to the setter. Titles are worked out again on each call, one per value, so a
 * position means the same segment in both lists.
 */
#include "platform/preferences/segment_cell.h"

#include "platform/preferences/row_values.h"

namespace preferences {

using objc::method;

PSSegmentTableCell::PSSegmentTableCell() = default;
PSSegmentTableCell::~PSSegmentTableCell() = default;

std::vector<std::string> PSSegmentTableCell::segmentTitles() const {
  std::vector<std::string> titles;
  const PSSpecifier* row = specifierImpl().get();
  Ref<NSArray> values = row ? row->values() : nullptr;
  if (!values) return titles;
  Ref<NSArray> fullTitles = row->titles();
  Ref<NSDictionary> shortTitles = row->shortTitleDictionary();
  for (NSUInteger i = 0; i < values->count(); ++i) {
    // The short title is tried first, then the full title at the same position, then an empty
    // string. Values 0, 1, 2 with the titles "Off" and "Low" and no short titles give "Off", "Low"
    // and "".
    Object* title =
        shortTitles ? shortTitles->objectForKey(titleKeyForValue(values->objectAtIndex(i))) : nullptr;
    if (!title && fullTitles && i < fullTitles->count()) title = fullTitles->objectAtIndex(i);
    titles.push_back(title ? foundation::describe(title) : std::string());
  }
  return titles;
}

void PSSegmentTableCell::refreshImpl(PSSpecifier* row) {
  objc::sendSuper<void>(objc::classOf<PSSegmentTableCell>(), this, msg::refreshCellContentsWithSpecifier,
                        row);
  Ref<PSSpecifier> shown = specifier();
  const NSUInteger index = shown ? shown->indexOfValue(readRowValue(shown)) : foundation::NSNotFound;
  selected_ = index == foundation::NSNotFound ? -1 : static_cast<NSInteger>(index);
}

bool PSSegmentTableCell::chooseSegmentImpl(NSInteger index) {
  Ref<PSSpecifier> row = specifier();
  Ref<NSArray> values = row ? row->values() : nullptr;
  if (!cellEnabled() || !values || index < 0 || static_cast<NSUInteger>(index) >= values->count())
    return false;
  // Set before the setter runs, so code the setter reaches already sees the new segment.
  selected_ = index;
  writeRowValue(row, values->objectAtIndex(static_cast<NSUInteger>(index)));
  return true;
}

objc::ClassDefinition PSSegmentTableCell::definition() {
  return {kClassName,
          "PSTableCell",
          &objc::makeInstance<PSSegmentTableCell>,
          {
              method<&PSSegmentTableCell::refreshImpl>(msg::refreshCellContentsWithSpecifier),
              method<&PSSegmentTableCell::chooseSegmentImpl>(msg::chooseSegmentAtIndex),
          },
          {}};
}

}  // namespace preferences
