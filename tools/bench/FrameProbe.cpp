// Preloaded into a program, this writes the time of its first frame, and of every sixtieth after it, to standard
// output, in microseconds since the epoch. So the game and the bare window are timed alike, and the game needs no code
// for it.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static long frames = 0;
    present(renderer);
    if (frames++ % 60 == 0) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(now / std::chrono::microseconds(1)));
        std::fflush(stdout);
    }
}
