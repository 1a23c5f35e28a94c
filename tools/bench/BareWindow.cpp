// The yardstick: a window that opens the sound device as the game does, and clears and presents 60 times a second.

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 900, 0);
    // Without a window this returns null as well, so the one check of the renderer below covers
    // both.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);

    SDL_AudioSpec format{};
    format.freq = 44100;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = 1024;
    // For signed samples zero is silence. The device still calls this for each buffer, which keeps
    // the cost of running sound.
    format.callback = [](void*, Uint8* buffer, int bytes) { std::memset(buffer, 0, bytes); };
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!renderer || device == 0)
        return 1;
    // A device starts out paused and would not call back without this.
    SDL_PauseAudioDevice(device, 0);

    // The due time moves on by a fixed 16,666,666 ns and not from the time of waking, so small
    // delays don't add up. After a late frame the sleep returns at once until the loop has caught
    // up.
    for (auto due = std::chrono::steady_clock::now();; std::this_thread::sleep_until(due)) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return 0;
        SDL_SetRenderDrawColor(renderer, 116, 165, 76, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        due += std::chrono::nanoseconds(1'000'000'000 / 60);
    }
}
