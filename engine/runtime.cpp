/*
 * Holds the one set of services behind the engine's free functions. Constructing a Runtime fills
 * `services` and destroying it empties it again. Most accessors go through value(), which throws
 * std::bad_optional_access while no Runtime lives. analytics(), observer() and therefore
 * log_line() fall back to file-wide defaults instead.
 */
#include "engine/runtime.h"

#include <ctime>
#include <stdexcept>
#include <utility>

namespace tindrel {
namespace {

SoundDevice silence;
Analytics no_analytics;
Observer standard_error;

struct Services
{
    explicit Services(Host given)
        : host(std::move(given)), assets(host.asset_folder), audio(host.sound ? *host.sound : silence),
          store(host.store_file), chance(host.seed), scatter(~host.seed)
    {
    }

    // Must stay the first member: those below are built in this order and read `host`, since
    // `given` has been moved from by then.
    Host host;
    Assets assets;
    Audio audio;
    Store store;
    Chance chance;
    // Seeded with the inverted bits, so a seed of 1 gives this one 4294967294 and the two start
    // differently.
    Chance scatter;
    Director director;
};

std::optional<Services> services;

} // namespace

Runtime::Runtime(Host host)
{
    if (services)
        throw std::logic_error("the engine is already running");
    services.emplace(std::move(host));
}

Runtime::~Runtime()
{
    // The scenes go first, while their destructors can still reach the services.
    std::exchange(services->director, {});
    services.reset();
}

Director& director()
{
    return services.value().director;
}

Assets& assets()
{
    return services.value().assets;
}

Audio& audio()
{
    return services.value().audio;
}

Store& store()
{
    return services.value().store;
}

Analytics& analytics()
{
    return services && services->host.analytics ? *services->host.analytics : no_analytics;
}

Observer& observer()
{
    return services && services->host.observer ? *services->host.observer : standard_error;
}

Chance& chance()
{
    return services.value().chance;
}

Chance& scatter()
{
    return services.value().scatter;
}

bool has_view()
{
    return services.value().host.view != nullptr;
}

void open_view(const std::string& title)
{
    Host& host = services.value().host;
    // Without an `open_view` function this throws std::bad_function_call; a null result leaves
    // has_view() false.
    host.view = host.open_view(title);
}

Canvas& view()
{
    // Dereferences without a check, so has_view() must hold first.
    return *services.value().host.view;
}

const std::string& writable_folder()
{
    return services.value().host.writable_folder;
}

std::int64_t wall_clock()
{
    const auto& clock = services.value().host.wall_clock;
    return clock ? clock() : std::time(nullptr);
}

void log_line(const std::string& line)
{
    observer().on_log(line);
}

} // namespace tindrel
