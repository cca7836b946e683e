// The running engine. A host makes one Runtime; while it lives, the functions below reach its services.
#pragma once

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/chance.h"
#include "engine/director.h"
#include "engine/store.h"

namespace tindrel {

// What the host provides. The devices must outlive the runtime; one that is left out does nothing.
struct Host
{
    std::string asset_folder{};
    std::string writable_folder{}; // ends in a slash
    std::string store_file{};      // none keeps the settings in memory
    Canvas* view = nullptr;
    // Asked when the host has made no view of its own.
    std::function<Canvas*(const std::string& title)> open_view{};
    SoundDevice* sound = nullptr;
    Analytics* analytics = nullptr;
    Observer* observer = nullptr;
    std::uint32_t seed = 1;
    std::function<std::int64_t()> wall_clock{}; // seconds; the system's unless given
};

class Runtime final
{
public:
    explicit Runtime(Host host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

Director& director();
Assets& assets();
Audio& audio();
Store& store();
Analytics& analytics();
Observer& observer();
Chance& chance();
// For what is only looks, so that the game's draws do not depend on the frame rate.
Chance& scatter();

bool has_view();
void open_view(const std::string& title);
Canvas& view();

const std::string& writable_folder();
std::int64_t wall_clock();
// Works without a runtime too.
void log_line(const std::string& line);

} // namespace tindrel
