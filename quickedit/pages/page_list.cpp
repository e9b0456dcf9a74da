/*
 * Expands the page list macro into one definition call per page, keeping its order.
 */
#include "quickedit/pages/page_list.h"

namespace velumo_qe {

std::vector<objc::ClassDefinition> quickEditPageClasses() {
#define VELUMO_QE_PAGE_DEFINITION(name, ...) pages::name(),
  return {VELUMO_QUICK_EDIT_PAGES(VELUMO_QE_PAGE_DEFINITION)};
#undef VELUMO_QE_PAGE_DEFINITION
}

}  // namespace velumo_qe
