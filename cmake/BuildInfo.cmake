# Build constants shown in the version banner, the title and the crash dump names.
set(ORVANTA_APP_VERSION "3.4.0.2")
set(ORVANTA_BRANCH "ver-3.4.1")
set(ORVANTA_REVISION "7a3c90e4")
set(ORVANTA_SDK_VERSION "3.4.1")
# One date for every library and program of a build, in the compiler's own "Mmm dd yyyy": each
# translation unit's __DATE__ differs when a build runs past midnight, and the banners must agree.
string(TIMESTAMP ORVANTA_BUILD_DATE "%b %d %Y" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in ${CMAKE_BINARY_DIR}/generated/BuildInfo.h @ONLY)
add_library(build_info INTERFACE)
target_include_directories(build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
