// Status Bar: hides status-bar items. Each row's tag is its item number, announced with the new
// state after the change, except for the two rows whose numbers only tell their switches apart.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace {

// The status-bar pictures inside the settings bundle's images folder, relative to SpringBoard's
// current directory (the root).
constexpr char kPicturesFolder[] = "Library/PreferenceBundles/Velumo.bundle/images/statusbarimages/";

constexpr FurtherPost kItem = barItemPost();

constexpr const char* kHeaders[] = {"Disable Status Bar Items"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Activity Indicator", 26, "disablesActivitySTBIcon", kItem).picture("activityIndicator.png"),
    switchRow(0, "Airplane Mode", 2, "disablesAirplaneSTBIcon", kItem).picture("airplane.png"),
    switchRow(0, "Alarm", 14, "disablesAlarmSTBIcon", kItem).picture("alarm.png"),
    switchRow(0, "Assistant (Siri)", 21, "disablesAssistantSTBIcon", kItem).picture("siri.png"),
    switchRow(0, "Battery (+Bolt)", 8, "disablesBatterySTBIcon", kItem).picture("battery.png"),
    switchRow(0, "Bluetooth", 12, "disablesBluetoothSTBIcon", kItem).picture("bluetooth.png"),
    switchRow(0, "Bluetooth Battery", 11, "disablesBluetoothBatterySTBIcon", kItem).picture("btBattery.png"),
    switchRow(0, "Call Forward", 25, "disablesCallForwardSTBIcon", kItem).picture("callforward.png"),
    switchRow(0, "Carplay", 22, "disablesCarplaySTBIcon", kItem).picture("carplay.png"),
    switchRow(0, "Carrier Text", 4, "disablesCarrierSTBIcon", kItem).picture("carrier.png"),
    switchRow(0, "Clock", 0, "disablesClockCenterSTBIcon", kItem).picture("clock.png"),
    switchRow(0, "Clock AM/PM", 9293, "disablesClockAMPMSTBIcon").picture("ampm.png"),
    switchRow(0, "Data Networks", 5, "disablesDataNetworksSTBIcon", kItem).picture("data.png"),
    switchRow(0, "Do Not Disturb", 1, "disablesDNDSTBIcon", kItem).picture("donotdisturb.png"),
    switchRow(0, "Headphones", 33, "disablesHeadphonesSTBIcon", kItem).picture("headphones.png"),
    switchRow(0, "No Service/Searching", 2323, "disablesNoServiceSTBIcon", kItem),
    switchRow(0, "Location", 17, "disablesLocationSTBIcon", kItem).picture("location.png"),
    switchRow(0, "Rotation", 18, "disablesRotationSTBIcon", kItem).picture("rotation.png"),
    switchRow(0, "Signal Strength", 3, "disablesSignalSTBIcon", kItem).picture("signalbars.png"),
    switchRow(0, "Student", 23, "disablesStudentSTBIcon", kItem).picture("studentIcon.png"),
    switchRow(0, "Tethering", 23423, "disablesTetheringSTBIcon").picture("tethering.png"),
    switchRow(0, "TTY", 13, "disablesTTYSTBIcon", kItem).picture("tty.png"),
    switchRow(0, "VPN", 24, "disablesVPNSTBIcon", kItem).picture("vpn.png"),
    switchRow(0, "Water Warning", 32, "disablesWaterSTBIcon", kItem).picture("liquid.png"),
};

constexpr QuickEditPageDescription kPage{
    .className = "VelumoStatusBarViewController",
    .title = "Status Bar",
    .dictionary = store::kStatusBarDefaults,
    .headers = kHeaders,
    .rows = kRows,
    .picturesFolder = kPicturesFolder,
};

}  // namespace

objc::ClassDefinition statusBarPage() {
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
