// A step's arguments, declared once in the step table: what each one is and how the step's usage
// shows it. The scenario checks a step's words against them, in one place, before the step runs,
// so a step's function reads values already known to be right:
//
//   {"toggle", {title(), word("on|off")}, &toggle}        // usage: toggle "TITLE" on|off
//   void toggle(Scenario& scenario, const Arguments& arguments) {
//     const std::string& title = arguments.text(0);
//     const bool on = arguments.text(1) == "on";
//   }
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/drivers/page_inspector.h"
#include "tools/scenario_parser.h"

namespace device_tool {

struct ArgumentSpec {
  enum class Kind {
    Title,    // a text in double quotes
    Row,      // a row's title in double quotes, optionally followed by #N: the N-th row of that title
    Word,     // one of the words of `shown`, e.g. "on|off"
    Number,   // a finite number (one past a double's range: the largest double of its sign)
    Integer,  // a whole number
    Any,      // anything, quoted or not, which the step reads itself
    Rest,     // the rest of the line as written (one word at least), e.g. a JSON value
  };
  Kind kind;
  const char* shown;      // how the usage shows it: the placeholder, or the words
  bool optional = false;  // may be left out (only trailing arguments); the usage shows it in [ ]
  bool repeats = false;   // the last argument: one or more of it; the usage shows it followed by ...
};

constexpr ArgumentSpec title(const char* placeholder = "TITLE") {
  return {ArgumentSpec::Kind::Title, placeholder};
}
constexpr ArgumentSpec row(const char* placeholder = "TITLE") {
  return {ArgumentSpec::Kind::Row, placeholder};
}
constexpr ArgumentSpec word(const char* alternatives) {
  return {ArgumentSpec::Kind::Word, alternatives};
}
constexpr ArgumentSpec number(const char* placeholder) {
  return {ArgumentSpec::Kind::Number, placeholder};
}
constexpr ArgumentSpec integer(const char* placeholder) {
  return {ArgumentSpec::Kind::Integer, placeholder};
}
constexpr ArgumentSpec any(const char* shown) {
  return {ArgumentSpec::Kind::Any, shown};
}
constexpr ArgumentSpec rest(const char* placeholder) {
  return {ArgumentSpec::Kind::Rest, placeholder};
}
constexpr ArgumentSpec optional(ArgumentSpec argument) {
  argument.optional = true;
  return argument;
}
constexpr ArgumentSpec many(ArgumentSpec argument) {
  argument.repeats = true;
  return argument;
}

// A step's usage: its name, then each argument as shown (a title in double quotes).
std::string usageOf(const char* name, const std::vector<ArgumentSpec>& arguments);

// The values of a step's arguments, once checked; 0 is the first after the step's name.
class Arguments {
 public:
  // How many were given (fewer than declared when optional ones are left out).
  std::size_t size() const { return values_.size(); }
  // A title's text, the word given, or a number as written (a whole number written plainly).
  const std::string& text(std::size_t index) const { return values_.at(index).text; }
  double number(std::size_t index) const { return values_.at(index).number; }
  long integer(std::size_t index) const { return values_.at(index).integer; }
  bool quoted(std::size_t index) const { return values_.at(index).quoted; }
  // A row argument: its title and which of the rows of that title.
  drivers::RowTitle row(std::size_t index) const {
    return {values_.at(index).text, values_.at(index).occurrence};
  }
  const std::string& usage() const { return usage_; }
  // With a `rest` argument: the line as written from it on.
  const std::string& rest() const { return rest_; }

  // Checks `step` against `specs`: as many arguments (the optional ones may be left out), each of
  // its kind. Fails the step with
  // a message naming what was expected and the usage.
  static Arguments check(const Step& step, const std::vector<ArgumentSpec>& specs, std::string usage);

 private:
  struct Value {
    std::string text;
    bool quoted = false;
    double number = 0;
    long integer = 0;
    int occurrence = 1;
  };
  std::vector<Value> values_;
  std::string usage_;
  std::string rest_;
};

// A row argument as a message names it: "TITLE", or "TITLE"#N when it names a later row than the first.
std::string rowName(const drivers::RowTitle& row);

// Stops the step that is running with `message`.
[[noreturn]] void fail(std::string message);

}  // namespace device_tool
