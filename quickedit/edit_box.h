// The edit box on home-screen icons: the hooks and added methods the library installs in
// SpringBoard's icon classes, and the run-time box class.
#pragma once

#include <span>

#include "hook_scheme/hook_library.h"

namespace velumo_qe {

inline constexpr char kBoxClassName[] = "VLUQuickEditBoxView";

// Makes and registers the box class, a subclass of SpringBoard's close box; false when the host
// has no close box class.
bool makeBoxViewClass();
// The hooks and added methods, in the order they are installed.
std::span<const hook_scheme::InstallStep> editBoxSteps();

}  // namespace velumo_qe
