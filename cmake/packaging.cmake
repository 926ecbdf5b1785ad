# SPDX-License-Identifier: GPL-3.0-or-later
# Installation in the standard places and the Debian package (`make package`).
include(GNUInstallDirs)

set(ZELGARIN_APP_ID org.zelgarin.Matrices)
set(ZELGARIN_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/content/desktop)
# AppStream wants its screenshot on the web; the image is
# content/screenshots/calculator.png of this tree, published beside it.
set(ZELGARIN_SCREENSHOT_URL "https://zelgarin.example/screenshots/calculator.png"
    CACHE STRING "Public address of content/screenshots/calculator.png")
set(ZELGARIN_MAINTAINER "Zelgarin matrix developers <maintainers@zelgarin.example>"
    CACHE STRING "Maintainer field of the Debian package")

configure_file(${ZELGARIN_DESKTOP_DIR}/${ZELGARIN_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${ZELGARIN_APP_ID}.metainfo.xml @ONLY)

install(TARGETS zelgarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZELGARIN_DESKTOP_DIR}/${ZELGARIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZELGARIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The window icon's renderings (content/icons), under the application's id.
foreach(size 16 24 32 48 128 256)
  install(FILES ${PROJECT_BINARY_DIR}/content/icons/app-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZELGARIN_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/content/icons/app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZELGARIN_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelgarin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Зелгарин матриц: учебная программа о матрицах")
set(CPACK_PACKAGE_DESCRIPTION
    "Теория о матрицах, калькулятор для восьми действий с матрицами\nи упражнения «Проверь себя» для школьников.")
set(CPACK_PACKAGE_CONTACT ${ZELGARIN_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Depends come from the libraries the binary links, whatever they are, and
# from what it reads at run time: the face its text falls back to for glyphs
# the bundled ones lack, and Qt's own Russian texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
