# Installing and packaging: `cmake --install build --prefix P` and
# `scripts/package.sh` (CPack, Debian package).
#
# The program finds its content in ../share/quillory beside its bin folder,
# so the layout below is fixed: P/bin, P/share/...
set(QUILLORY_DESKTOP_SRC ${CMAKE_SOURCE_DIR}/desktop)
set(QUILLORY_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)

configure_file(${QUILLORY_DESKTOP_SRC}/quillory.desktop.in
  ${QUILLORY_DESKTOP_OUT}/${QUILLORY_APP_ID}.desktop @ONLY)
configure_file(${QUILLORY_DESKTOP_SRC}/quillory.metainfo.xml.in
  ${QUILLORY_DESKTOP_OUT}/${QUILLORY_APP_ID}.metainfo.xml @ONLY)
configure_file(${QUILLORY_DESKTOP_SRC}/quillory.6.in ${QUILLORY_DESKTOP_OUT}/quillory.6 @ONLY)

# `cmake --install` never builds; the install and package tests rely on it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS quillory RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION share/quillory)
install(FILES ${QUILLORY_DESKTOP_OUT}/${QUILLORY_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${QUILLORY_DESKTOP_OUT}/${QUILLORY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${QUILLORY_DESKTOP_OUT}/quillory.6 DESTINATION share/man/man6)
# A few pictures of the program, for software centres and curious users.
install(FILES
  ${CMAKE_SOURCE_DIR}/docs/screenshots/menu.png
  ${CMAKE_SOURCE_DIR}/docs/screenshots/othello.png
  ${CMAKE_SOURCE_DIR}/docs/screenshots/mandelbrot.png
  ${CMAKE_SOURCE_DIR}/docs/screenshots/tetris.png
  ${CMAKE_SOURCE_DIR}/docs/screenshots/occasions-greeting.png
  DESTINATION share/doc/quillory/screenshots)
# The icons come from contentgen/icons.sh (committed); they are renamed to
# the application id here, so the id stays in one place.
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${QUILLORY_DESKTOP_SRC}/icons/quillory-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${QUILLORY_APP_ID}.png)
endforeach()
install(FILES ${QUILLORY_DESKTOP_SRC}/icons/quillory.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${QUILLORY_APP_ID}.svg)

# The Debian package: quillory_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillory developers")
set(CPACK_PACKAGE_CONTACT "The Quillory developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "family suite of games, puzzles, fractals and tools")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillory gathers about sixty small activities behind one animated menu:
 board games against computer opponents of nine strengths, action games,
 word, number, maze and card games, logic puzzles, fractal explorers,
 screen savers, activities for young children, a register of birthdays and
 anniversaries with the day's celebrations, and a few tools.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; the window system plugin, the fonts
# and the sound back end are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation2, fonts-dancingscript, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
