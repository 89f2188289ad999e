// The leak checker's options, built into the test programs themselves, so that they apply
// however the tests are started (ctest, a debugger, by hand).
extern "C" const char* __lsan_default_options() {
    return "suppressions=" VEVEZO_LSAN_SUPPRESSIONS;
}
