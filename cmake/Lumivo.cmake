# Helpers shared by the folder CMakeLists files.
#
# lumivo_library(<target> [QT] [PUBLIC <libs...>] [PRIVATE <libs...>] [EXCLUDE <files...>])
#   One static library per folder, made of every .cpp/.h/.ui/.qrc in that folder.
#   QT turns on moc, uic and rcc for it. PUBLIC are the libraries its headers
#   expose, PRIVATE those only its .cpp files use.
function(lumivo_library name)
    cmake_parse_arguments(A "QT" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
    file(GLOB _src CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    file(GLOB _cpp CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(_x IN LISTS A_EXCLUDE)
        list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${_x})
        list(REMOVE_ITEM _cpp ${CMAKE_CURRENT_SOURCE_DIR}/${_x})
    endforeach()
    if(NOT _cpp)
        message(FATAL_ERROR "lumivo_library(${name}): no .cpp file in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(A_PUBLIC)
        target_link_libraries(${name} PUBLIC ${A_PUBLIC})
    endif()
    if(A_PRIVATE)
        target_link_libraries(${name} PRIVATE ${A_PRIVATE})
    endif()
    if(A_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    endif()
endfunction()

# lumivo_test_folder(<name> [UI] LIBS <libs...>)
#   One GoogleTest executable tests_<name> from every .cpp in the folder.
#   UI tests get the widget test main (QApplication, offscreen, throw-away
#   settings folder, guard against unanswered modal dialogs), the label "ui"
#   and run one at a time.
function(lumivo_test_folder name)
    cmake_parse_arguments(A "UI" "" "LIBS" ${ARGN})
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    file(GLOB _cpp CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT _cpp)
        return()
    endif()
    add_executable(tests_${name} ${_src})
    set_target_properties(tests_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(tests_${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
    if(A_UI)
        target_link_libraries(tests_${name} PRIVATE lumivo_test_support)
    else()
        target_link_libraries(tests_${name} PRIVATE GTest::gtest_main)
    endif()
    add_test(NAME ${name} COMMAND tests_${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    if(A_UI)
        set_tests_properties(${name} PROPERTIES LABELS ui RUN_SERIAL TRUE)
    else()
        set_tests_properties(${name} PROPERTIES LABELS unit)
    endif()
endfunction()

# No fused multiply-add: the engine gives the same last digit on every machine.
# (MSVC's default /fp:precise does not contract.)
function(lumivo_strict_fp target)
    if(NOT MSVC)
        target_compile_options(${target} PRIVATE -ffp-contract=off)
    endif()
endfunction()

# lumivo_install_program(<target> <component>)
#   Installs a program into bin/. A stripped install (cpack, install --strip)
#   also drops the compiler's .comment and .note sections, as Debian's own
#   packages do.
function(lumivo_install_program target component)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
    if(CMAKE_OBJCOPY AND NOT WIN32 AND NOT APPLE)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\")
            endif()" COMPONENT ${component})
    endif()
endfunction()
