// The stored settings that more than one deliverable reads or writes (a settings page and a hook
// library, a settings page and a Quick Edit page), each spelled once: its area dictionary and its
// key, letter for letter. Pages, hook libraries and Quick Edit pages name them from here.
//
// These names live in users' preference files: never change one, even to mend its spelling
// ("Accesorry" stays), or every user's stored choice under it is silently lost.
#pragma once

#include "store/hook_library_keys.h"
#include "store/quick_edit_keys.h"
