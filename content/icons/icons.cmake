# SPDX-License-Identifier: GPL-3.0-or-later
# Window icon, button and menu pictures: hand-drawn SVG sources rendered to
# PNG at build time, so editing a source re-renders it. Included from
# content/CMakeLists.txt, where the zelgarin_content target is defined.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ZELGARIN_ICON_SRC ${CMAKE_CURRENT_SOURCE_DIR}/icons)
set(ZELGARIN_ICON_OUT ${CMAKE_CURRENT_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${ZELGARIN_ICON_OUT})
set(icon_files)

# Renders <source>.svg at <size> pixels square into icons/<name> in the build
# dir; the PNG's path there is its resource path.
function(zelgarin_render_icon name source size)
  set(out ${ZELGARIN_ICON_OUT}/${name})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png
            --output=${out} ${ZELGARIN_ICON_SRC}/${source}.svg
    DEPENDS ${ZELGARIN_ICON_SRC}/${source}.svg
    COMMENT "Rendering icon ${name}"
    VERBATIM)
  set(icon_files ${icon_files} ${out} PARENT_SCOPE)
endfunction()

# The window icon has its own drawings for the small sizes, where the large
# drawing's fine detail would blur: 16 and 32 are drawn on their own pixel
# grids, 24 is exactly half the 48 grid.
zelgarin_render_icon(app-16.png  app-16 16)
zelgarin_render_icon(app-24.png  app    24)
zelgarin_render_icon(app-32.png  app-32 32)
zelgarin_render_icon(app-48.png  app    48)
zelgarin_render_icon(app-128.png app    128)
zelgarin_render_icon(app-256.png app    256)

# Button and menu pictures, each with a double-size @2x copy that QIcon picks
# on high-DPI screens.
foreach(pic door arrows-circle arrow-right arrows-back
            menu-theory menu-brush menu-check)
  zelgarin_render_icon(${pic}.png    ${pic} 16)
  zelgarin_render_icon(${pic}@2x.png ${pic} 32)
endforeach()
zelgarin_render_icon(menu-info.png    menu-info 32)
zelgarin_render_icon(menu-info@2x.png menu-info 64)

qt_add_resources(zelgarin_content icons PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${icon_files})

# The compiled resources of a static library live in a separate object
# library, so building zelgarin_content alone would not render the pictures.
add_custom_target(zelgarin_icons DEPENDS ${icon_files})
add_dependencies(zelgarin_content zelgarin_icons)
