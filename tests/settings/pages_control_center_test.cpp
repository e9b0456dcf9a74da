// The control-centre area's pages, opened as a person opens them: their rows, the keys and kinds
// they store, their posts, and the rows their switches show and hide.
#include <filesystem>
#include <fstream>

#include "platform/corefoundation/notification_log.h"
#include "platform/outside/color_picker.h"
#include "platform/outside/flipswitch_panel.h"
#include "platform/runloop/notification_center.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using foundation::NSDictionary;
using preferences::PSListController;

// Compared as a whole log line, so the suffix is part of the expectation. In the colour cases the
// Control Center, Force Touch and Flipswitch pages log this text, while the stock toggle page logs
// kSettingsPost.
const std::string kSettingsByName = "darwin com.tarnwick.velumo2.settings (by name)";
const std::string kTogglesPost = "darwin com.tarnwick.velumo2.togglesupdate";
using Lines = std::vector<std::string>;

// The helpers work on state kept by the fixture: the navigation stack, the post log and the device
// folder. Each test calls boot() before it uses them.
class ControlCenterAreaTest : public SettingsTest {
 protected:
  // Returns whatever page is on top once the links are tapped. A link that can't be tapped records
  // a failure but doesn't stop the test, because gtest's ASSERT macros can't be used in a function
  // that returns a value.
  Ref<PSListController> openPath(const std::vector<drivers::RowTitle>& path) {
    // Unwinds to the page where the paths begin, so the same path can be opened again from
    // anywhere deeper. Tests use that to get a newly built page to compare with the one they
    // changed.
    while (hosts::settingsNavigation()->depth() > 2)
      hosts::settingsNavigation()->popViewControllerAnimated(false);
    for (const drivers::RowTitle& link : path) EXPECT_TRUE(drivers::tapRow(topPage(), link)) << link.title;
    // Discards what opening the pages logged, so that the next postLines() holds only what the
    // test does afterwards.
    posts();
    return topPage();
  }
  // Gives rows with their kinds and values, where outline() gives only headers and titles.
  static std::string shown(PSListController* page) {
    return drivers::renderPage(drivers::shownSections(page));
  }
  // The stored value of `dictionary[key]` in the store file with its kind: "true", "2" (integer),
  // "0.6" (real, always with a point), "\"#ffffff\"" (string) or "(absent)".
  static std::string stored(const char* dictionary, const char* key) {
    // Reads the file again on each call, so the answer is what has reached the store and not what
    // a page holds in memory.
    Ref<NSDictionary> file = store::readStoreFile();
    // A missing file, a missing dictionary and a missing key all end as a null value and so give
    // "(absent)".
    auto* area = file ? dynamic_cast<NSDictionary*>(file->objectForKey(dictionary)) : nullptr;
    objc::Object* value = area ? area->objectForKey(key) : nullptr;
    if (auto* text = dynamic_cast<foundation::NSString*>(value)) return "\"" + text->utf8() + "\"";
    auto* number = dynamic_cast<foundation::NSNumber*>(value);
    if (!number) return value ? "(other)" : "(absent)";
    // Bool is tested before the numeric forms, so a switch stored as the integer 1 would give "1"
    // and fail a comparison with "true".
    if (number->kind() == foundation::NSNumber::Kind::Bool) return number->boolValue() ? "true" : "false";
    if (!number->isReal()) return std::to_string(number->integerValue());
    std::string real = number->describe();
    // The added point keeps a real 2 ("2.0", as the timers store it) apart from an integer 2 ("2",
    // as the Medusa segment stores it).
    return real.find('.') == std::string::npos ? real + ".0" : real;
  }
  // The page in one line: "[Group]" for a group, then its rows' titles, e.g.
  // "[Appearance] Custom Blur Strength, Disable Button Text [Behavior] ...".
  static std::string outline(PSListController* page) {
    std::string line;
    for (const drivers::ShownSection& section : drivers::shownSections(page)) {
      // A section that doesn't start with a group adds no brackets, so its rows begin with a bare
      // space, as in " Use Custom Colors". A group with an empty header gives "[]".
      if (section.startsWithGroup) line += (line.empty() ? "[" : " [") + section.header + "]";
      // The first row follows a space and later ones a comma. A group without rows leaves just its
      // header, as in "[Custom Colors] [Import Colors From]".
      for (std::size_t i = 0; i < section.rows.size(); ++i) line += (i ? ", " : " ") + section.rows[i].title;
    }
    return line;
  }
  // Asks the runtime for the object's actual class, since the pages are all held here through the
  // base class PSListController.
  static std::string className(objc::Object* object) { return objc::object_getClass(object)->name(); }
  // Pushes the page class as a link to it would.
  Ref<PSListController> push(const char* className) {
    // Creates and initialises the page by class name. Unlike openPath, this neither unwinds the
    // stack first nor needs a row that leads to the page.
    auto page = objc::ref_cast<PSListController>(objc::send<Ref<objc::Object>>(
        objc::objc_getClass(className)->createInstance(), foundation::msg::init));
    hosts::settingsNavigation()->pushViewController(page, false);
    posts();
    return page;
  }
  // Takes an absolute device path and creates the missing folders below the test's own folder. The
  // default empty content is enough where a test needs only the file's presence.
  void writeDeviceFile(const std::string& path, const std::string& bytes = "") {
    // The leading slash has to go: joining a std::filesystem path with an absolute one drops the
    // left side, so "/usr/lib/x" would name the host's own directory instead of one inside the
    // folder.
    const auto host = folder.path() / path.substr(1);
    std::filesystem::create_directories(host.parent_path());
    // Opening truncates a file left from before, and the temporary stream closes at the end of the
    // statement, so the bytes are written before a page looks for them.
    std::ofstream(host, std::ios::binary) << bytes;
  }
};

