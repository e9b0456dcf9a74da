// Status Bar: hides status-bar items. Each row's tag is its item number, announced with the new
// state after the change, except for the two rows whose numbers only tell their switches apart.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace status_bar_page {

// The status-bar pictures inside the settings bundle's images folder, relative to SpringBoard's
// current directory (the root).
constexpr char kPicturesFolder[] = "Library/PreferenceBundles/Velumo.bundle/images/statusbarimages/";

// Holds neither tag nor state; both are filled in at posting time. Switching Alarm on sends
// barItem 14 with enabled true.
constexpr FurtherPost kItem = barItemPost();

// A single title gives a single section, so every row below uses section(0); another index would
// stop the build.
constexpr const char* kHeaders[] = {"Disable Status Bar Items"};

// A tag here both finds the flipped row and, for rows with kItem, goes out as barItem, so
// renumbering such a row changes what listeners receive. Clock AM/PM (9293) and Tethering (23423)
// name no post and end with the general notification. Tag 0 is usable for Clock because a failed
// lookup is reported as a null row, not as a tag value. picture() returns a changed copy of the
// row, which lets it be chained inside a constant table; No Service/Searching has none and shows
// its title alone.
constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Activity Indicator", tag(26), store::key::kDisablesActivitySTBIcon, kItem)
        .picture("activityIndicator.png"),
    switchRow(section(0), "Airplane Mode", tag(2), store::key::kDisablesAirplaneSTBIcon, kItem)
        .picture("airplane.png"),
    switchRow(section(0), "Alarm", tag(14), store::key::kDisablesAlarmSTBIcon, kItem).picture("alarm.png"),
    switchRow(section(0), "Assistant (Siri)", tag(21), store::key::kDisablesAssistantSTBIcon, kItem)
        .picture("siri.png"),
    switchRow(section(0), "Battery (+Bolt)", tag(8), store::key::kDisablesBatterySTBIcon, kItem)
        .picture("battery.png"),
    switchRow(section(0), "Bluetooth", tag(12), store::key::kDisablesBluetoothSTBIcon, kItem)
        .picture("bluetooth.png"),
    switchRow(section(0), "Bluetooth Battery", tag(11), store::key::kDisablesBluetoothBatterySTBIcon, kItem)
        .picture("btBattery.png"),
    switchRow(section(0), "Call Forward", tag(25), store::key::kDisablesCallForwardSTBIcon, kItem)
        .picture("callforward.png"),
    switchRow(section(0), "Carplay", tag(22), store::key::kDisablesCarplaySTBIcon, kItem)
        .picture("carplay.png"),
    switchRow(section(0), "Carrier Text", tag(4), store::key::kDisablesCarrierSTBIcon, kItem)
        .picture("carrier.png"),
    switchRow(section(0), "Clock", tag(0), store::key::kDisablesClockCenterSTBIcon, kItem)
        .picture("clock.png"),
    switchRow(section(0), "Clock AM/PM", tag(9293), store::key::kDisablesClockAMPMSTBIcon)
        .picture("ampm.png"),
    switchRow(section(0), "Data Networks", tag(5), store::key::kDisablesDataNetworksSTBIcon, kItem)
        .picture("data.png"),
    switchRow(section(0), "Do Not Disturb", tag(1), store::key::kDisablesDNDSTBIcon, kItem)
        .picture("donotdisturb.png"),
    switchRow(section(0), "Headphones", tag(33), store::key::kDisablesHeadphonesSTBIcon, kItem)
        .picture("headphones.png"),
    switchRow(section(0), "No Service/Searching", tag(2323), store::key::kDisablesNoServiceSTBIcon, kItem),
    switchRow(section(0), "Location", tag(17), store::key::kDisablesLocationSTBIcon, kItem)
        .picture("location.png"),
    switchRow(section(0), "Rotation", tag(18), store::key::kDisablesRotationSTBIcon, kItem)
        .picture("rotation.png"),
    switchRow(section(0), "Signal Strength", tag(3), store::key::kDisablesSignalSTBIcon, kItem)
        .picture("signalbars.png"),
    switchRow(section(0), "Student", tag(23), store::key::kDisablesStudentSTBIcon, kItem)
        .picture("studentIcon.png"),
    switchRow(section(0), "Tethering", tag(23423), store::key::kDisablesTetheringSTBIcon)
        .picture("tethering.png"),
    switchRow(section(0), "TTY", tag(13), store::key::kDisablesTTYSTBIcon, kItem).picture("tty.png"),
    switchRow(section(0), "VPN", tag(24), store::key::kDisablesVPNSTBIcon, kItem).picture("vpn.png"),
    switchRow(section(0), "Water Warning", tag(32), store::key::kDisablesWaterSTBIcon, kItem)
        .picture("liquid.png"),
};

// Designated initializers must follow the order in which the fields are declared. Without
// picturesFolder the cells would skip their pictures even though the rows name files; with it, the
// Alarm row loads the folder path followed by alarm.png.
constexpr QuickEditPageDescription kPage{
    .entry = entry::statusBar,
    .dictionary = store::kStatusBarDefaults,
    .headers = kHeaders,
    .rows = kRows,
    // A switch whose tag names no row is still announced with its tag.
    .unknownTagPost = kItem,
    .picturesFolder = kPicturesFolder,
};

}  // namespace status_bar_page

// The function name has to match the statusBar line of the page list, which generates its
// declaration and the call that collects it.
objc::ClassDefinition statusBar() {
  // Instantiating the template is what runs the checks on the table, so a repeated tag or a key
  // from another dictionary fails here.
  return quickEditPageDefinition<status_bar_page::kPage>();
}

}  // namespace velumo_qe::pages
