/*
 * Builds the cell of a colour row: the framework's initialiser runs first, then the row's colour
 * text is read and drawn as the accessory image. The shorter initialiser goes through the longer
 * one, so the swatch is made in one place.
 */
#include "settings/shell/color_cell.h"

#include "platform/uikit/image_view.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/color_swatch.h"
#include "settings/shell/messages.h"

namespace velumo {

using foundation::NSInteger;
using foundation::NSString;
using objc::Ref;
using preferences::PSSpecifier;

Ref<objc::Object> TKVelumoColorPreviewTableCell::initImpl(NSInteger style, NSString* reuseIdentifier,
                                                          PSSpecifier* row) {
  Ref<objc::Object> self =
      objc::sendSuper(objc::classOf<TKVelumoColorPreviewTableCell>(), this,
                      msg::initWithStyle_reuseIdentifier_specifier, style, reuseIdentifier, row);
  // A nil result from super ends here, before any colour is read or drawn.
  if (!self) return nullptr;
  setAccessoryView(uikit::UIImageView::withImage(accessoryImageForColor(shownColorText(row))));
  return self;
}

// Goes by message rather than a direct call, so a subclass's override of the longer initialiser is
// still reached.
Ref<objc::Object> TKVelumoColorPreviewTableCell::initWithSpecifierImpl(PSSpecifier* row) {
  return objc::send(this, msg::initWithStyle_reuseIdentifier_specifier,
                    NSInteger{uikit::UITableViewCellStyleDefault}, static_cast<objc::Object*>(nullptr), row);
}

objc::ClassDefinition TKVelumoColorPreviewTableCell::definition() {
  using C = TKVelumoColorPreviewTableCell;
  using objc::method;
  return {kClassName,
          preferences::PSTableCell::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::initImpl>(msg::initWithStyle_reuseIdentifier_specifier),
              method<&C::initWithSpecifierImpl>(msg::initWithSpecifier),
          },
          {}};
}

}  // namespace velumo
