# The test configuration runs under AddressSanitizer and UndefinedBehaviorSanitizer.
if(ORVANTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# ASan's leak checker is off in test runs: Qt's platform plug-ins and font database keep
# process-lifetime allocations that it would report as leaks on every test program.
set(ORVANTA_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:allow_user_segv_handler=1"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
