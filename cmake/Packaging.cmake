# Two Debian packages from one build: lumivo-cli (the command line; Qt Core and
# the city list library only, so a server needs no graphics stack) and lumivo
# (the window). Each has its own documentation folder with the machine-readable
# copyright file and the changelog Debian expects for a native version.
set(LUMIVO_MAINTAINER "Lumivo <lumivo@lumivo.org>" CACHE STRING
    "Maintainer of the Debian packages, as «Name <address>»; set by whoever publishes them")

# share/doc/<package>: copyright, changelog.gz and the README.
# lumivo_package_docs(<component> <doc dir> <what the package holds>)
function(lumivo_package_docs component docdir comment)
    set(_out ${PROJECT_BINARY_DIR}/package/${component})
    set(LUMIVO_PACKAGE_COMMENT "${comment}")
    configure_file(${PROJECT_SOURCE_DIR}/data/package/copyright.in ${_out}/copyright @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/data/package/changelog.in ${_out}/changelog @ONLY)
    add_custom_command(
        OUTPUT ${_out}/changelog.gz
        COMMAND gzip -9nkf ${_out}/changelog
        DEPENDS ${_out}/changelog
        VERBATIM)
    add_custom_target(${component}_changelog ALL DEPENDS ${_out}/changelog.gz)
    install(FILES ${_out}/copyright ${_out}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
            DESTINATION ${docdir} COMPONENT ${component})
endfunction()

lumivo_package_docs(lumivo-cli ${LUMIVO_CLI_DOCDIR}
    "This package holds lumivo-cli, the command line program of Lumivo.")
lumivo_package_docs(lumivo ${LUMIVO_DOCDIR}
    "This package holds lumivo, the window program of Lumivo.")
# The full licence text for an installation outside a package; a Debian
# package points to /usr/share/common-licenses/GPL-3 in its copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${LUMIVO_DOCDIR} COMPONENT licence)

# German words that lintian's English spelling list takes for typos.
foreach(_package lumivo lumivo-cli)
    install(FILES ${PROJECT_SOURCE_DIR}/data/package/${_package}.lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${_package}
            COMPONENT ${_package})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivo)
set(CPACK_PACKAGE_VENDOR "Lumivo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package's description carries its own summary line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_CONTACT "${LUMIVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMIVO_MAINTAINER}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL lumivo-cli lumivo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE lumivo)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, as Debian names them, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_LUMIVO-CLI_PACKAGE_NAME lumivo-cli)
set(CPACK_COMPONENT_LUMIVO-CLI_DESCRIPTION
"Sun and Moon calculator for the command line
Lumivo computes, for a place on the Earth and a minute of a day, the
positions, rise, transit and set, twilight and lunar phase of the Sun and
the Moon. lumivo-cli writes these results for one moment, or a table of
many days, as text, CSV or JSON. It needs no display and no graphics
libraries; places can be given by city name and time zones by name.
German and English user interface.")

set(CPACK_DEBIAN_LUMIVO_PACKAGE_NAME lumivo)
# The window icon is an SVG: Qt draws it with its SVG plugin.
set(CPACK_DEBIAN_LUMIVO_PACKAGE_DEPENDS "libqt6svg6")
# Qt's German texts for dialogs, menus and the calendar.
set(CPACK_DEBIAN_LUMIVO_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_LUMIVO_PACKAGE_SUGGESTS "lumivo-cli")
set(CPACK_COMPONENT_LUMIVO_DESCRIPTION
"Sun and Moon calculator
Lumivo computes, for a place on the Earth and a minute of a day, the Julian
date, sidereal times and the equation of time, and for the Sun and the Moon
their distances, coordinates, azimuth, altitude, apparent diameter, rise,
transit and set, the twilights of the Sun and the phase of the Moon with its
picture. Places and the coordinates entered before are kept for the next
start. German and English user interface.")

include(CPack)
