// Status Bar: hides status-bar items. Each row's tag is its item number, announced with the new
// state after the change, except for the two rows whose numbers only tell their switches apart.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace status_bar_page {

// The status-bar pictures inside the settings bundle's images folder, relative to SpringBoard's
// current directory (the root).
constexpr char kPicturesFolder[] = "Library/PreferenceBundles/Velumo.bundle/images/statusbarimages/";

constexpr FurtherPost kItem = barItemPost();

constexpr const char* kHeaders[] = {"Disable Status Bar Items"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Activity Indicator", 26, store::key::kDisablesActivitySTBIcon, kItem)
        .picture("activityIndicator.png"),
    switchRow(0, "Airplane Mode", 2, store::key::kDisablesAirplaneSTBIcon, kItem).picture("airplane.png"),
    switchRow(0, "Alarm", 14, store::key::kDisablesAlarmSTBIcon, kItem).picture("alarm.png"),
    switchRow(0, "Assistant (Siri)", 21, store::key::kDisablesAssistantSTBIcon, kItem).picture("siri.png"),
    switchRow(0, "Battery (+Bolt)", 8, store::key::kDisablesBatterySTBIcon, kItem).picture("battery.png"),
    switchRow(0, "Bluetooth", 12, store::key::kDisablesBluetoothSTBIcon, kItem).picture("bluetooth.png"),
    switchRow(0, "Bluetooth Battery", 11, store::key::kDisablesBluetoothBatterySTBIcon, kItem)
        .picture("btBattery.png"),
    switchRow(0, "Call Forward", 25, store::key::kDisablesCallForwardSTBIcon, kItem)
        .picture("callforward.png"),
    switchRow(0, "Carplay", 22, store::key::kDisablesCarplaySTBIcon, kItem).picture("carplay.png"),
    switchRow(0, "Carrier Text", 4, store::key::kDisablesCarrierSTBIcon, kItem).picture("carrier.png"),
    switchRow(0, "Clock", 0, store::key::kDisablesClockCenterSTBIcon, kItem).picture("clock.png"),
    switchRow(0, "Clock AM/PM", 9293, store::key::kDisablesClockAMPMSTBIcon).picture("ampm.png"),
    switchRow(0, "Data Networks", 5, store::key::kDisablesDataNetworksSTBIcon, kItem).picture("data.png"),
    switchRow(0, "Do Not Disturb", 1, store::key::kDisablesDNDSTBIcon, kItem).picture("donotdisturb.png"),
    switchRow(0, "Headphones", 33, store::key::kDisablesHeadphonesSTBIcon, kItem).picture("headphones.png"),
    switchRow(0, "No Service/Searching", 2323, store::key::kDisablesNoServiceSTBIcon, kItem),
    switchRow(0, "Location", 17, store::key::kDisablesLocationSTBIcon, kItem).picture("location.png"),
    switchRow(0, "Rotation", 18, store::key::kDisablesRotationSTBIcon, kItem).picture("rotation.png"),
    switchRow(0, "Signal Strength", 3, store::key::kDisablesSignalSTBIcon, kItem).picture("signalbars.png"),
    switchRow(0, "Student", 23, store::key::kDisablesStudentSTBIcon, kItem).picture("studentIcon.png"),
    switchRow(0, "Tethering", 23423, store::key::kDisablesTetheringSTBIcon).picture("tethering.png"),
    switchRow(0, "TTY", 13, store::key::kDisablesTTYSTBIcon, kItem).picture("tty.png"),
    switchRow(0, "VPN", 24, store::key::kDisablesVPNSTBIcon, kItem).picture("vpn.png"),
    switchRow(0, "Water Warning", 32, store::key::kDisablesWaterSTBIcon, kItem).picture("liquid.png"),
};

constexpr QuickEditPageDescription kPage{
    .className = "VelumoStatusBarViewController",
    .title = "Status Bar",
    .dictionary = store::kStatusBarDefaults,
    .headers = kHeaders,
    .rows = kRows,
    // A switch whose tag names no row is still announced with its tag.
    .unknownTagPost = kItem,
    .picturesFolder = kPicturesFolder,
};

}  // namespace status_bar_page

objc::ClassDefinition statusBarPage() {
  using namespace status_bar_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