// Medusa

const char* const kMedusaRows =
    "group \"Slide Over\"\n"
    "switch \"Hide Grabber\" = off\n"
    "switch \"Dim Behind Slide Over\" = off\n"
    "  footer \"These apply wherever Slide Over is available.\"\n"
    "group \"\"\n"
    "switch \"Enable Medusa\" = off\n"
    "  footer \"If your device already supports Medusa there is no need to enable this\"\n"
    "group \"Slide Over Appearance\"\n"
    "switch \"Use Custom Blur\" = off\n";

// One page object is used throughout, so the row checks cover rows inserted and removed on a live
// page and not only those it was built with.
TEST_F(ControlCenterAreaTest, MedusaStoresEveryRowAndPostsSettingsThenDockUpdate) {
  boot();
  Ref<PSListController> page = openPath({"Medusa"});
  EXPECT_EQ(shown(page), kMedusaRows);
  const std::pair<const char*, const char*> switches[] = {
      {"Hide Grabber", "userHidesSlideOverGrabber"},
      {"Dim Behind Slide Over", "userRequestsSlideOverDimming"},
      {"Enable Medusa", "userRequestsMedusaEnabled"},
      {"Use Custom Blur", "userRequestsCustomSlideOverBlur"},
  };
  // Compared as a vector, so the order counts as well as the content: the settings post first,
  // then the dock update.
  const std::vector<std::string> medusaPosts = {kSettingsPost, "darwin com.tarnwick.velumo2.dockupdate"};
  // Each postLines() call gives only the lines since the one before, which is why the same pair is
  // expected after each switch.
  for (const auto& [title, key] : switches) {
    ASSERT_TRUE(drivers::setSwitch(page, title, true)) << title;
    EXPECT_EQ(postLines(), medusaPosts) << title;
    EXPECT_EQ(stored("Medusa_Defaults", key), "true") << title;
  }
  // The blur style stands at the end, with no choice until one is made.
  EXPECT_TRUE(
      shown(page).ends_with("switch \"Use Custom Blur\" = on\n"
                            "group \"Slideover Background Blur Style\"\n"
                            "segment \"Blur Style\"\n"));
  // The missing point in the expected "2" also pins the kind: the choice is stored as an integer,
  // not as a real.
  ASSERT_TRUE(drivers::chooseSegment(page, "Blur Style", "Light"));
  EXPECT_EQ(postLines(), medusaPosts);
  EXPECT_EQ(stored("Medusa_Defaults", "userStyleForSideSwitcherBlur"), "2");
  // Turning the switch off must take the whole blur style group away, leaving this switch as the
  // page's last line.
  ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Blur", false));
  EXPECT_EQ(postLines(), medusaPosts);
  EXPECT_TRUE(shown(page).ends_with("switch \"Use Custom Blur\" = off\n"));
  EXPECT_EQ(stored("Medusa_Defaults", "userStyleForSideSwitcherBlur"), "2") << "removing rows keeps values";
}

// Custom Timers

// The titles of the timer rows, in the order shown (the last section).
std::vector<std::string> timerTitles(PSListController* page) {
  // Needs a page with at least one section, because back() on an empty vector is undefined. The
  // timers stay last in either order, so no index is needed.
  std::vector<std::string> titles;
  const std::vector<drivers::ShownSection> sections = drivers::shownSections(page);
  for (const drivers::ShownRow& row : sections.back().rows) titles.push_back(row.title);
  return titles;
}
using Titles = std::vector<std::string>;

