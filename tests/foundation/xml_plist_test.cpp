// XML property lists: every form a valid list takes reads exactly as libplist reads it, and what
// libplist would read leniently (a number clamped, a value dropped, data or a date made up) is no
// property list, so it is kept aside instead of written back changed.
#include <gtest/gtest.h>

#include <string>

#include "platform/foundation/foundation.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/storable_text.h"
#include "platform/foundation/strings_table.h"
#include "tests/support/foundation_runtime_test.h"

using namespace foundation;

namespace {

class XmlPlistTest : public test_support::FoundationRuntimeTest {};

// `body` as the one value of a list, with the prolog libplist and the platform write.
std::string document(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         body + "\n</plist>\n";
}

std::string nestedArrays(int levels, const std::string& leaf) {
  std::string body;
  for (int i = 0; i < levels; ++i) body += "<array>";
  body += leaf;
  for (int i = 0; i < levels; ++i) body += "</array>";
  return body;
}

TEST_F(XmlPlistTest, ValidListsReadAsLibplistReadsThem) {
  const std::string cases[] = {
      document(
          "<dict>\n\t<!-- a comment -->\n\t<key>min</key>\n\t<integer>-9223372036854775808</integer>\n"
          "\t<key>max</key><integer>18446744073709551615</integer>\n\t<key>hex</key><integer>0x1F</integer>"
          "<key>zeros</key><integer>007</integer><key>plus</key><integer> +5 </integer></dict>"),
      document(
          "<array><real>1.5</real><real>-0.0</real><real>1e300</real><real>nan</real><real>+infinity"
          "</real><real>-infinity</real><real> 2.5\n</real><real>4.9406564584124654e-324</real></array>"),
      document("<array><date>2020-01-02T03:04:05Z</date><date>\n1999-12-31T23:59:59Z\n</date></array>"),
      document("<array><data/><data></data><data>\n\tAAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIj\n\t"
               "JCUmJyg=\n\t</data><data>AA==</data><data><![CDATA[]]></data></array>"),
      document("<dict><key></key><string>a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos; &#65;&#x42;</string>"
               "<key>raw</key><string><![CDATA[<raw> & ]]>tail</string><key>empty</key><string/>"
               "<key>split</key><string>a<!-- c -->b</string></dict>"),
      document("<dict><key>uid</key><dict><key>CF$UID</key><integer>7</integer></dict></dict>"),
      document("<array><true/><false></false><true> </true><?pi \"?>\"?><array/><dict/></array>"),
      "<?xml version=\"1.0\"?><!DOCTYPE plist [ <!ENTITY x \"]>\"> ]><plist "
      "version=\"1.0\"><string>x</string>"
      "</plist>",
      document(nestedArrays(kMaxPropertyListDepth, "<true/>")),
      *encodeXmlPropertyList(NSDictionary::make(
          {{"data", NSData::dataWithBytes(std::string(100, '\x7f'))},
           {"a & <b>", "\"quoted\" 'x' ]]>"_ns},
           {"date", NSDate::dateWithTimeIntervalSinceReferenceDate(600000000)},
           {"list",
            NSArray::make({NSNumber::numberWithDouble(0.69999), NSNumber::numberWithInteger(-2020)})}})),
  };
  for (const std::string& xml : cases) {
    SCOPED_TRACE(xml);
    const Ref<Object> read = decodePropertyList(xml);
    ASSERT_TRUE(read);
    EXPECT_EQ(describe(read.get()), describe(detail::decodeWithLibplist(xml).get()));
  }
}

TEST_F(XmlPlistTest, WhatLibplistWouldReadLenientlyIsNoPropertyList) {
  const struct {
    const char* what;
    std::string xml;
  } cases[] = {
      {"an integer below -2^63", document("<integer>-9223372036854775809</integer>")},
      {"an integer of -2^64", document("<integer>-18446744073709551616</integer>")},
      {"an integer of 2^64", document("<integer>18446744073709551616</integer>")},
      {"an integer with text after it", document("<integer>12abc</integer>")},
      {"an empty integer", document("<array><integer></integer><integer/></array>")},
      {"an integer octal and decimal read differently", document("<integer>010</integer>")},
      {"an integer with a blank after its sign", document("<integer>- 5</integer>")},
      {"a value after the top one", document("<dict></dict><dict><key>a</key><true/></dict>")},
      {"a list after the list", document("<dict/>") + "<plist><dict/></plist>"},
      {"no plist element", "<?xml version=\"1.0\"?><dict/></plist>"},
      {"a key without its value", document("<dict><key>a</key><true/><key>b</key></dict>")},
      {"a key where its value belongs", document("<dict><key>a</key><key>b</key></dict>")},
      {"a key in an array", document("<array><key>a</key></array>")},
      {"a value without its key", document("<dict><string>x</string></dict>")},
      {"a list inside a list", document("<array><plist><true/></plist></array>")},
      {"data that is not base64", document("<data>!!not base64!!</data>")},
      {"base64 cut short", document("<data>AAA</data>")},
      {"padding inside base64", document("<data>AA=AAAAA</data>")},
      {"padding over bits that are set", document("<data>AB==</data>")},
      {"data split by a comment", document("<data>AAAA<!-- c -->AAAA</data>")},
      {"a date that is no date", document("<date>yesterday</date>")},
      {"a date of month 13", document("<date>2020-13-01T00:00:00Z</date>")},
      {"a date with a fraction", document("<date>2020-01-01T00:00:00.5Z</date>")},
      {"a date libplist measures too long", document("<date>2020-01-01T00:00:00Z            </date>")},
      {"an empty date", document("<date/>")},
      {"a real with text after it", document("<real>1.5x</real>")},
      {"a real past a double's range", document("<real>1e999</real>")},
      {"a real so small it reads as 0", document("<real>1e-999</real>")},
      {"an empty real", document("<real></real>")},
      {"an entity libplist reads by its first letters", document("<string>&ampx;</string>")},
      {"an empty entity", document("<dict><key>&;</key><true/></dict>")},
      {"text in a boolean", document("<true>no</true>")},
      {"nesting past the limit", document(nestedArrays(kMaxPropertyListDepth + 1, "<true/>"))},
      {"an empty list past the limit", document(nestedArrays(kMaxPropertyListDepth + 1, "<array/>"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(decodePropertyList(c.xml));
  }
}

TEST_F(XmlPlistTest, NestingFarPastTheLimitIsRefusedBeforeLibplistBuildsIt) {
  // libplist frees its tree recursively: this deep, the stack would overflow.
  const std::string deep = document("<dict><key>a</key>" + nestedArrays(200000, "") + "</dict>");
  EXPECT_FALSE(decodePropertyList(deep));
  EXPECT_FALSE(parseStringsTable(deep));
}

}  // namespace
