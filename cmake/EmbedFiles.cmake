# velumo_embed_files(OUT_SOURCE FUNCTION_NAME SOURCE_DIR DEVICE_PREFIX)
# Generates a C++ source that defines `std::span<const foundation::EmbeddedFile> FUNCTION_NAME()`
# holding every file under SOURCE_DIR, each at DEVICE_PREFIX/<relative path> on the device.
# The build re-runs when a file there is added, removed or changed.
function(velumo_embed_files out_source function_name source_dir device_prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${source_dir}/*")
  list(SORT files)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  set(arrays "")
  set(entries "")
  set(index 0)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative "${source_dir}" "${file}")
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(APPEND arrays "const unsigned char file${index}[] = {${bytes}0};\n")
    string(APPEND entries "    {\"${device_prefix}/${relative}\", file${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${function_name}.cpp")
  file(CONFIGURE OUTPUT "${output}" CONTENT "// Generated from ${source_dir}; do not edit.
#include <span>

#include \"platform/foundation/embedded_file.h\"

namespace {
${arrays}}  // namespace

std::span<const foundation::EmbeddedFile> ${function_name}() {
  static const foundation::EmbeddedFile files[] = {
${entries}  };
  return files;
}
")
  set(${out_source} "${output}" PARENT_SCOPE)
endfunction()
