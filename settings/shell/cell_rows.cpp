/*
 * Hands a list row its options from the shared tables: stored values first, then the titles in the
 * same order.
 */
#include "settings/shell/cell_rows.h"

#include "settings/shell/list_items.h"

namespace velumo {

// Both calls must get the same flag, or titles would sit one place off their values.
void setBlurStyleChoices(PSSpecifier* row, bool includeTransparent) {
  row->setValuesTitlesShortTitles(TKVLUListItems::visualEffectValuesIncludeTransparent(includeTransparent),
                                  TKVLUListItems::visualEffectTitlesIncludeTransparent(includeTransparent),
                                  nullptr);
}

// These options also carry short titles: 90 is "Extra Extra Large" or, in short, "XX Large".
void setBlurStrengthChoices(PSSpecifier* row) {
  row->setValuesTitlesShortTitles(TKVLUListItems::visualEffectBlurStrengthValues(),
                                  TKVLUListItems::visualEffectBlurStrengthTitles(),
                                  TKVLUListItems::visualEffectBlurStrengthShortTitles());
}

void setSaturationChoices(PSSpecifier* row) {
  row->setValuesTitlesShortTitles(TKVLUListItems::visualEffectSaturationAmountValues(),
                                  TKVLUListItems::visualEffectSaturationAmountTitles(), nullptr);
}

}  // namespace velumo
