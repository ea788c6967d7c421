# Writes BuildInfo.h at every build: the version, the build date and the
# documentation folder. The date is UTC in ISO form, or SOURCE_DATE_EPOCH's when
# that is set, so a build can be repeated bit for bit. The file is rewritten
# only when a value changed, so a build on the same day recompiles nothing.
#
#   cmake -DVERSION=<x.y.z> -DDOC_DIR=<dir> -DOUTPUT=<file> -P BuildInfo.cmake
set(LUMIVO_VERSION "${VERSION}")
set(LUMIVO_DOC_DIR "${DOC_DIR}")
string(TIMESTAMP LUMIVO_BUILD_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in ${OUTPUT} @ONLY)
