// The cost of a frame without a window. It plays the save in the folder that COINSHIRE_BENCH_DATA names.

#include "Assets/Scene/Cast.h"
#include "tools/playtest/Playtest.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

struct NoLog : platform::Log {
    void write(platform::LogLevel, std::string_view) override {}
};

struct FullTown {
    static const char* dataDir() {
        const char* folder = std::getenv("COINSHIRE_BENCH_DATA");
        return folder ? folder : throw std::runtime_error("Run the benchmarks through tools/bench/run.");
    }

    FullTown() { game.frames(120); }

    NoLog log;
    tools::Playtest game{{.dataDir = dataDir(), .now = {}}, log};
};

/// The frames take no game time, so that no save falls among them.
void runSteps(benchmark::State& state, platform::Scene& scene) {
    scene.runFrame(0);
    scene.runFrame(0);
    const std::size_t before = allocations;
    for ([[maybe_unused]] auto iteration : state)
        scene.runFrame(0);
    const auto count = static_cast<double>(allocations - before);
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

void StepsWithHud(benchmark::State& state) {
    FullTown town;
    runSteps(state, town.game.scene());
}

void StepsOfTheEconomy(benchmark::State& state) {
    FullTown town;
    const platform::Services& services = town.game.scene().services();
    platform::Scene scene(1);
    const game::Cast cast(scene.root(), services.culture);
    cast.hud.score = nullptr; // without its sources the HUD builds no text
    cast.hud.buildings = nullptr;
    cast.hud.upgrades = nullptr;
    const platform::SceneRun run(scene, services);
    runSteps(state, scene);
}

/// Twenty-four hours at four frames a second with every save, and each minute a round of play that is drawn.
void ADayOfPlay(benchmark::State& state) {
    FullTown town;
    tools::Playtest& game = town.game;
    const auto playHours = [&](int hours) {
        for (int minute = 0; minute < 60 * hours; ++minute) {
            for (const char* control : {"addScore", "OnRightArrowClick", "buyBuilding1", "adClose", "OnLeftArrowClick",
                                        "openAdPanel", "showAdButton", "adClose"}) {
                if (game.object(control).isVisible())
                    game.tap(control);
                game.frames(30, 0.25f);
                game.draw();
            }
        }
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
    };
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["heap_KiB_1h"] = playHours(1);
        state.counters["heap_KiB_12h"] = playHours(11);
        state.counters["heap_KiB_24h"] = playHours(12);
    }
}

BENCHMARK(StepsWithHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepsOfTheEconomy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ADayOfPlay)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
