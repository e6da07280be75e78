// The program that owns the test programs' precompiled header: it links only test_main, so the
// header is compiled with the definitions and options that every test program shares. It runs no tests.
