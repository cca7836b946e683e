// Makes the files that the game loads from their sources; assets/README.md describes those.
#include "oven.h"

#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>

namespace {

int fail(std::string message)
{
    std::ranges::replace(message, '\n', ' ');
    std::cerr << "tindrel-bake: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string sources;
    std::string folder;
    CLI::App app("Bakes Tindrel's pictures, skeletons, particles, sounds and fonts.");
    app.add_option("SOURCE_DIR", sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT_DIR", folder, "The folder that the game loads from")->required();

    try {
        app.parse(argc, argv);
        bake::plan jobs;
        // The slowest kinds first, so that no worker is left alone with one at the end.
        bake::plan_skeletons(sources, jobs);
        bake::plan_sounds(sources, jobs);
        bake::plan_pictures(sources, jobs);
        bake::plan_particles(sources, jobs);
        bake::plan_fonts(sources, jobs);
        if (const int written = bake::bake_into(folder, jobs); written > 0)
            std::cout << "Baked " << written << (written == 1 ? " file\n" : " files\n");
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