TEST_F(ControlCenterAreaTest, TimersShowStoredCountsInTheChosenOrderAndPostTimersUpdateForSwitches) {
  boot();
  // Pushed directly, without the link. The Force Touch test checks that its "Custom Timers" row
  // leads to this class.
  Ref<PSListController> page = push("TKVelumoCustomCCTimersListController");
  // Ends with the header of the timers' own group. The rows below it change with the counts and
  // the order, so timerTitles() checks them separately.
  const std::string switches =
      "group \"\"\n"
      "switch \"Enabled\" = off\n"
      "group \"\"\n"
      "switch \"Launches App\" = off\n"
      "  footer \"Stock functionality is to open the app after taping a timer, this stops the app from "
      "opening "
      "to the foreground\"\n"
      "group \"\"\n"
      "switch \"Reverses Order\" = off\n"
      "  footer \"Switch the order the menu is presented\"\n"
      "group \"\"\n";
  // A fresh store: hour first, every count 0 with the singular unit.
  EXPECT_TRUE(shown(page).starts_with(switches));
  EXPECT_EQ(timerTitles(page), (Titles{"0 Hour", "0 Minute", "0 Minute", "0 Minute"}));

  ASSERT_TRUE(drivers::setSwitch(page, "Reverses Order", true));
  EXPECT_EQ(postLines(),
            (std::vector<std::string>{kSettingsPost, "darwin com.tarnwick.velumo2.timersupdate"}));
  EXPECT_EQ(stored("CustomTimer_Defaults", "reversesCCTimers"), "true");
  // Index 2 is the "Reverses Order" section, after those of "Enabled" and "Launches App"; the
  // value shows that the row itself changed too.
  EXPECT_EQ(drivers::shownSections(page)[2].rows[0].value, "on");
  EXPECT_EQ(timerTitles(page), (Titles{"0 Minute", "0 Minute", "0 Minute", "0 Hour"}));

  // A stepper stores a count and tells the page, which reads the store again (also keys another
  // writer stored) and shows every count.
  const std::pair<const char*, double> counts[] = {
      {"oneMinuteTimer", 1}, {"fiveMinuteTimer", 5}, {"twentyMinuteTimer", -3}, {"oneHourTimer", 2}};
  // Writes straight to the store, behind the page's back, so the titles can change only once the
  // page reads the store again.
  for (const auto& [key, count] : counts)
    store::writeValue(store::kCustomTimerDefaults, key, foundation::NSNumber::numberWithDouble(count));
  // The notification names only oneHourTimer, yet all four titles are expected to change, so the
  // page has to refresh each count and not just the named one.
  foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
      foundation::NSString::make(store::notification::kStepperValueChanged),
      foundation::NSString::make("oneHourTimer"), nullptr);
  // The unit turns plural only for the counts above one: 5 gives "Minutes" and 2 gives "Hours",
  // while 1 and -3 keep the singular, as 0 did on the fresh store.
  EXPECT_EQ(timerTitles(page), (Titles{"1 Minute", "5 Minutes", "-3 Minute", "2 Hours"}));
  // The single expected line is the notification the test itself sent; a further line would mean
  // that the page had answered with a post.
  EXPECT_EQ(postLines(), std::vector<std::string>{"local stepperValueChanged object=\"oneHourTimer\""})
      << "the page posts nothing";

  ASSERT_TRUE(drivers::setSwitch(page, "Reverses Order", false));
  EXPECT_EQ(timerTitles(page), (Titles{"2 Hours", "-3 Minute", "5 Minutes", "1 Minute"}));
  // The counts were written outside the page, so a switch that saved an old copy of the dictionary
  // would lose them. The value is "2.0" because the count was stored as a double.
  EXPECT_EQ(stored("CustomTimer_Defaults", "oneHourTimer"), "2.0") << "the switch write kept the counts";

  // Once the page is about to disappear it no longer follows the steppers.
  page->viewWillDisappear(false);
  // The store now says 3 while the page last showed 2, so the title checked below tells whether
  // the page still reacted.
  store::writeValue(store::kCustomTimerDefaults, "oneHourTimer", foundation::NSNumber::numberWithDouble(3));
  foundation::NSNotificationCenter::defaultCenter()->postNotificationName(
      foundation::NSString::make(store::notification::kStepperValueChanged), nullptr, nullptr);
  EXPECT_EQ(timerTitles(page).front(), "2 Hours");
}

}  // namespace
}  // namespace settings_test

