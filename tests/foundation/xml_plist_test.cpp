// XML property lists: a table of files, each with the value the reader reads from it and the one
// Python's plistlib reads. They agree wherever the file is well-formed XML and each value is valid
// for its kind; the table says why wherever they do not: a value plistlib makes up (text it drops,
// a number out of range, a later value that replaces the top one) makes the file unreadable here, and
// a few forms plistlib refuses read as they always have. At test time plistlib reads the same files,
// so the table's plistlib column is checked against plistlib itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/foundation.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/storable_text.h"
#include "platform/foundation/strings_table.h"
#include "platform/foundation/xml_plist_cache.h"
#include "tests/support/foundation_runtime_test.h"
#include "tests/support/plistlib_form.h"
#include "tests/support/python_peer.h"
#include "tests/support/temp_folder.h"

using namespace foundation;

namespace {

// Compares what the property-list decoder makes of XML, sound or broken, as text, so that a value
// of whatever kind and a refusal are checked alike. A table of cases drives two tests: one holds
// the decoder to it, the other writes the same bytes to files and holds plistlib to it, matching
// output lines to cases by order. Other tests take declared encodings byte by byte, strings
// tables, the decode that keeps the last XML content, and nesting deep enough to exhaust an
// unbounded recursion. The two tests that need Python are skipped without it.
class XmlPlistTest : public test_support::FoundationRuntimeTest {};

// Stands in the table for a refused file. It must be the very text that plistlibForm gives for a
// null result and that the values script prints for a file plistlib rejects, since both are
// compared with it as plain strings.
constexpr const char* kUnreadable = "unreadable";

// `body` as the one value of a list, with the prolog the platform writes.
std::string document(const std::string& body) {
  // The body goes in as it is, with nothing escaped, so a case can pass broken markup or raw
  // bytes. The DOCTYPE matters to some cases: it names an outside DTD, and under one plistlib
  // drops an undeclared entity and reads "a&foo;b" as "ab", while the same reference in a list
  // without a DOCTYPE makes plistlib refuse the file.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         body + "\n</plist>\n";
}

// Puts the leaf inside exactly `levels` arrays: 2 and "<true/>" give
// "<array><array><true/></array></array>", and 0 gives the leaf alone. The plist element that
// document() adds is not among the levels, so the cases at the limit and one past it count arrays
// alone. An empty leaf leaves the innermost array empty.
std::string nestedArrays(int levels, const std::string& leaf) {
  std::string body;
  for (int i = 0; i < levels; ++i) body += "<array>";
  body += leaf;
  for (int i = 0; i < levels; ++i) body += "</array>";
  return body;
}

// `text` (Latin-1 only) in UTF-16, little-endian.
std::string utf16(std::u16string_view text) {
  std::string out;
  // The low byte goes first: U+00E9 becomes E9 00, and a leading U+FEFF becomes FF FE, the
  // byte-order mark of little-endian UTF-16. The mark is not added here, so a caller that wants
  // one starts its text with it.
  for (char16_t c : text) out += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return out;
}

// One file and the two readings expected of it. Rows are written as plain brace lists, so the
// order of the fields is the order of the values in each row, and a row of three values says that
// both readers agree.
struct Case {
  // Used as the failure trace, which is what tells one row from another when a test fails, so it
  // should be different for each row.
  const char* what;
  // The file's bytes rather than text in one known encoding: some rows are Latin-1, windows-1252
  // or UTF-16. A std::string carries the zero bytes of UTF-16, which a C string would end at.
  std::string xml;
  // For example "AB==" is refused here: its two letters stand for 0 and 1, twelve bits of which
  // the first eight make the byte 00, and the last of the four left over is set. "AQ==" leaves
  // those four bits clear and reads as <01>.
  std::string read;             // what this reader reads
  // The default copies `read`, which works because members are initialised in the order they are
  // declared; moved above `read`, it would copy a string not yet made. A fourth value in a row is
  // needed just where the readers differ, as for 2^64, which is refused here and is
  // 18446744073709551616 to plistlib.
  std::string plistlib = read;  // what plistlib reads
};

// The declaration by itself, for files that need one without the DOCTYPE, or with something put
// before it. It ends in a line feed, so what follows starts on a new line.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The table is built on the first call and shared from then on. Its order is part of how the
// plistlib test works, since a row's index names its file and its place picks the output line it
// is compared with.
const std::vector<Case>& cases() {
  // Expected values use the notation of plistlibForm. Data is hexadecimal in angle brackets, and
  // dictionary keys come out sorted. A date is @ and the seconds since the start of 2001 in UTC:
  // 2020-01-02T03:04:05Z lies 6940 days later, which is 599616000 seconds, and 3:04:05 adds 11045,
  // giving @599627045. Reals show up to 17 significant digits, so 1E300 appears as
  // 1.0000000000000001e+300 and 7 without a point.
  static const std::vector<Case> table = {
      // Forms of the file around the value.
      {"the platform's prolog", document("<true/>"), "true"},
      {"no XML declaration", "<plist><true/></plist>", "true"},
      {"a DOCTYPE without the XML declaration", "<!DOCTYPE plist><plist><false/></plist>", "false"},
      {"a byte-order mark", "\xEF\xBB\xBF" + kDeclaration + "<plist><true/></plist>", "true"},
      {"a byte-order mark, no declaration", "\xEF\xBB\xBF<plist><true/></plist>", "true"},
      {"a comment and a processing instruction after the list",
       document("<true/>") + "<!-- vim: set ft=xml: -->\n<?editor x?>\n", "true"},
      {"a blank in the closing tag", "<plist><true/></plist >", "true"},
      {"comments, processing instructions and blanks between values",
       document("<array>\n\t<!-- c --><?pi x?><true/>\r\n<!-- -->\n</array>"), "[true]"},
      {"attributes on values",
       document("<array attr=\"1\"><string xml:space=\"preserve\"> x </string></array>"), "[\" x \"]"},
      {"UTF-16 with a byte-order mark", utf16(u"\uFEFF<plist><string>\u00E9</string></plist>"), "\"é\""},
      {"a declared 8-bit encoding",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><string>caf\xE9</string></plist>", "\"café\""},
      {"blanks before the declaration, which XML does not allow: read as before",
       "\n  " + document("<true/>"), "true", kUnreadable},
      {"a byte-order mark and blanks before the declaration: read as before",
       "\xEF\xBB\xBF\n" + document("<true/>"), "true", kUnreadable},
      {"a single-byte encoding expat does not know",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><plist><string>\x80</string></plist>", "\"€\""},
      {"a byte that stands for nothing in its encoding",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><plist><string>\x81</string></plist>", kUnreadable},
      {"encoding names as Python spells them",
       "<?xml version=\"1.0\" encoding=\"latin-1\"?><plist><array><string>caf\xE9</string>"
       "</array></plist>",
       "[\"café\"]"},
      {"UTF-8 by another name: ASCII only, as plistlib reads it",
       "<?xml version=\"1.0\" encoding=\"utf8\"?><plist><string>caf\xC3\xA9</string></plist>", kUnreadable},
      {"the characters of Python's Mac tables, where the C library's differ",
       "<?xml version=\"1.0\" encoding=\"macintosh\"?><plist><string>\xC6\xF0</string></plist>",
       "\"\u2206\uF8FF\""},
      {"the euro sign of Mac Cyrillic",
       "<?xml version=\"1.0\" encoding=\"mac-cyrillic\"?><plist><string>\xFF</string></plist>", "\"€\""},
      {"an encoding the C library knows and Python does not",
       "<?xml version=\"1.0\" encoding=\"VISCII\"?><plist><string>a</string></plist>", kUnreadable},
      {"a multi-byte encoding expat does not know",
       "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><plist><string>A</string></plist>", kUnreadable},
      {"an encoding nobody knows", "<?xml version=\"1.0\" encoding=\"no-such\"?><plist><true/></plist>",
       kUnreadable},

      // Integers.
      {"a comment before an integer's digits", document("<integer>\n<!-- seconds -->\n30\n</integer>"), "30"},
      {"a CDATA section before an integer's digits", document("<integer><![CDATA[3]]>0</integer>"), "30"},
      {"the integer range",
       document("<array><integer>-9223372036854775808</integer><integer>18446744073709551615</integer>"
                "<integer>9223372036854775808</integer><integer>-0</integer></array>"),
       "[-9223372036854775808, 18446744073709551615, 9223372036854775808, 0]"},
      {"integer forms",
       document(
           "<array><integer>0x1F</integer><integer>0Xff</integer><integer>007</integer><integer>010</integer>"
           "<integer> +5 </integer><integer>&#52;2</integer></array>"),
       "[31, 255, 7, 10, 5, 42]"},
      {"blanks or a sign before hexadecimal digits: read as before",
       document("<array><integer> 0x1F</integer><integer>-0x1F</integer></array>"), "[31, -31]", kUnreadable},
      {"an integer below -2^63", document("<integer>-9223372036854775809</integer>"), kUnreadable,
       "-9223372036854775809"},
      {"an integer of 2^64", document("<integer>18446744073709551616</integer>"), kUnreadable,
       "18446744073709551616"},
      {"letters after an integer's digits", document("<integer>12abc</integer>"), kUnreadable},
      {"an empty integer", document("<integer/>"), kUnreadable},
      {"a blank after an integer's sign", document("<integer>- 5</integer>"), kUnreadable},
      {"hexadecimal without digits", document("<integer>0x</integer>"), kUnreadable},
      {"digits grouped with underscores", document("<integer>1_000</integer>"), kUnreadable, "1000"},
      {"digits of another script", document("<integer>\xD9\xA3</integer>"), kUnreadable, "3"},
      {"a blank XML does not count as one",
       document("<integer>\xC2\xA0"
                "5</integer>"),
       kUnreadable, "5"},

      // Reals.
      {"reals",
       document("<array><real>1.5</real><real>-0.0</real><real>1E300</real><real> 2.5\n</real>"
                "<real>4.9406564584124654e-324</real><real>.5</real><real>7</real></array>"),
       "[1.5, -0, 1.0000000000000001e+300, 2.5, 4.9406564584124654e-324, 0.5, 7]"},
      {"infinities and not a number",
       document("<array><real>nan</real><real>+infinity</real><real>-inf</real><real>NaN</real></array>"),
       "[nan, inf, -inf, nan]"},
      {"a hexadecimal real: read as before", document("<real>0x1p3</real>"), "8", kUnreadable},
      {"letters after a real", document("<real>1.5x</real>"), kUnreadable},
      {"characters in brackets after not a number", document("<real>nan(12)</real>"), kUnreadable},
      {"a real past a double's range", document("<real>1e999</real>"), kUnreadable, "inf"},
      {"a real so small it reads as 0", document("<real>1e-999</real>"), kUnreadable, "0"},
      {"a real grouped with underscores", document("<real>1_0.5</real>"), kUnreadable, "10.5"},
      {"an empty real", document("<real></real>"), kUnreadable},

      // Dates.
      {"dates",
       document("<array><date>2001-01-01T00:00:00Z</date><date>2020-01-02T03:04:05Z </date>"
                "<date>1900-03-01T00:00:00Z</date><date>2100-12-31T23:59:59Z</date>"
                "<date>2024-02-29T12:00:00Z</date></array>"),
       "[@0, @599627045, @-3182198400, @3155673599, @730900800]"},
      {"a comment after a date's text", document("<date>2020-01-02T03:04:05Z<!-- c --></date>"),
       "@599627045"},
      {"a date without seconds, minutes or time",
       document("<array><date>2020-01-02T03:04Z</date><date>2020-01-02T03Z</date><date>2020-01-02Z</date>"
                "</array>"),
       "[@599627040, @599626800, @599616000]"},
      {"blanks before a date, or one-digit fields: read as before",
       document("<array><date>\n1999-12-31T23:59:59Z\n</date><date>2020-1-2T3:4:5Z</date></array>"),
       "[@-31622401, @599627045]", kUnreadable},
      {"a date of year 0, before any plistlib holds: read as before",
       document("<date>0-01-01T00:00:00Z</date>"), "@-63145526400", kUnreadable},
      {"the 29th of February of a common year", document("<date>2026-02-29T00:00:00Z</date>"), kUnreadable},
      {"the 31st of April", document("<date>2026-04-31T00:00:00Z</date>"), kUnreadable},
      {"a leap second", document("<date>2016-12-31T23:59:60Z</date>"), kUnreadable},
      {"month 13", document("<date>2020-13-01T00:00:00Z</date>"), kUnreadable},
      {"a date without its day", document("<date>2020-01Z</date>"), kUnreadable},
      {"a date with a fraction of a second", document("<date>2020-01-01T00:00:00.5Z</date>"), kUnreadable},
      {"text after a date", document("<date>2020-01-02T03:04:05Zjunk</date>"), kUnreadable, "@599627045"},
      {"an empty date", document("<date/>"), kUnreadable},
      {"a date that is no date", document("<date>yesterday</date>"), kUnreadable},

      // Data.
      {"data",
       document("<array><data/><data></data><data>\n\tAAECAwQF\n\tBgc=\n\t</data><data>AA==</data>"
                "<data><![CDATA[AQ]]>==</data><data>AAAA<!-- c -->AAAA</data></array>"),
       "[<>, <>, <0001020304050607>, <00>, <01>, <000000000000>]"},
      {"data with other characters than base64's", document("<data>!!AAAA</data>"), kUnreadable, "<000000>"},
      {"base64 cut short", document("<data>AAA</data>"), kUnreadable},
      {"padding over bits that are set", document("<data>AB==</data>"), kUnreadable, "<00>"},
      {"base64 after padding", document("<data>AA==AAAA</data>"), kUnreadable, "<00>"},
      {"padding inside a group", document("<data>A===</data>"), kUnreadable},

      // Strings and keys.
      {"references and CDATA sections",
       document("<dict><key>a &amp; b</key><string>&lt;c&gt; &quot;d&quot; &apos;e&apos; &#65;&#x42;</string>"
                "<key>raw</key><string><![CDATA[<raw> & ]]>tail</string><key>empty</key><string/>"
                "<key>split</key><string>a<!-- c -->b<?pi?>c</string><key></key><string>empty key</string>"
                "</dict>"),
       "{\"\": \"empty key\", \"a & b\": \"<c> \\\"d\\\" 'e' AB\", \"empty\": \"\", \"raw\": \"<raw> & "
       "tail\", "
       "\"split\": \"abc\"}"},
      {"a character reference past the basic plane", document("<string>&#x0001F600;</string>"), "\"😀\""},
      {"line ends, which XML reads as LF", document("<string>a\r\nb\rc&#13;\n</string>"),
       "\"a\\nb\\nc\\r\\n\""},
      {"a control character, which XML does not allow", document("<string>\x01</string>"), kUnreadable},
      {"a reference to an undeclared entity, which XML leaves out under an outside DTD",
       document("<string>a&foo;b</string>"), kUnreadable, "\"ab\""},
      {"an undeclared entity without a DTD", "<plist><string>&foo;</string></plist>", kUnreadable},
      {"an entity declaration", "<!DOCTYPE plist [<!ENTITY x \"y\">]><plist><string>&x;</string></plist>",
       kUnreadable},
      {"a parameter entity declaration", "<!DOCTYPE plist [<!ENTITY % x \"\">]><plist><true/></plist>",
       kUnreadable},
      {"an exponential entity",
       "<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><plist><string>&c;&c;&c;</string></plist>",
       kUnreadable},
      {"an outside entity",
       "<!DOCTYPE plist [<!ENTITY x SYSTEM \"/etc/passwd\">]><plist><string>&x;</string></plist>",
       kUnreadable},

      {"an attribute-list declaration, which would add work at every element",
       "<!DOCTYPE plist [<!ATTLIST true a CDATA \"x\">]><plist><true/></plist>", kUnreadable, "true"},

      // Structure.
      {"containers",
       document("<dict><key>a</key><array><dict/><array/><dict></dict></array><key>b</key><false/></dict>"),
       "{\"a\": [{}, [], {}], \"b\": false}"},
      {"a key given twice: the later value", document("<dict><key>a</key><true/><key>a</key><false/></dict>"),
       "{\"a\": false}"},
      {"a keyed-archive reference in XML, a dictionary",
       document("<dict><key>CF$UID</key><integer>7</integer></dict>"), "{\"CF$UID\": 7}"},
      {"booleans with blanks", document("<array><true></true><false> </false></array>"), "[true, false]"},
      {"text in a boolean", document("<true>no</true>"), kUnreadable, "true"},
      {"a value after the top one", document("<dict/><true/>"), kUnreadable, "true"},
      {"text between values", document("<array>junk<true/></array>"), kUnreadable, "[true]"},
      {"an element that is no value", document("<array><foo/><true/></array>"), kUnreadable, "[true]"},
      {"an element inside a string", document("<string>a<b/>c</string>"), kUnreadable, "\"c\""},
      {"a list inside a list", document("<array><plist><true/></plist></array>"), kUnreadable, "[true]"},
      {"no plist element", kDeclaration + "<dict/>", kUnreadable, "{}"},
      {"an empty list", "<plist></plist>", kUnreadable},
      {"a list after the list", document("<true/>") + "<plist><true/></plist>", kUnreadable},
      {"a key without its value", document("<dict><key>a</key><true/><key>b</key></dict>"), kUnreadable},
      {"an empty key without its value", document("<dict><key></key></dict>"), kUnreadable, "{}"},
      {"a key where its value belongs", document("<dict><key>a</key><key>b</key></dict>"), kUnreadable},
      {"a key in an array", document("<array><key>a</key></array>"), kUnreadable},
      {"a value without its key", document("<dict><string>x</string></dict>"), kUnreadable},
      {"an unclosed element", "<plist><array><true/></plist>", kUnreadable},
      {"nesting at the limit", document(nestedArrays(kMaxPropertyListDepth, "<true/>")),
       std::string(kMaxPropertyListDepth, '[') + "true" + std::string(kMaxPropertyListDepth, ']')},
      {"nesting past the limit", document(nestedArrays(kMaxPropertyListDepth + 1, "<true/>")), kUnreadable,
       std::string(kMaxPropertyListDepth + 1, '[') + "true" + std::string(kMaxPropertyListDepth + 1, ']')},
  };
  return table;
}

TEST_F(XmlPlistTest, ReadsEachFileToItsValue) {
  // Failures here do not end the loop, so one run reports each row that differs.
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // A refused file decodes to null, which plistlibForm must turn into the refusal text. The
    // temporary reference keeps the decoded object alive while its raw pointer is being written
    // out.
    EXPECT_EQ(test_support::plistlibForm(decodePropertyList(c.xml).get()), c.read);
  }
}

// The table's plistlib column is what plistlib itself reads.
TEST_F(XmlPlistTest, PlistlibReadsWhatTheTableSays) {
  // An empty command means that no usable Python was found. The test is then skipped rather than
  // failed, so the plistlib column goes unchecked on such a machine.
  const std::string python = test_support::pythonWithPlistlib();
  if (python.empty()) GTEST_SKIP() << "python3 is not installed";
  // Stays in scope to the end of the test because the files are read twice, once by each run of
  // the script.
  test_support::TempFolder folder;
  // The script's path is a string literal defined by the build and joined to its neighbours by the
  // compiler. The single quotes keep a path with blanks in one piece, and the same is done for the
  // files below.
  std::string command = python + " '" VELUMO_PLISTLIB_VALUES_SCRIPT "'";
  // All the files go to one run of the script as arguments in table order, which spares starting
  // Python for each row and fixes the order of the output.
  for (std::size_t i = 0; i < cases().size(); ++i) {
    const auto path = folder.path() / (std::to_string(i) + ".plist");
    // Binary mode keeps the bytes as the table has them, line ends included. The stream is a
    // temporary, so the file is flushed and closed at the end of this statement, before the script
    // starts.
    std::ofstream(path, std::ios::binary) << cases()[i].xml;
    command += " '" + path.string() + "'";
  }
  // The script answers with one line for each file, in the order of its arguments. That is the
  // sole link between a line and its row.
  std::istringstream lines(test_support::outputOf(command));
  // The store's fuzz target takes plistlib's reading with the forms read as before as the values the
  // store must read wherever it reads the file: so it is, for each file of the table.
  std::istringstream linesReadAsBefore(test_support::outputOf(command + " --forms-read-as-before"));
  // Walks the table and both outputs together, taking one line from each output per row.
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    std::string line, lineReadAsBefore;
    // A missing line ends the test at once, because an output that stopped early has nothing to
    // compare with the rows that remain. A wrong value is merely recorded, and the loop goes on.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, c.plistlib);
    // This line is read even for rows that do not compare it; skipping it would shift the second
    // output against the table for the rest of the loop.
    ASSERT_TRUE(std::getline(linesReadAsBefore, lineReadAsBefore));
    // Rows refused here have no value to hold the second run to, and plistlib may well read them.
    // Where this reader does give a value, the run with the option must give the same one: the
    // real 0x1p3 is refused by plain plistlib but has to come out as 8 with the option.
    if (c.read != kUnreadable) {
      EXPECT_EQ(lineReadAsBefore, c.read);
    }
  }
}

