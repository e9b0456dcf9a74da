// What the bundle knows of a page before it builds it: its class name and, for a page the root page
// links to, the root group the link stands in, its title and its icon. Each page has one entry, in
// settings/pages/page_list.h; the root page's rows, the bundle's class registration and every link to
// a page are made from it, so a page's class name is written once and a link names its page as a
// constant the compiler knows.
#pragma once

#include <span>
#include <string_view>

namespace velumo {

// The groups of the root page, in its order.
enum class RootGroup {
  None,            // not on the root page: a page its parent page links to
  Top,             // beside the master switch
  Areas,           // the system's areas
  FirstPartyApps,  // "First Party Apps"
  Reactions,       // "Reactions"
};

struct PageEntry {
  const char* className = nullptr;
  RootGroup rootGroup = RootGroup::None;
  const char* rootTitle = nullptr;  // the root page's link title, shown as written
  const char* rootIcon = nullptr;   // the link's icon: an image file of the bundle's images folder
};

// Whether every entry names a class of its own, and every entry on the root page a title and an icon.
constexpr bool entriesAreWhole(std::span<const PageEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PageEntry& entry = entries[i];
    if (!entry.className) return false;
    if (entry.rootGroup != RootGroup::None && (!entry.rootTitle || !entry.rootIcon)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (std::string_view(entries[j].className) == entry.className) return false;
  }
  return true;
}

}  // namespace velumo