namespace settings_test {
namespace {

// Control Center

TEST_F(ControlCenterAreaTest, ControlCenterLinksFollowTheAddOnsLibraryFiles) {
  // Without an add-on the stock link stands alone under an unnamed group. With one or both present
  // it moves under "Stock Toggles", and the add-ons follow with FlipControlCenter before Orsolo,
  // each with a link of the same title.
  const struct {
    std::vector<const char*> files;
    const char* links;  // the page's outline up to "[Appearance]"
  } cases[] = {
      {{}, "[] Custom Toggle Colors "},
      {{"/usr/lib/liborsolo.dylib"}, "[Stock Toggles] Custom Toggle Colors [Orsolo] Custom Toggle Colors "},
      {{"/usr/lib/libflipcontrolcenter.dylib"},
       "[Stock Toggles] Custom Toggle Colors [FlipControlCenter] Custom Toggle Colors "},
      {{"/usr/lib/libflipcontrolcenter.dylib", "/usr/lib/liborsolo.dylib"},
       "[Stock Toggles] Custom Toggle Colors [FlipControlCenter] Custom Toggle Colors [Orsolo] Custom Toggle "
       "Colors "},
  };
  boot();
  for (const auto& c : cases) {
    // Clears the previous case's libraries, which would otherwise add their links to this one.
    // Removing a directory that doesn't exist is not an error.
    std::filesystem::remove_all(folder.path() / "usr/lib");
    for (const char* file : c.files) writeDeviceFile(file);
    Ref<PSListController> page = openPath({"Control Center"});
    const std::string shownOutline = outline(page);
    // Cuts just before "[Appearance]", so the space in front of it stays, and this is why the
    // expected texts end with one. If the header were missing, find() would give npos and the
    // whole outline would be compared.
    EXPECT_EQ(shownOutline.substr(0, shownOutline.find("[Appearance]")), c.links);
    // The stock link opens the stock page; the others the Flipswitch page.
    const int links = static_cast<int>(c.files.size()) + 1;
    // The links share one title, so they are told apart by their position, counted from 1. Two
    // library files make three links: the stock one and two for the Flipswitch page.
    for (int link = 1; link <= links; ++link) {
      ASSERT_TRUE(drivers::tapRow(page, {"Custom Toggle Colors", link}));
      EXPECT_EQ(className(topPage()), std::string(link == 1 ? "TKVelumoLustrinListController"
                                                            : "TKVelumoFCCLustrinListController"));
      // Returns to the same page object, so the next link is tapped on the page that is on top.
      hosts::settingsNavigation()->popViewControllerAnimated(false);
    }
  }
}

TEST_F(ControlCenterAreaTest, ControlCenterSwitchesShowTheirRowsWhereARebuiltPageWouldShowThem) {
  // The steps build on each other: the second expects the blur style group that the first one
  // showed, so their order matters. Each fragment runs into the next group's header to pin the
  // place as well as the presence of the rows.
  const struct {
    const char* toggle;
    const char* key;
    const char* shows;  // part of the page's outline after the change
  } steps[] = {
      {"Replace With Blur", "userRequestsSereval",
       "Use Custom Opacity [Darkening Blur Style] Blur Style [Wallpaper"},
      {"Use Custom Opacity", "useCustomDarkeningAlpha",
       "Use Custom Opacity, Darkening View Alpha [Darkening Blur Style] Blur Style [Wallpaper"},
      {"Custom Blur Strength", "usesCustomCCBlurStength",
       "Remove White Overlay [Blur Strength] Blur Strength [Behavior]"},
      {"Use Custom Alpha", "useCustomWallpaperAlpha", "Use Custom Alpha, Wallpaper View Alpha [Background"},
      {"Use Custom Color", "useCustomCCBackgroundColor", "Use Custom Color, Background Color"},
      {"Disable Toggle Coloring", "disableToggleColors", "Disable Toggle Coloring, Remove Page Dots"},
  };
  boot();
  Ref<PSListController> page = openPath({"Control Center"});
  for (const auto& step : steps) {
    ASSERT_TRUE(drivers::setSwitch(page, step.toggle, true)) << step.toggle;
    EXPECT_EQ(postLines(), Lines{kSettingsPost}) << step.toggle;
    EXPECT_EQ(stored("ControlCenter_Defaults", step.key), "true");
    EXPECT_NE(outline(page).find(step.shows), std::string::npos) << step.toggle << "\n" << outline(page);
  }
  // With the opacity slider shown, the blur style returns after it.
  ASSERT_TRUE(drivers::setSwitch(page, "Replace With Blur", false));
  // Only the blur style group goes. "Use Custom Opacity" and its slider stay, which lets the
  // group's place be tested when it comes back.
  EXPECT_EQ(outline(page).find("[Darkening Blur Style]"), std::string::npos);
  ASSERT_TRUE(drivers::setSwitch(page, "Replace With Blur", true));
  const std::string inserted = outline(page);
  EXPECT_NE(inserted.find("Darkening View Alpha [Darkening Blur Style]"), std::string::npos);
  // A page built now shows the same rows in the same places.
  EXPECT_EQ(outline(openPath({"Control Center"})), inserted);

  // openPath() popped the old page and built another, so the rest of the test works on the one now
  // on top.
  page = topPage();
  ASSERT_TRUE(drivers::dragSlider(page, "Darkening View Alpha", 0.25f));
  ASSERT_TRUE(drivers::chooseSegment(page, "Blur Style", "Extra Light"));
  // The log wasn't read between the slider and the segment, so it holds one settings post for each
  // of them.
  EXPECT_EQ(postLines(), (Lines{kSettingsPost, kSettingsPost}));
  // The two kinds differ: the slider stores a real, and the segment below an integer, written
  // without a point.
  EXPECT_EQ(stored("ControlCenter_Defaults", "controlCenterDarkeningAlpha"), "0.25");
  EXPECT_EQ(stored("ControlCenter_Defaults", "userStyleForSereval"), "1");
  // Off removes exactly what on showed.
  for (const auto& step : steps) ASSERT_TRUE(drivers::setSwitch(page, step.toggle, false)) << step.toggle;
  // The left side is the page after its rows were removed one by one, the right side a page built
  // from the store with the same switches off. The popped page can still be read because the test
  // holds a reference to it.
  EXPECT_EQ(outline(page), outline(openPath({"Control Center"})));
  // A comma follows "Alpha" when the wallpaper slider is shown, as in "Use Custom Alpha, Wallpaper
  // View Alpha". With the slider gone, that switch ends its group and no comma follows.
  EXPECT_EQ(outline(page).find("Alpha,"), std::string::npos);
}

// Force Touch

TEST_F(ControlCenterAreaTest, ForceTouchShowsItsOptionalRowsAsItsSwitchesAsk) {
  // The steps run on one page and carry their state forward, so each outline depends on all the
  // steps before it. They repeat some switches to show that a group lands in the right place
  // whichever of its neighbours is already there.
  const struct {
    const char* toggle;
    bool on;
    const char* outline;  // from "Colorize Background Blur" to "[Shortcuts]"
  } steps[] = {
      {"Colorize Background Blur", true,
       "Colorize Background Blur, Use Custom Color, Colorize Labels, Hide Wallpaper Blur, Dim Icons Instead "
       "of "
       "Blur, Remove Divider Lines [Shortcuts]"},
      {"Use Custom Color", true,
       "Colorize Background Blur, Use Custom Color, Background Blur Color, Colorize Labels, Hide Wallpaper "
       "Blur, "
       "Dim Icons Instead of Blur, Remove Divider Lines [Shortcuts]"},
      // Off takes the inner switch only: the colour row stays.
      {"Colorize Background Blur", false,
       "Colorize Background Blur, Background Blur Color, Colorize Labels, Hide Wallpaper Blur, Dim Icons "
       "Instead "
       "of Blur, Remove Divider Lines [Shortcuts]"},
      {"Colorize Background Blur", true,
       "Colorize Background Blur, Use Custom Color, Background Blur Color, Colorize Labels, Hide Wallpaper "
       "Blur, "
       "Dim Icons Instead of Blur, Remove Divider Lines [Shortcuts]"},
      {"Colorize Labels", true,
       "Colorize Background Blur, Use Custom Color, Background Blur Color, Colorize Labels, Hide Wallpaper "
       "Blur, "
       "Dim Icons Instead of Blur, Remove Divider Lines [Shortcut Menu Colors] Title Text Color, Subtitle "
       "Text "
       "Color [Shortcuts]"},
      {"Dim Icons Instead of Blur", true,
       "Colorize Background Blur, Use Custom Color, Background Blur Color, Colorize Labels, Hide Wallpaper "
       "Blur, "
       "Dim Icons Instead of Blur, Remove Divider Lines [Dimmed Icon Alpha] Dimmed Icon Alpha [Shortcut Menu "
       "Colors] Title Text Color, Subtitle Text Color [Shortcuts]"},
      {"Colorize Labels", false,
       "Colorize Background Blur, Use Custom Color, Background Blur Color, Colorize Labels, Hide Wallpaper "
       "Blur, "
       "Dim Icons Instead of Blur, Remove Divider Lines [Dimmed Icon Alpha] Dimmed Icon Alpha [Shortcuts]"},
      // With the alpha slider shown the label colours follow it.
      {"Colorize Labels", true,
       "Colorize Background Blur, Use Custom Color, Background Blur Color, Colorize Labels, Hide Wallpaper "
       "Blur, "
       "Dim Icons Instead of Blur, Remove Divider Lines [Dimmed Icon Alpha] Dimmed Icon Alpha [Shortcut Menu "
       "Colors] Title Text Color, Subtitle Text Color [Shortcuts]"},
  };
  boot();
  Ref<PSListController> page = openPath({"Force Touch"});
  // On a fresh store no optional row is shown, so this is the base that the steps below add to.
  EXPECT_EQ(
      outline(page),
      "[Control Center Modules] Custom Timers [Shortcut Menu Appearance] Colorize Background Blur, Colorize "
      "Labels, Hide Wallpaper Blur, Dim Icons Instead of Blur, Remove Divider Lines [Shortcuts] Remove Beta "
      "Feedback, Remove Share App, Reverse Order");
  for (const auto& step : steps) {
    ASSERT_TRUE(drivers::setSwitch(page, step.toggle, step.on)) << step.toggle;
    EXPECT_EQ(postLines(), Lines{kSettingsPost}) << step.toggle;
    const std::string shownOutline = outline(page);
    const std::size_t from = shownOutline.find("Colorize Background Blur");
    // The length is the end minus the start, so the slice runs from the first switch through
    // "[Shortcuts]" and leaves out the rows that stay the same.
    EXPECT_EQ(shownOutline.substr(from, shownOutline.find(" Remove Beta") - from), step.outline)
        << step.toggle << (step.on ? " on" : " off");
  }
  // This slider is there because "Dim Icons Instead of Blur" was turned on in the steps and not
  // off again.
  ASSERT_TRUE(drivers::dragSlider(page, "Dimmed Icon Alpha", 0.5f));
  EXPECT_EQ(postLines(), Lines{kSettingsPost});
  EXPECT_EQ(stored("ForceTouch_Defaults", "shortcutsDimmedIconAlpha"), "0.5");
  // A page built now shows the rows the store asks for.
  EXPECT_EQ(outline(openPath({"Force Touch"})), outline(page));
  // Taps on topPage(), not on `page`, which the openPath() call above took off the stack.
  ASSERT_TRUE(drivers::tapRow(topPage(), "Custom Timers"));
  EXPECT_EQ(className(topPage()), std::string("TKVelumoCustomCCTimersListController"));
}

// Colour rows

struct ColorCase {
  // An entry may carry a position besides its title: {"Custom Toggle Colors", 2} is the second
  // link of that name.
  std::vector<drivers::RowTitle> path;
  std::vector<const char*> switchesOn;  // on that page, to show the row
  drivers::RowTitle row;
  const char* startColor;  // what the alert starts at on a fresh store
  // Also decides what is stored. A choice of "#336699:0.5" without alpha is kept as "#336699",
  // whereas "#ff8000:0.5" with alpha keeps its ":0.5".
  bool showsAlpha;
  const char* chosen;
  const char* dictionary;
  const char* key;
  // Written as stored() returns it, with the quotes that mark a string.
  const char* stored;  // the text stored
  Lines posts;         // right after the choice
  Lines delayedPosts;  // 0.1 s later
};

TEST_F(ControlCenterAreaTest, ColorRowsStoreTheChosenTextAndShowItAfterTheirRefresh) {
  // The cases share one boot and one store, so switches turned on by one stay on for the next.
  // Each case has its own key, which is why the start colours are still those of a fresh store.
  const ColorCase cases[] = {
      {{"Control Center"},
       {"Use Custom Color"},
       "Background Color",
       "#ffffff",
       false,
       "#336699:0.5",
       "ControlCenter_Defaults",
       "controlCenterBackgroundColor",
       "\"#336699\"",
       {kSettingsByName},
       {}},
      {{"Force Touch"},
       {"Colorize Labels"},
       "Subtitle Text Color",
       "#000000",
       false,
       "#102030",
       "ForceTouch_Defaults",
       "shortcutMenuSubtitleTextColor",
       "\"#102030\"",
       {kSettingsByName},
       {}},
      {{"Force Touch"},
       {"Colorize Background Blur", "Use Custom Color"},
       "Background Blur Color",
       "#000000",
       false,
       "#405060",
       "ForceTouch_Defaults",
       "shortcutMenuBackgroundBlurColor",
       "\"#405060\"",
       {kSettingsByName},
       {}},
      {{"Control Center", "Custom Toggle Colors"},
       {"Use Custom Colors"},
       "Low Power",
       "#4bd964",
       false,
       "#00ff00",
       "ToggleColoring_Defaults",
       "lowPowerMode",
       "\"#00ff00\"",
       {kSettingsPost},
       {kTogglesPost}},
      {{"Control Center", {"Custom Toggle Colors", 2}},
       {},
       "Bluetooth",
       "#000000",
       true,
       "#ff8000:0.5",
       "ToggleColoring_Defaults",
       "com.a.bluetooth",
       "\"#ff8000:0.5\"",
       {kSettingsByName},
       {kTogglesPost}},
  };
  boot();
  // Gives the Control Center page its second "Custom Toggle Colors" link, which the Bluetooth case
  // opens.
  writeDeviceFile("/usr/lib/liborsolo.dylib");
  // Must come before the Flipswitch page is opened, since a page lists the switches it finds when
  // it is built. The identifier becomes the stored key and the second text the row's title.
  settings->run([] {
    outside::installFlipswitch("com.a.wifi", "Wi-Fi");
    outside::installFlipswitch("com.a.bluetooth", "Bluetooth");
  });
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.row.title);
    Ref<PSListController> page = openPath(c.path);
    // The order matters where one switch reveals another: "Use Custom Color" on the Force Touch
    // page appears only after "Colorize Background Blur" is on.
    for (const char* toggle : c.switchesOn) ASSERT_TRUE(drivers::setSwitch(page, toggle, true)) << toggle;
    posts();
    // Reads the rows anew on each call, so it can follow the swatch through the delay. A missing
    // row gives "(not shown)", which matches none of the colours.
    auto swatch = [&] {
      for (const drivers::ShownSection& section : drivers::shownSections(page))
        for (const drivers::ShownRow& row : section.rows)
          if (row.title == c.row.title) return row.value;
      return std::string("(not shown)");
    };
    EXPECT_EQ(swatch(), c.startColor);
    ASSERT_TRUE(drivers::tapColorRow(page, c.row));
    Ref<outside::PFColorAlert> alert = outside::PFColorAlert::shownAlert();
    // Stops the test here if no alert came up, because the lines below dereference it.
    ASSERT_TRUE(alert);
    EXPECT_EQ(outside::hexFromColor(alert->startColor())->utf8(), c.startColor);
    EXPECT_EQ(alert->showsAlpha(), c.showsAlpha);
    ASSERT_TRUE(alert->choose(outside::LCPParseColorString(foundation::NSString::make(c.chosen), nullptr)));
    // Checked before the clock moves: the store has the new text at once, and only the swatch and
    // the toggles post wait.
    EXPECT_EQ(stored(c.dictionary, c.key), c.stored);
    EXPECT_EQ(postLines(), c.posts);
    // Half of the 0.1 s delay. The second half below completes it.
    device->advance(0.05);
    EXPECT_EQ(swatch(), c.startColor) << "the swatch changes only with the refresh";
    device->advance(0.05);
    EXPECT_EQ(postLines(), c.delayedPosts);
    // Skips the opening quote and takes the seven characters of "#rrggbb", so "#ff8000:0.5" is
    // expected to show as "#ff8000", without its alpha.
    EXPECT_EQ(swatch(), std::string(c.stored).substr(1, 7));
    // Choosing the same colour again still stores and posts.
    ASSERT_TRUE(drivers::tapColorRow(page, c.row));
    ASSERT_TRUE(outside::PFColorAlert::shownAlert()->choose(
        outside::LCPParseColorString(foundation::NSString::make(c.chosen), nullptr)));
    EXPECT_EQ(postLines(), c.posts);
    // Lets the second choice's delayed refresh run and drops its posts, which would otherwise turn
    // up in the next case.
    device->advance(0.1);
    posts();
  }
}

