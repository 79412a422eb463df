// Read by the sanitizers' runtimes, in the builds that have them.

// The leak checker's guess at thread-local blocks crashes it once a graphics driver has been loaded.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The desktop's message bus, which SDL opens, and the software renderer each keep a little until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:swrast_dri.so\n"; }

// The software renderer's shader compiler holds more locks at once than the thread sanitizer's deadlock detector can
// count, which stops the process. Races are still reported.
extern "C" const char* __tsan_default_options() { return "detect_deadlocks=0"; }

// Surfaces share their pixel formats under a spin lock of SDL's own, which the thread sanitizer cannot see; the
// software renderer hands textures to its own threads in the same way. The web library's server, which the stand-in
// village service and the tests run, compares what one of its workers made in another, through code that was not
// built for the sanitizer.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so.0\n"
           "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:swrast_dri.so\n"
           "race:swrast_dri.so\n"
           "mutex:swrast_dri.so\n";
}
