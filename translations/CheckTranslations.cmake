# Fails when a text of the program has no finished translation in TS_FILE:
# lupdate brings a copy of the .ts up to date with the sources (the .ts itself
# stays untouched), and every entry it leaves unfinished is named.
#
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCE_LIST=... -DINCLUDE_DIR=... -DWORK_DIR=...
#         -P CheckTranslations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(_name ${TS_FILE} NAME)
set(_copy ${WORK_DIR}/${_name})
file(COPY_FILE ${TS_FILE} ${_copy})
execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${INCLUDE_DIR} @${SOURCE_LIST}
            -ts ${_copy}
    RESULT_VARIABLE _status
    OUTPUT_VARIABLE _output
    ERROR_VARIABLE _output)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${_status}):\n${_output}")
endif()
file(READ ${_copy} _ts)
# One list item per message (and the context name before a context's first).
string(REPLACE ";" "@semicolon@" _ts "${_ts}")
string(REPLACE "[" "@open@" _ts "${_ts}")
string(REPLACE "]" "@close@" _ts "${_ts}")
string(REPLACE "</message>" ";" _parts "${_ts}")
set(_missing "")
foreach(_part IN LISTS _parts)
    if(_part MATCHES "<name>([^<]*)</name>")
        set(_context "${CMAKE_MATCH_1}")
    endif()
    if(_part MATCHES "type=\"unfinished\"")
        string(REGEX MATCH "<source>([^<]*)</source>" _source "${_part}")
        string(REPLACE "@semicolon@" ";" _text "${CMAKE_MATCH_1}")
        string(APPEND _missing "  ${_context}: ${_text}\n")
    endif()
endforeach()
if(_missing)
    message(FATAL_ERROR "Texts without a finished translation in ${_name}:\n${_missing}")
endif()
message(STATUS "${_name}: every text translated")
