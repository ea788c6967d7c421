# Man pages lumivo(1) and lumivo-cli(1), written by help2man from the programs'
# own --help and --version, so they always describe the options the programs
# have. German headings need a German UTF-8 locale; the build makes one in its
# own folder (LOCPATH) from the system's locale sources, so nothing on the
# system changes. Without them the headings are help2man's English ones.
# Each program has an English page and a German one, whatever the desktop speaks.
find_program(HELP2MAN help2man)
find_program(PERL perl)
find_program(GZIP gzip)
if(NOT HELP2MAN OR NOT PERL OR NOT GZIP)
    message(STATUS "help2man, perl or gzip not found: no man pages "
                   "(scripts/install-deps test installs them)")
    return()
endif()

set(_locale_dir ${PROJECT_BINARY_DIR}/locale)
set(_man_locale C.UTF-8)
find_program(LOCALEDEF localedef)
if(LOCALEDEF AND NOT EXISTS ${_locale_dir}/de_DE.UTF-8/LC_CTYPE)
    file(MAKE_DIRECTORY ${_locale_dir})
    execute_process(COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${_locale_dir}/de_DE.UTF-8
                    RESULT_VARIABLE _localedef_result OUTPUT_QUIET ERROR_QUIET)
endif()
if(EXISTS ${_locale_dir}/de_DE.UTF-8/LC_CTYPE)
    set(_man_locale de_DE.UTF-8)
else()
    message(STATUS "no German locale for the man pages (package locales): English headings")
endif()

# lumivo_man_page(<program target> <component> <language> <locale> <man folder>
#                  <one-line description>)
# Writes the page from the program's texts in <language> (LUMIVO_LANG) with
# help2man's headings of <locale>; the include file data/man/<target>.<language>.h2m
# adds the sections --help does not have.
function(lumivo_man_page target component language locale folder description)
    set(_dir ${PROJECT_BINARY_DIR}/man/${language})
    set(_page ${_dir}/${target}.1)
    set(_include ${PROJECT_SOURCE_DIR}/data/man/${target}.${language}.h2m)
    add_custom_command(
        OUTPUT ${_page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
        # perl -CA: help2man reads --name as UTF-8, as the programs write their texts.
        COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${_locale_dir} QT_QPA_PLATFORM=offscreen
                LUMIVO_LANG=${language}
                ${PERL} -CA ${HELP2MAN} --locale=${locale} --no-info --section=1
                --name=${description} --include=${_include}
                --output=${_page} $<TARGET_FILE:${target}>
        COMMAND ${GZIP} -9nf ${_page}
        DEPENDS ${target} ${_include}
        COMMENT "Man page ${target}(1), ${language}"
        VERBATIM)
    add_custom_target(${target}_man_${language} ALL DEPENDS ${_page}.gz)
    install(FILES ${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder}
            COMPONENT ${component})
endfunction()

# Debian's layout: the English page in man1, the German one in de/man1, where
# man finds it for a German desktop.
lumivo_man_page(lumivo-cli lumivo-cli en C.UTF-8 man1
                "Sun and Moon calculator for the command line")
lumivo_man_page(lumivo-cli lumivo-cli de ${_man_locale} de/man1
                "Rechner für Sonne und Mond auf der Kommandozeile")
lumivo_man_page(lumivo lumivo en C.UTF-8 man1 "Sun and Moon calculator")
lumivo_man_page(lumivo lumivo de ${_man_locale} de/man1 "Rechner für Sonne und Mond")