// Toggle colours

TEST_F(ControlCenterAreaTest, StockToggleSwitchShowsTheColoursAndAnnouncesTheTogglesTwice) {
  boot();
  Ref<PSListController> page = openPath({"Control Center", "Custom Toggle Colors"});
  // The leading space shows that the switch stands in a section without a group, unlike on the
  // Flipswitch page, whose outline starts with "[]".
  EXPECT_EQ(outline(page), " Use Custom Colors");
  const std::string colours =
      " Use Custom Colors [Custom Colors] AirDrop, Airplane, AirPlay, Bluetooth, Do Not Disturb, Low Power, "
      "Mute, "
      "NightShift, Orientation, Wifi [Import Colors From] Lustrin 2";
  // The same three lines are expected for on and for off, and without moving the clock, whereas a
  // colour choice sends its toggles post 0.1 s later.
  const Lines posts = {kSettingsPost, kTogglesPost, kTogglesPost};
  ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Colors", true));
  EXPECT_EQ(postLines(), posts);
  EXPECT_EQ(outline(page), colours);
  EXPECT_EQ(stored("ToggleColoring_Defaults", "usesCustomCCToggleColors"), "true");
  ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Colors", false));
  EXPECT_EQ(postLines(), posts);
  EXPECT_EQ(outline(page), " Use Custom Colors");
}

