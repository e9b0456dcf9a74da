/*
 * Builds the list of class definitions by calling each listed page's function in order.
 */
#include "settings/pages/page_list.h"

namespace velumo::pages {

std::vector<objc::ClassDefinition> definitions() {
#define VELUMO_PAGE_DEFINITION(name, ...) name(),
  return {VELUMO_SETTINGS_PAGES(VELUMO_PAGE_DEFINITION)};
#undef VELUMO_PAGE_DEFINITION
}

}  // namespace velumo::pages
