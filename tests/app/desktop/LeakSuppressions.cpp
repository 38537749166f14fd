// The OpenGL driver and the X and SDL libraries keep some allocations for the life of the process; the
// leak checker is told they are not the game's, so it still reports every leak of our own. SDL and Mesa
// unload their libraries at exit, which would leave those allocations without a module to match, so the
// libraries are pinned in memory for the life of the test program.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libglapi\n"
           "leak:libX\n"
           "leak:libxcb\n"
           "leak:libxkbcommon\n"
           "leak:libdbus\n"
           "leak:libSDL2\n";
}

// At exit the leak checker now and then reads a wild address out of its record of the driver's
// thread-local blocks ("Tracer caught signal 11"), as the heap's layout happens to fall; those blocks
// are the driver's, so the checker does not track them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace {

struct PinLibraries {
    PinLibraries() {
        for (const char* lib : {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libX11.so.6",
                                "libXext.so.6", "libXi.so.6", "libXrandr.so.2", "libXcursor.so.1",
                                "libXinerama.so.1", "libXss.so.1", "libXxf86vm.so.1", "libxkbcommon.so.0"})
            dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    }
} pin;

} // namespace