// What this reader reads from a one-string list declaring `encoding` and holding `byte`, in the form
// plistlib_encodings.py prints plistlib's: the text's UTF-8 in hexadecimal, or `-`.
std::string readInEncoding(const std::string& encoding, unsigned char byte) {
  // The byte goes in raw, so the declared encoding alone decides what it means. A byte that is
  // markup in that encoding, such as 3C for "<" in an ASCII-based one, breaks the file, and the
  // answer is then a refusal.
  const std::string xml = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><plist><string>" +
                          static_cast<char>(byte) + "</string></plist>";
  // Held in a named reference because the string pointer taken from it below is used until the
  // function returns.
  const Ref<Object> read = decodePropertyList(xml);
  if (!read) return "-";
  auto* string = dynamic_cast<const NSString*>(read.get());
  // A value that is not a string gets a mark of its own, which is neither hexadecimal nor the
  // refusal mark and so cannot pass for either.
  if (!string) return "?";
  std::string hex;
  // The bytes have to be unsigned: as a signed char, E2 would widen to a negative int and print as
  // ffffffe2. For byte 80 in windows-1252, the euro sign, the result is "e282ac".
  for (unsigned char c : string->utf8()) {
    // Room for two hexadecimal digits and the terminating zero.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", c);
    hex += digits;
  }
  return hex;
}

