// The runtime type encodings the four libraries add their methods with. Each is derived from its
// message's declaration, so a declaration changed by mistake (BOOL written as int, an object
// argument dropped) would tell the host's runtime another type; these are the encodings the hosts
// expect.
#include <gtest/gtest.h>

#include "hooks/camera/state.h"
#include "hooks/uikit/state.h"
#include "quickedit/messages.h"

namespace {

using objc::typeEncoding;

TEST(AddedMethodEncodingTest, EachAddedMethodHasTheEncodingItsHostExpects) {
  const struct {
    const char* method;
    const char* derived;
    const char* expected;
  } kCases[] = {
      {"vlu_doYouReallyWantToUseFlash", typeEncoding(velumo_camera::msg::vlu_doYouReallyWantToUseFlash),
       "v@:"},
      {"flipCamera:", typeEncoding(velumo_camera::msg::flipCamera), "v@:@"},
      {"tapticEngine", typeEncoding(velumo_uikit::msg::tapticEngine), "@@:"},
      {"tapticFeedback:", typeEncoding(velumo_uikit::msg::tapticFeedback), "v@:i"},
      {"vlu_iconViewDisplaysEditBox:", typeEncoding(velumo_qe::msg::vlu_iconViewDisplaysEditBox), "B@:@"},
      {"vlu_editBoxTapped", typeEncoding(velumo_qe::msg::vlu_editBoxTapped), "v@:"},
      {"vlu_isShowingEditBox", typeEncoding(velumo_qe::msg::vlu_isShowingEditBox), "B@:"},
      {"vlu_quickEditBoxView", typeEncoding(velumo_qe::msg::vlu_quickEditBoxView), "@@:"},
      {"setVlu_quickEditBoxView:", typeEncoding(velumo_qe::msg::setVlu_quickEditBoxView), "v@:@"},
  };
  for (const auto& c : kCases) EXPECT_STREQ(c.derived, c.expected) << c.method;
}

}  // namespace
