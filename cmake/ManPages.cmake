# Man pages lumivo(1) and lumivo-cli(1), written by help2man from the programs'
# own --help and --version, so they always describe the options the programs
# have. German headings need a German UTF-8 locale; the build makes one in its
# own folder (LOCPATH) from the system's locale sources, so nothing on the
# system changes. Without them the headings are help2man's English ones.
# The pages are German, the programs' own language, whatever the desktop speaks.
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

# lumivo_man_page(<program target> <component> <one-line description>)
function(lumivo_man_page target component description)
    set(_page ${PROJECT_BINARY_DIR}/man/${target}.1)
    add_custom_command(
        OUTPUT ${_page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        # perl -CA: help2man reads --name as UTF-8, as the programs write their texts.
        COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${_locale_dir} QT_QPA_PLATFORM=offscreen LUMIVO_LANG=de
                ${PERL} -CA ${HELP2MAN} --locale=${_man_locale} --no-info --section=1
                --name=${description} --include=${PROJECT_SOURCE_DIR}/data/man/${target}.h2m
                --output=${_page} $<TARGET_FILE:${target}>
        COMMAND ${GZIP} -9nf ${_page}
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/data/man/${target}.h2m
        COMMENT "Man page ${target}(1)"
        VERBATIM)
    add_custom_target(${target}_man ALL DEPENDS ${_page}.gz)
    install(FILES ${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
endfunction()

lumivo_man_page(lumivo-cli lumivo-cli "Rechner für Sonne und Mond auf der Kommandozeile")
lumivo_man_page(lumivo lumivo "Rechner für Sonne und Mond")
