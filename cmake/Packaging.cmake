# A Debian package of the window program, the command line and the desktop files.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivo)
set(CPACK_PACKAGE_VENDOR "Lumivo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for the Sun and the Moon")
set(CPACK_PACKAGE_DESCRIPTION "Positions, rise, transit and set, twilight and lunar phase of the Sun and the Moon for any place and minute; German user interface.")
set(CPACK_PACKAGE_CONTACT "Lumivo")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumivo")
# The Qt libraries the programs link, as Debian names them, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts for dialogs, menus and the calendar.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME "lumivo_${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
include(CPack)
