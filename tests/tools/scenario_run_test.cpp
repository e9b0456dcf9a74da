// How a scenario's lines are read and its refusals worded, and steps typed at a prompt.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"
#include "tools/line_reader.h"
#include "tools/scenario.h"
#include "tools/short_quote.h"

namespace device_tool {
namespace {

// Every outcome of `text` read to its end, as "line N: TEXT", "long N: START…", "end", "failed: WHY".
std::vector<std::string> readAll(std::istream& input) {
  LineReader reader(input);
  std::vector<std::string> outcomes;
  std::string line;
  for (;;) {
    switch (reader.next(line)) {
      case LineReader::Outcome::Line:
        outcomes.push_back("line " + std::to_string(reader.number()) + ": " + line);
        break;
      case LineReader::Outcome::TooLong:
        outcomes.push_back("long " + std::to_string(reader.number()) + ": " + std::to_string(line.size()));
        break;
      case LineReader::Outcome::End:
        outcomes.push_back("end");
        return outcomes;
      case LineReader::Outcome::Failed:
        outcomes.push_back("failed: " + reader.failure());
        return outcomes;
    }
  }
}

TEST(LineReader, LinesAreReadWithinTheirBound) {
  const std::string longLine(LineReader::kLongestLine + 5, 'x');
  const std::string fitting(LineReader::kLongestLine, 'y');
  const struct {
    std::string text;
    std::vector<std::string> outcomes;
  } cases[] = {
      {"show\nback", {"line 1: show", "line 2: back", "end"}},
      {"\xEF\xBB\xBFshow\n", {"line 1: show", "end"}},
      {"show\n\xEF\xBB\xBFshow\n", {"line 1: show", "line 2: \xEF\xBB\xBFshow", "end"}},
      {"", {"end"}},
      {"\n\n", {"line 1: ", "line 2: ", "end"}},
      {longLine + "\nshow\n", {"long 1: " + std::to_string(LineReader::kLongestLine), "line 2: show", "end"}},
      {fitting + "\n", {"line 1: " + fitting, "end"}},
      {longLine, {"long 1: " + std::to_string(LineReader::kLongestLine), "end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    std::istringstream input(c.text);
    EXPECT_EQ(readAll(input), c.outcomes);
  }
}

// A stream whose reads fail after its first line, as a file's do on a failing disk.
class FailingBuffer : public std::streambuf {
 public:
  int_type underflow() override {
    if (given_) throw std::ios_base::failure("read", std::error_code(EIO, std::generic_category()));
    given_ = true;
    setg(line_, line_, line_ + 5);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  char line_[6] = "show\n";
  bool given_ = false;
};

TEST(LineReader, AFailedReadIsNoEnd) {
  FailingBuffer buffer;
  std::istream input(&buffer);
  EXPECT_EQ(readAll(input), (std::vector<std::string>{"line 1: show", "failed: Input/output error"}));
}

TEST(ShortQuote, LongTextIsCutAtACharacter) {
  EXPECT_EQ(shortQuote("show"), "show");
  EXPECT_EQ(shortQuote(std::string(80, 'a')), std::string(80, 'a'));
  EXPECT_EQ(shortQuote(std::string(81, 'a')), std::string(80, 'a') + "…");
  std::string accents;
  for (int i = 0; i < 81; ++i) accents += "é";
  EXPECT_EQ(shortQuote(accents), accents.substr(0, 160) + "…");
}

class ScenarioRun : public ::testing::Test {
 protected:
  test_support::TempFolder root{"velumo-scenario-run"};
  device::Device device{drivers::deviceOptions(root.path())};
  std::ostringstream out, errors;
  Scenario scenario{device, out};
};

TEST_F(ScenarioRun, ALongRefusedLineIsQuotedShortOnce) {
  const std::string word(10000, 'w');
  const std::string title(10000, 't');
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {word, "unknown step \"" + std::string(80, 'w') + "…\""},
      {"open settings\ntap \"" + title + "\"",
       "no row \"" + std::string(80, 't') + "…\" that can be tapped on this page"},
  };
  for (const auto& c : cases) {
    errors.str("");
    std::istringstream steps(c.line);
    EXPECT_EQ(scenario.run(steps, errors), 1);
    const std::string failed = c.line.substr(c.line.rfind('\n') + 1);
    const int number = c.line.find('\n') == std::string::npos ? 1 : 2;
    EXPECT_EQ(errors.str(),
              "line " + std::to_string(number) + ": " + shortQuote(failed) + "\n  " + c.message + "\n");
  }
}

TEST_F(ScenarioRun, ARowNotFoundNamesTheRowWhoseTitleDiffersOnlyByBlanksAround) {
  // The page shows "Use Custom Stiffness " (a blank at its end) and "Stiffness". Titles are still
  // matched exactly: the message only points at the row meant.
  std::istringstream steps(
      "open settings\ntap \"Animations\"\ntoggle \"Use Springy Animations\" on\n"
      "toggle \"Use Custom Stiffness\" on\n"
      "slide \" Stiffness\t\" 200\n"
      "toggle \"Use  Custom Stiffness\" on\n"
      "toggle \"Use Custom Stiffness \" on\n");
  EXPECT_EQ(scenario.runTyped(steps, errors, ""), 0);
  EXPECT_EQ(
      errors.str(),
      "line 4: toggle \"Use Custom Stiffness\" on\n"
      "  no switch \"Use Custom Stiffness\" that can be changed; the page shows \"Use Custom Stiffness \" (a "
      "title is written exactly, blanks included)\n"
      "line 5: slide \" Stiffness\\t\" 200\n"
      "  no slider \" Stiffness\\t\"; the page shows \"Stiffness\" (a title is written exactly, blanks "
      "included)\n"
      "line 6: toggle \"Use  Custom Stiffness\" on\n"
      "  no switch \"Use  Custom Stiffness\" that can be changed\n");
}

TEST_F(ScenarioRun, TypedStepsGoOnAfterOneThatCannotBeDone) {
  std::istringstream steps("help\ntap \"No Such Row\"\nopen settings\n\nwho\nlaunch camera\nshow\n");
  EXPECT_EQ(scenario.runTyped(steps, errors, "> "), 0);
  EXPECT_EQ(errors.str(),
            "line 2: tap \"No Such Row\"\n  no window is shown over the home screen\n"
            "line 5: who\n  unknown step \"who\"\n");
  const std::string shown = out.str();
  // help: every step's usage, as the step table makes it, after the first prompt.
  std::string usages;
  for (const StepDefinition& step : stepDefinitions()) usages += step.usage() + "\n";
  EXPECT_TRUE(shown.starts_with("> " + usages + "> ")) << shown.substr(0, 200);
  // A prompt before each line and one at the end, which the end of the input answers.
  EXPECT_TRUE(shown.ends_with("facing = back\npictures = 0\n> \n")) << shown.substr(shown.size() - 80);
}

}  // namespace
}  // namespace device_tool
