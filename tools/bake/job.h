// One piece of baking, and the planners that turn each kind of source into such pieces.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct job
{
    /// The file to blame when the job fails.
    std::filesystem::path source;
    /// The names of the files that it makes.
    std::vector<std::string> outputs;
    /// A digest of everything that the outputs depend on.
    std::string stamp;
    /// Gives the contents of the outputs, in their order. Runs on any thread.
    std::function<std::vector<std::string>()> make;
    /// Outputs of other jobs that these outputs refer to.
    std::vector<std::string> needs = {};
};

using plan = std::vector<job>;

// Each planner adds its jobs for the folder of sources, and throws if a source is broken.
void plan_fonts(const std::filesystem::path& sources, plan& jobs);
void plan_particles(const std::filesystem::path& sources, plan& jobs);
void plan_pictures(const std::filesystem::path& sources, plan& jobs);
void plan_skeletons(const std::filesystem::path& sources, plan& jobs);
void plan_sounds(const std::filesystem::path& sources, plan& jobs);

} // namespace bake
