# Every test program links the editor's libraries with their sanitizer and debug sections (an
# editor test is about 240 MB); lld does each of these links in under half of GNU ld's CPU time.
# lld is used wherever the compiler can drive it; otherwise the toolchain's default linker stays.
option(ORVANTA_USE_LLD "Link with lld when the compiler can use it" ON)

if(ORVANTA_USE_LLD)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld)
  check_cxx_source_compiles("int main() { return 0; }" ORVANTA_LLD_WORKS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

if(ORVANTA_USE_LLD AND ORVANTA_LLD_WORKS)
  add_link_options(-fuse-ld=lld)
endif()
