// The JSON the scenario steps take, read into property-list values with their kinds.
#include "tools/json_value.h"

#include <gtest/gtest.h>

#include "platform/foundation/foundation.h"
#include "tests/support/foundation_runtime_test.h"
#include "tools/json_text.h"

namespace {

class JsonValueTest : public test_support::FoundationRuntimeTest {};

TEST_F(JsonValueTest, ValuesKeepTheirKinds) {
  // Written back by the transcripts' JSON form, which shows kinds: reals always with a fraction.
  const struct {
    const char* json;
    const char* shown;
  } cases[] = {
      {R"({"wifi": "#ff0000", "on": true, "count": 3, "alpha": 0.5})",
       R"({"alpha":0.5,"count":3,"on":true,"wifi":"#ff0000"})"},
      {"[1, 2.0, -3e2, false]", "[1,2.0,-300.0,false]"},
      {R"({"": {"nested": []}})", R"({"":{"nested":[]}})"},
      {R"(["a\"b\\c\n", "\u00e9\ud83d\ude00", "#not a comment"])", R"(["a\"b\\c\n","é😀","#not a comment"])"},
      {"  {}  ", "{}"},
      // The whole unsigned range and the whole signed one.
      {"[18446744073709551615, 9223372036854775808, -9223372036854775808]",
       "[18446744073709551615,9223372036854775808,-9223372036854775808]"},
      // Reals to the ends of a double's range, as the transcripts print them; zero as written.
      {"[5e-324, -5e-324, 1.7976931348623157e308, 0, -0, 0.0, 0e-400]",
       "[5e-324,-5e-324,1.7976931348623157e+308,0,0,0.0,0.0]"},
  };
  for (const auto& c : cases) {
    std::string error;
    objc::Ref<objc::Object> value = device_tool::parseJson(c.json, &error);
    ASSERT_NE(value, nullptr) << c.json << ": " << error;
    EXPECT_EQ(device_tool::jsonText(value), c.shown) << c.json;
  }
}

TEST_F(JsonValueTest, BadInputIsRefusedWithWhereItWentWrong) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {"{\"a\": null}", "null cannot be stored at character 7"},
      {"{\"a\" 1}", "':' is expected after a key at character 6"},
      {"{a: 1}", "a key in double quotes is expected at character 2"},
      {"[1, 2", "',' or ']' is expected at character 6"},
      {"{\"a\": \"open", "a string is not closed at character 12"},
      {"{} extra", "unexpected text after the value at character 4"},
      {"[1.]", "a digit is expected after '.' at character 4"},
      {"[01]", "a number does not start with 0 and another digit at character 2"},
      {"[-00.5]", "a number does not start with 0 and another digit at character 3"},
      {"[\"\\ud800\"]", "an unpaired surrogate at character 9"},
      // Integers past the store's range, either way.
      {"[99999999999999999999]",
       "the integer 99999999999999999999 is out of range (the store holds "
       "-9223372036854775808 to 18446744073709551615) at character 22"},
      {"[18446744073709551616]",
       "the integer 18446744073709551616 is out of range (the store holds "
       "-9223372036854775808 to 18446744073709551615) at character 22"},
      {"[-9223372036854775809]",
       "the integer -9223372036854775809 is out of range (the store holds "
       "-9223372036854775808 to 18446744073709551615) at character 22"},
      // Reals past a double's range, or so small that they would be stored as 0.
      {"[1e309]", "the number 1e309 is out of range at character 7"},
      {"[-1e-400]", "the number -1e-400 is out of range at character 9"},
      {"", "a value is missing at character 1"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(device_tool::parseJson(c.json, &error), nullptr) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
  }
  std::string deep(100, '[');
  std::string error;
  EXPECT_EQ(device_tool::parseJson(deep, &error), nullptr);
  EXPECT_NE(error.find("nested too deeply"), std::string::npos);
}

}  // namespace
