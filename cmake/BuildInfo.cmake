# Build constants shown in the version banner, the title and the crash dump names.
set(ORVANTA_APP_VERSION "3.4.0.2")
set(ORVANTA_BRANCH "ver-3.4.1")
set(ORVANTA_REVISION "7a3c90e4")
set(ORVANTA_SDK_VERSION "3.4.1")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in ${CMAKE_BINARY_DIR}/generated/BuildInfo.h @ONLY)
add_library(build_info INTERFACE)
target_include_directories(build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
