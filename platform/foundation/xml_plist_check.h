// What an XML property list must pass before libplist is given it. libplist 2.2.0 reads the XML form
// leniently, and what it changes is written back at the next change: an integer past its range is
// clamped or wraps, a value after the top one is dropped, `<data>` that is not base64 becomes other
// bytes, a key without a value is dropped, a date it cannot read becomes 1970. And it frees its tree
// recursively, so nesting some hundred thousand deep overflows the stack before a limit of ours
// could look at the tree. The check holds the XML to what a binary list holds: one value in
// `<plist>`, each dictionary of keys and values, containers nested within kMaxPropertyListDepth, and
// every leaf's text exactly one value of its kind. It walks the text once, as libplist's reader
// splits it into tags, text, comments and CDATA sections, without recursion.
#pragma once

#include <string_view>

namespace foundation {

bool xmlPropertyListPasses(std::string_view bytes);

}  // namespace foundation
