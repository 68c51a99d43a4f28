# Writes OUTPUT, a C++ header that carries each SVG drawing of PICTURES as a
# string constant named after its file: toolbar_02_save.svg becomes
# toolbar_02_save_svg.
# cmake "-DPICTURES=<file;file...>" -DOUTPUT=<file.h> -P EmbedPictures.cmake

set(constants "")
foreach(picture IN LISTS PICTURES)
  file(READ "${picture}" drawing)
  # The header is compiled with the program's GBK texts: a drawing in plain
  # ASCII reads the same in both.
  if(drawing MATCHES "[^\t\n\r -~]" OR drawing MATCHES "\\)svg\"")
    message(FATAL_ERROR "${picture}: a picture is drawn in plain ASCII, without )svg\"")
  endif()
  get_filename_component(name "${picture}" NAME_WE)
  string(APPEND constants "inline constexpr std::string_view ${name}_svg = R\"svg(${drawing})svg\";\n\n")
endforeach()
file(WRITE "${OUTPUT}" "// Made by the build from the pictures' SVG files; not to be edited.
#pragma once

#include <string_view>

${constants}")
