# The theory pages' formula pictures, rendered by render.sh and committed, so
# the build needs no TeX. They become :/formulas/NAME.jpg and NAME@2x.jpg.
file(GLOB ZELGARIN_FORMULAS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.jpg)
qt_add_resources(zelgarin_content formulas
  PREFIX /formulas
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES ${ZELGARIN_FORMULAS})
