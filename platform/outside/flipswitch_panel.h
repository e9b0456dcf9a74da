// The Flipswitch library as the toggle-colour page uses it: `FSSwitchPanel` answers the switches
// installed on the device, their titles and their glyphs. The class exists in a process only after
// "/usr/lib/libflipswitch.dylib" has been opened with dlopen (see device::dlopen), and only when
// that file is on the device.
//
// The switches themselves live on the device's disk, in a property list the stand-in owns (an
// array of {identifier, title} in the order they were installed), so a scenario or a test can
// install them before a page asks and they stay with a device kept in a folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/library_image.h"
#include "platform/outside/messages.h"
#include "platform/uikit/image.h"

namespace outside {

inline constexpr const char* kFlipswitchLibraryPath = "/usr/lib/libflipswitch.dylib";
inline constexpr const char* kFlipswitchListPath = "/Library/Flipswitch/Switches.plist";
// A glyph is drawn on a square of this many points.
inline constexpr double kFlipswitchGlyphSize = 29;

class FSSwitchPanel : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "FSSwitchPanel";
  static objc::ClassDefinition definition();

  // `+sharedPanel`: the process's one panel.
  static objc::Ref<FSSwitchPanel> sharedPanel();

  // The installed switches' identifiers, in the order they were installed.
  objc::Ref<foundation::NSArray> switchIdentifiers() const;
  // The switch's title, or nil for an identifier that is not installed.
  objc::Ref<foundation::NSString> titleForSwitchIdentifier(const foundation::NSString* identifier) const;
  // The switch's glyph for a state (1 on) and control state (0 normal), drawn at `scale` (0: the
  // main screen's); the template bundle may be nil. Nil for an identifier that is not installed.
  objc::Ref<uikit::UIImage> imageOfSwitchState(foundation::NSInteger state,
                                               foundation::NSInteger controlState, uikit::CGFloat scale,
                                               const foundation::NSString* identifier,
                                               const foundation::NSBundle* templateBundle) const;
};

// Installs a switch on the device of the file system in force (a new identifier goes last; an
// installed one gets the new title), and the library file when it is missing. Nothing, or why the
// switch could not be installed: "DEVICE-PATH: REASON" for the file that could not be written.
std::optional<std::string> installFlipswitch(std::string_view identifier, std::string_view title);

// The library as dlopen finds it: its path and the classes it brings. It installs no file: the
// library is on a device only where a scenario or a test put its file.
device::BundleImage flipswitchLibrary();

}  // namespace outside
