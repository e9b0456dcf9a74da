// TKVelumoListItemsController: the bundle's own name for the framework's option-list page, so list
// rows can name a detail class of the bundle. It adds nothing.
#pragma once

#include "platform/preferences/list_items_controller.h"

namespace velumo {

class TKVelumoListItemsController : public preferences::PSListItemsController {
 public:
  static constexpr const char* kClassName = "TKVelumoListItemsController";
  static objc::ClassDefinition definition() { return {kClassName, "PSListItemsController", nullptr, {}, {}}; }
};

}  // namespace velumo
