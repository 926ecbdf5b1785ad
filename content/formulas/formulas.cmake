# SPDX-License-Identifier: GPL-3.0-or-later
# The theory pages' formula pictures, rendered by render.sh and committed, so
# the build needs no TeX. They become :/formulas/NAME.jpg and NAME@2x.jpg; their
# sources come along as :/formulas/NAME.tex, read out to screen readers.
file(GLOB ZELGARIN_FORMULAS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.jpg
                                              ${CMAKE_CURRENT_LIST_DIR}/Image*.tex)
qt_add_resources(zelgarin_content formulas
  PREFIX /formulas
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES ${ZELGARIN_FORMULAS})