TEST_F(ControlCenterAreaTest, FlipswitchPageStoresItsSwitchInTheControlCentreDictionaryOnly) {
  boot();
  // Only the library file is there, which is enough for the second link. No Flipswitch switch is
  // installed yet.
  writeDeviceFile("/usr/lib/libflipcontrolcenter.dylib");
  // Without the Flipswitch library the page has no colours, and the rest works.
  Ref<PSListController> page = openPath({"Control Center", {"Custom Toggle Colors", 2}});
  EXPECT_EQ(outline(page), "[] Use Custom Colors [Custom Colors] [Import Colors From] Lustrin 2");
  settings->run([] { outside::installFlipswitch("com.a.wifi", "Wi-Fi"); });
  // Opened again because the list of switches is made when the page is built.
  page = openPath({"Control Center", {"Custom Toggle Colors", 2}});
  EXPECT_EQ(page->title()->utf8(), "Available Switches");
  EXPECT_EQ(outline(page), "[] Use Custom Colors [Custom Colors] Wi-Fi [Import Colors From] Lustrin 2");
  const auto& calls = settings->dlopenCalls();
  // Guards the back() calls below, which need at least one recorded call. Looking at the last one
  // leaves earlier loads out of the comparison.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().path, "/usr/lib/libflipswitch.dylib");
  EXPECT_EQ(calls.back().mode, device::kRTLDNow);

  ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Colors", true));
  EXPECT_EQ(postLines(), Lines{kSettingsPost});
  // The stock page stores the same key under ToggleColoring_Defaults, so the two switches with one
  // title are independent of each other.
  EXPECT_EQ(stored("ControlCenter_Defaults", "usesCustomCCToggleColors"), "true");
  EXPECT_EQ(stored("ToggleColoring_Defaults", "usesCustomCCToggleColors"), "(absent)");
  EXPECT_EQ(drivers::shownSections(page)[0].rows[0].value, "on");
}

