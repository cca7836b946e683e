// Brings the baked folder up to date with a plan, running in parallel only the jobs whose sources changed.
#pragma once

#include "job.h"

namespace bake {

/// Returns the number of files written. Throws for the first job that fails, but keeps what the others made.
/// Files that an earlier bake made and no job makes now are removed; other files in the folder are left alone.
int bake_into(const std::filesystem::path& folder, const plan& jobs);

} // namespace bake