// Every encoding name Python knows, spelled as a declaration may spell it, and a few it does not:
// each byte reads as plistlib reads it (the same character, or refused alike).
TEST_F(XmlPlistTest, DeclaredEncodingsReadAsPlistlibReadsThem) {
  const std::string python = test_support::pythonWithPlistlib();
  if (python.empty()) GTEST_SKIP() << "python3 is not installed";
  // Each output line is an encoding name followed by fields parted by blanks, one field for each
  // byte tried.
  std::istringstream lines(test_support::outputOf(python + " '" VELUMO_PLISTLIB_ENCODINGS_SCRIPT "'"));
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string name, field;
    fields >> name;
    // Kept for the check after the loop that certain names were among those tried. That check also
    // makes the test fail if the script printed nothing, when the loop would compare nothing and
    // pass.
    names.push_back(name);
    while (fields >> field) {
      // The first two characters of a field are the byte in hexadecimal, so "80" gives 128.
      const auto byte = static_cast<unsigned char>(std::stoi(field.substr(0, 2), nullptr, 16));
      // The first three characters, the byte and the mark after it, are carried over from the
      // field, and this reader's result is put in place of the rest. Comparing whole fields makes
      // a failure show which byte it was as well as the two readings.
      EXPECT_EQ(field.substr(0, 3) + readInEncoding(name, byte), field) << "encoding=\"" << name << "\"";
    }
  }
  // The names a store was once refused for, and those that once read to other characters, were tried.
  for (const char* name : {"utf8", "UTF8", "cp65001", "latin-1", "iso_8859_1", "mac-roman", "macroman",
                           "windows-1255", "windows-1258", "macintosh", "mac-cyrillic", "x-mac-roman"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// Strings tables have an entry point of their own, which must accept the same variety of XML: with
// or without a declaration, with a byte-order mark, with blanks first, with a comment after the
// list, and in UTF-16.
TEST_F(XmlPlistTest, StringsTablesInXmlReadAsPropertyLists) {
  const std::string table =
      "<plist><dict><key>Respring Confirmation</key><string>Respring now?</string></dict></plist>";
  // Declares UTF-16, so it has to be stored in that encoding; it is turned into bytes of either
  // order below.
  const std::u16string utf16Declared =
      u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><plist><dict><key>Respring Confirmation</key>"
      u"<string>Respring now?</string></dict></plist>";
  // Blank lines before the declaration, in UTF-8 and in UTF-16 of either byte order.
  std::string utf16BigEndian = "\xFE\xFF";
  // The high byte goes first here, the reverse of utf16(): "<" becomes 00 3C. The byte-order mark
  // FE FF is already in the string, and the blanks come after it and before the declaration, where
  // a reader that expects the declaration straight after the mark would stumble.
  for (char16_t c : u"\r\n \t" + utf16Declared)
    utf16BigEndian += {static_cast<char>(c >> 8), static_cast<char>(c)};
  for (const std::string& bytes :
       {table, kDeclaration + table + "<!-- vim: set ft=xml: -->\n", "\xEF\xBB\xBF\n" + kDeclaration + table,
        "\n\n" + kDeclaration + table, utf16(u"\uFEFF" + utf16Declared), utf16(u"\uFEFF\n\n" + utf16Declared),
        utf16BigEndian}) {
    SCOPED_TRACE(bytes);
    const auto read = parseStringsTable(bytes);
    // Stops the test on a refusal, since the next line dereferences the result.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at("Respring Confirmation"), "Respring now?");
  }
}

// The decode that keeps the last XML content in the binary form reads each content as the plain
// decode does, whether it was the last one or not, read or refused.
TEST_F(XmlPlistTest, KeepingTheLastXmlAsBinaryReadsAsDecodingItAfresh) {
  // The two readable lists share their key and differ in its value, so an answer wrongly given
  // from the other list's kept content would show in the comparison.
  const std::string one = document("<dict><key>a</key><string>caf\xC3\xA9</string></dict>");
  const std::string other = document("<dict><key>a</key><integer>2</integer></dict>");
  // A key without a value, which the decoder refuses, so that a refusal too can be the last
  // content seen.
  const std::string refused = document("<dict><key>a</key></dict>");
  // The same value as `other`, already in binary form, to send content that is not XML through the
  // keeping decode between two XML ones.
  const std::string binary = *encodeBinaryPropertyList(decodePropertyList(other).get());
  // The order is what is tested: the same content twice running, a change to another, a return to
  // one that is no longer the last, a refusal met twice, then binary content, and last an XML list
  // after it. Reordering the entries may drop one of these changes.
  for (const std::string* bytes : {&one, &one, &other, &one, &refused, &refused, &binary, &other}) {
    SCOPED_TRACE(*bytes);
    // The keeping decode runs first and the plain one gives the expected text. Two refusals also
    // compare equal here, as they should for the refused list.
    EXPECT_EQ(test_support::plistlibForm(decodePropertyListKeepingXmlAsBinary(*bytes).get()),
              test_support::plistlibForm(decodePropertyList(*bytes).get()));
  }
  // Names the value outright, because the loop would also pass if both decodes failed in the same
  // way. The loop ended on the other list, so this call has to change content again.
  EXPECT_EQ(test_support::plistlibForm(decodePropertyListKeepingXmlAsBinary(one).get()), "{\"a\": \"café\"}");
}

TEST_F(XmlPlistTest, NestingFarPastTheLimitIsRefused) {
  // The tags are balanced and the innermost array is empty, so depth is the one reason to refuse
  // the list. With 15 characters for each pair of array tags, it comes to about 3 million bytes.
  const std::string deep = document("<dict><key>a</key>" + nestedArrays(200000, "") + "</dict>");
  EXPECT_FALSE(decodePropertyList(deep));
  // The strings-table entry point has to refuse it as well, without running out of stack on the
  // way.
  EXPECT_FALSE(parseStringsTable(deep));
}

}  // namespace