TEST_F(ControlCenterAreaTest, ImportMergesTheOtherProductsColoursOverTheStoredOnes) {
  // Only a file whose top level is a dictionary changes anything. In the three other variants wifi
  // keeps the colour stored before the import.
  const struct {
    const char* variant;
    std::optional<std::string> file;  // XML property list, or none
    const char* wifi;                 // stored after the import
    const char* extra;
  } cases[] = {
      {"a dictionary",
       "<plist><dict><key>wifi</key><string>#112233</string><key>extraToggle</key><string>#445566</string>"
       "<key>mute</key><integer>7</integer></dict></plist>",
       "\"#112233\"", "\"#445566\""},
      {"missing", std::nullopt, "\"#aa0000\"", "(absent)"},
      {"not a dictionary", "<plist><array><string>#112233</string></array></plist>", "\"#aa0000\"",
       "(absent)"},
      {"not a property list", "wifi = #112233", "\"#aa0000\"", "(absent)"},
  };
  boot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    // Leaves no import file from the case before. It has to precede the write below, and the later
    // cases also expect extraToggle to be absent although the first one stored it.
    std::filesystem::remove_all(folder.path() / "private");
    store::writeValue(store::kToggleColoringDefaults, "wifi", foundation::NSString::make("#aa0000"));
    if (c.file)
      writeDeviceFile("/private/var/mobile/Library/Preferences/com.tarnwick.lustrin2.plist", *c.file);
    Ref<PSListController> page = openPath({"Control Center", "Custom Toggle Colors"});
    // The import row is shown only while this switch is on.
    ASSERT_TRUE(drivers::setSwitch(page, "Use Custom Colors", true));
    // Another writer stores a colour after the page opened.
    store::writeValue(store::kToggleColoringDefaults, "bluetooth", foundation::NSString::make("#0000ff"));
    posts();
    ASSERT_TRUE(drivers::tapRow(page, "Lustrin 2"));
    // The settings post is expected in all four variants, even where there is nothing to import.
    EXPECT_EQ(postLines(), Lines{kSettingsPost});
    EXPECT_EQ(stored("ToggleColoring_Defaults", "wifi"), c.wifi);
    EXPECT_EQ(stored("ToggleColoring_Defaults", "extraToggle"), c.extra);
    // This colour was stored after the page opened and isn't in the import file, so it survives
    // only if the import merges into the store as it is now and not into an older copy.
    EXPECT_EQ(stored("ToggleColoring_Defaults", "bluetooth"), "\"#0000ff\"");
    EXPECT_EQ(stored("ToggleColoring_Defaults", "usesCustomCCToggleColors"), "true");
    device->advance(0.1);
    EXPECT_EQ(postLines(), Lines{kTogglesPost});
    // A value that is not a colour text stays stored as it came and shows the default colour.
    if (c.file && std::string(c.variant) == "a dictionary") {
      // The import doesn't filter by kind: the integer 7 is stored as an integer, and it is the
      // row that falls back to its default when it can't use the value.
      EXPECT_EQ(stored("ToggleColoring_Defaults", "mute"), "7");
      for (const drivers::ShownSection& section : drivers::shownSections(page))
        for (const drivers::ShownRow& row : section.rows)
          if (row.title == "Mute") {
            EXPECT_EQ(row.value, "#eb5b3f");
          }
    }
  }
}

}  // namespace
}  // namespace settings_test
