/*
 * Holds a scenario line's arguments against the kinds its step declares. A line goes through
 * parseStep into tokens, then Arguments::check compares the tokens after the step's name with a
 * list of ArgumentSpec. It either throws Scenario::Failure, with a message that ends in the step's
 * usage, or returns the values ready to be read by position. A bad row number never gets that far,
 * because parseStep refuses it through its error string. Most tests write their own specs, while
 * the UTF-8 test takes them from the step table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tools/scenario.h"

namespace device_tool {
namespace {

// Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions need a function returning
// void. A line that does not parse is therefore reported here, and the caller goes on with an
// empty Step.
Step parsed(std::string_view line) {
  std::string error;
  std::optional<Step> step = parseStep(line, 1, &error);
  EXPECT_TRUE(step) << error;
  return step.value_or(Step{});
}

// The message a step's arguments fail with, or "" when they pass.
std::string failure(const char* line, const std::vector<ArgumentSpec>& specs) {
  // The usage is built from the line's own first token, so each expected message starts with the
  // step name as the line wrote it.
  const Step step = parsed(line);
  try {
    Arguments::check(step, specs, usageOf(step.tokens[0].text.c_str(), specs));
  } catch (const Scenario::Failure& failure) {
    return failure.message;
  }
  return "";
}

// Titles are shown in double quotes and other kinds bare. An optional argument gets square
// brackets around it and a repeated one is followed by " ...". A step without arguments shows its
// name alone, with no blank after it.
TEST(StepArguments, UsageShowsEachArgumentAsDeclared) {
  EXPECT_EQ(usageOf("type", {title(), title("TEXT")}), "type \"TITLE\" \"TEXT\"");
  EXPECT_EQ(usageOf("launch", {word("phone|camera")}), "launch phone|camera");
  EXPECT_EQ(usageOf("slide", {title(), number("VALUE")}), "slide \"TITLE\" VALUE");
  EXPECT_EQ(usageOf("show", {}), "show");
  EXPECT_EQ(usageOf("file", {title("PATH"), optional(any("{JSON}|absent"))}),
            "file \"PATH\" [{JSON}|absent]");
  EXPECT_EQ(usageOf("accounts", {many(title("NAME"))}), "accounts \"NAME\" ...");
}

// A wrong count and a wrong word both give just "expected:" and the usage, while a title or number
// of the wrong kind is named in the message. Quoting counts: "on" in quotes is not the word on,
// and "3" in quotes is not a whole number. A word has to match one choice in full, so o does not
// pass for on. 1e999 passes though no double holds it, but 1e999x fails because text is left after
// the number.
TEST(StepArguments, EachKindIsCheckedBeforeTheStepRuns) {
  const std::vector<ArgumentSpec> toggle{title(), word("on|off")};
  const std::vector<ArgumentSpec> slide{title(), number("VALUE")};
  const std::vector<ArgumentSpec> mode{integer("N")};
  const std::vector<ArgumentSpec> file{title("PATH"), optional(any("{JSON}|absent"))};
  const std::vector<ArgumentSpec> accounts{many(title("NAME"))};
  const struct {
    const char* line;
    // A reference, so the specs have to be named vectors that outlive the table, as the five above
    // are.
    const std::vector<ArgumentSpec>& specs;
    const char* message;
  } cases[] = {
      {"toggle \"Enable\" on", toggle, ""},
      {"toggle \"Enable\"", toggle, "expected: toggle \"TITLE\" on|off"},
      {"toggle \"Enable\" on now", toggle, "expected: toggle \"TITLE\" on|off"},
      {"toggle Enable on", toggle, "expected a title in double quotes: toggle \"TITLE\" on|off"},
      {"toggle \"Enable\" maybe", toggle, "expected: toggle \"TITLE\" on|off"},
      {"toggle \"Enable\" \"on\"", toggle, "expected: toggle \"TITLE\" on|off"},
      {"toggle \"Enable\" o", toggle, "expected: toggle \"TITLE\" on|off"},
      {"slide \"Speed\" 0.5", slide, ""},
      {"slide \"Speed\" fast", slide, "expected a number: slide \"TITLE\" VALUE"},
      {"slide \"Speed\" nan", slide, "expected a number: slide \"TITLE\" VALUE"},
      {"slide \"Speed\" -nan", slide, "expected a number: slide \"TITLE\" VALUE"},
      {"slide \"Speed\" 1e999", slide, ""},
      {"slide \"Speed\" 1e999x", slide, "expected a number: slide \"TITLE\" VALUE"},
      {"mode 3", mode, ""},
      {"mode 2.5", mode, "expected a whole number: mode N"},
      {"mode \"3\"", mode, "expected a whole number: mode N"},
      {"file \"/a\"", file, ""},
      {"file \"/a\" absent", file, ""},
      {"file", file, "expected: file \"PATH\" [{JSON}|absent]"},
      {"file \"/a\" absent again", file, "expected: file \"PATH\" [{JSON}|absent]"},
      {"accounts \"a\" \"b\" \"c\"", accounts, ""},
      {"accounts", accounts, "expected: accounts \"NAME\" ..."},
      {"accounts \"a\" b", accounts, "expected a title in double quotes: accounts \"NAME\" ..."},
  };
  for (const auto& c : cases) EXPECT_EQ(failure(c.line, c.specs), c.message) << c.line;
}

TEST(StepArguments, ANumberPastADoublesRangeStandsForTheNearestDouble) {
  // As a slider clamps a value past its ends, a number past what a double holds, an infinity too,
  // is taken as the nearest one a double holds, not refused.
  constexpr double kLargest = std::numeric_limits<double>::max();
  const std::vector<ArgumentSpec> slide{title(), number("VALUE")};
  // 1e400 is past the largest double, about 1.8e308, and becomes that double; 1e-400 is below the
  // smallest one and becomes 0. 5e-324 is the smallest positive double and has to come through
  // without turning into 0. The comparison is exact, except that 0 and -0 count as equal, so the
  // sign kept for -1e-400 is left open.
  const std::pair<const char*, double> cases[] = {
      {"slide \"Speed\" 2.5", 2.5},
      {"slide \"Speed\" 1e10", 1e10},
      {"slide \"Speed\" 1e400", kLargest},
      {"slide \"Speed\" -1e400", -kLargest},
      {"slide \"Speed\" 1e-400", 0},
      {"slide \"Speed\" -1e-400", 0},
      {"slide \"Speed\" 5e-324", 5e-324},
      {"slide \"Speed\" inf", kLargest},
      {"slide \"Speed\" -Infinity", -kLargest},
  };
  for (const auto& [line, value] : cases) {
    const Step step = parsed(line);
    // Positions count from 0 and leave out the step's name: the title is 0 and the value is 1.
    EXPECT_EQ(Arguments::check(step, slide, "slide").number(1), value) << line;
  }
}

// Text no store or label can hold is refused by the step itself, before anything is typed, named or
// stored, whichever step carries it.
TEST(StepArguments, EveryStepRefusesTextThatIsNotUtf8) {
  // The line is a std::string so that it can carry a NUL byte; that case gives its length, 33,
  // because a plain literal would end at the NUL. In the first case the backslash, x, f and f are
  // four ordinary characters, which pass, while the next case holds the single byte 0xff. Messages
  // count arguments from 1, and in a preset line the = is one of them, which makes the JSON
  // argument 3.
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"type \"Carrier Text\" \"ok\\xff\"", ""},
      {"type \"Carrier Text\" \"bad\xff\"",
       "argument 2 is not UTF-8 text (or holds a NUL byte): type \"TITLE\" \"TEXT\""},
      {"type \"Carrier Text\" \"caf\xc3\xa9\"", ""},
      {"type \"Carrier Text\" \"cut \xc3\"",
       "argument 2 is not UTF-8 text (or holds a NUL byte): type \"TITLE\" \"TEXT\""},
      {"type \"Carrier Text\" \"half \xed\xa0\x80\"",
       "argument 2 is not UTF-8 text (or holds a NUL byte): type \"TITLE\" \"TEXT\""},
      {std::string("type \"Carrier Text\" \"nul \0 in it\"", 33),
       "argument 2 is not UTF-8 text (or holds a NUL byte): type \"TITLE\" \"TEXT\""},
      {"type \"\xc0\xaf\" \"x\"",
       "argument 1 is not UTF-8 text (or holds a NUL byte): type \"TITLE\" \"TEXT\""},
      {"accounts \"alice\" \"b\xf8\" \"b\"",
       "argument 2 is not UTF-8 text (or holds a NUL byte): accounts \"NAME\" ..."},
      {"keys \"\x80\"", "argument 1 is not UTF-8 text (or holds a NUL byte): keys \"TEXT\""},
      {"service \"\xfe\xff\"", "argument 1 is not UTF-8 text (or holds a NUL byte): service \"TEXT\""},
      {"flipswitch \"com.a\xff\" \"A\"",
       "argument 1 is not UTF-8 text (or holds a NUL byte): flipswitch \"ID\" \"TITLE\""},
      {"enter \"Speed\" 1\xff", "argument 2 is not UTF-8 text (or holds a NUL byte): enter \"TITLE\" TEXT"},
      {"preset Phone_Defaults.name = \"\xff\"",
       "argument 3 is not UTF-8 text (or holds a NUL byte): preset [DICT.]KEY = JSON"},
      {"preset Phone_Defaults.list = [\"a\", \"\xff\"]",
       "argument 3 is not UTF-8 text (or holds a NUL byte): preset [DICT.]KEY = JSON"},
      {"file \"/a\" {\"\xff\": 1}",
       "argument 2 is not UTF-8 text (or holds a NUL byte): file \"PATH\" [{JSON}|absent]"},
      {"choose \"Style\" \"\xe2\x82\"",
       "argument 2 is not UTF-8 text (or holds a NUL byte): choose \"TITLE\" \"OPTION\""},
  };
  for (const auto& c : cases) {
    const Step step = parsed(c.line);
    const auto& steps = stepDefinitions();
    // The specs come from the step table itself, so a step whose declared arguments let such text
    // through would fail here.
    const auto definition = std::find_if(
        steps.begin(), steps.end(), [&](const StepDefinition& d) { return step.tokens[0].text == d.name; });
    ASSERT_NE(definition, steps.end()) << c.line;
    std::string message;
    try {
      Arguments::check(step, definition->arguments, definition->usage());
    } catch (const Scenario::Failure& failure) {
      message = failure.message;
    }
    EXPECT_EQ(message, c.message) << c.line;
  }
}

// `"TITLE"#N` takes a whole number from 1 right after the title; anything else there is refused by
// name, never read as a comment (which needs a blank before its '#').
TEST(StepArguments, ARowNumberIsAWholeNumberFromOne) {
  // The blank before # decides: in the third case #-1 follows a blank, so it is a comment and the
  // row stays the default, 1. Without the blank the same text is a refused row number. A sign, a
  // fraction, trailing letters, no digits, zero and a number too large are all refused.
  const struct {
    const char* line;
    int occurrence;  // 0: refused
  } cases[] = {
      {"tap \"Status Bar\"#2", 2},   {"tap \"Status Bar\"#12 # a comment", 12},
      {"tap \"Status Bar\" #-1", 1}, {"tap \"Status Bar\"#-1", 0},
      {"tap \"Status Bar\"#0", 0},   {"tap \"Status Bar\"#+2", 0},
      {"tap \"Status Bar\"#1.5", 0}, {"tap \"Status Bar\"#2x", 0},
      {"tap \"Status Bar\"#", 0},    {"tap \"Status Bar\"#99999999999", 0},
  };
  for (const auto& c : cases) {
    std::string error;
    const std::optional<Step> step = parseStep(c.line, 1, &error);
    if (c.occurrence == 0) {
      EXPECT_FALSE(step) << c.line;
      // The message quotes everything from the # on. Taking the first # is enough, since the
      // refused lines hold only one and nothing follows it.
      const std::string written = std::string(c.line).substr(std::string(c.line).find('#'));
      EXPECT_EQ(error, "not a row number: " + written + " (after a title, #N counts from 1)") << c.line;
      continue;
    }
    ASSERT_TRUE(step) << c.line << ": " << error;
    const std::vector<ArgumentSpec> specs{row()};
    EXPECT_EQ(Arguments::check(*step, specs, usageOf("tap", specs)).row(0).occurrence, c.occurrence)
        << c.line;
  }
}

TEST(StepArguments, ValuesAreReadyForTheStep) {
  const Step step = parsed("mode 007");
  const std::vector<ArgumentSpec> specs{integer("N")};
  const Arguments arguments = Arguments::check(step, specs, usageOf("mode", specs));
  // The leading zeros are dropped from the number and from its text alike, so a step that passes
  // the text on hands over 7, not 007.
  EXPECT_EQ(arguments.integer(0), 7);
  EXPECT_EQ(arguments.text(0), "7");  // a whole number is passed on written plainly
  EXPECT_EQ(arguments.usage(), "mode N");
}

}  // namespace
}  // namespace device_tool
