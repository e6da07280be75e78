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

# The engine and editor libraries call their own functions directly rather than through the dynamic
# linker: nothing interposes on them, and at start-up the loader otherwise looked up each first call of
# one of the libraries' own functions (about 3,700 in a start of the editor) across every loaded
# library. Objects (type information, statics) still resolve as one across libraries.
function(orvanta_bind_functions_locally target)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
endfunction()
