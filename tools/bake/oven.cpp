/*
 * Checks the whole plan, compares each job's stamp with the one saved by the last bake, runs the
 * jobs that differ on a pool of threads, and records what succeeded. The stamp table carries state
 * from one bake to the next: stale outputs enter it with an empty stamp before any job runs, and
 * get their real one only once the files are written. Failures are held back until the table is
 * saved, so one broken source costs no other job its work.
 */
#include "oven.h"

#include "files.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

namespace bake {
namespace {

namespace fs = std::filesystem;

// The leading dot keeps this name from clashing with an output, since is_plain_name refuses such
// names.
constexpr auto stamps_name = ".stamps";

/// For each baked file, the stamp that it was made from; empty while it is not to be trusted.
using stamp_table = std::map<std::string, std::string>;

// A missing or unreadable table counts as empty: all outputs are then stale, and the clean-up
// finds nothing to remove.
stamp_table read_stamps(const fs::path& folder)
{
    try {
        return read_json(folder / stamps_name).get<stamp_table>();
    } catch (const std::exception&) {
        return {};
    }
}

void write_stamps(const fs::path& folder, const stamp_table& stamps)
{
    replace_file(folder / stamps_name, nlohmann::json(stamps).dump(0));
}

// Guards the clean-up as well as the plan: names read from a damaged table must not lead a removal
// out of the folder.
bool is_plain_name(const std::string& name)
{
    return !name.empty() && !name.starts_with('.') && name.find('/') == std::string::npos;
}

void check_names(const plan& jobs)
{
    std::map<std::string, fs::path> makers;
    for (const job& each : jobs)
        for (const std::string& name : each.outputs) {
            if (!is_plain_name(name))
                throw file_error(each.source, name + " is not a plain file name");
            if (const auto [first, is_new] = makers.emplace(name, each.source); !is_new)
                throw file_error(each.source, name + " is made twice, here and in " + first->second.string());
        }
    // A second pass, because a job may need an output of a later one. Needs set no order of
    // running; they only have to be made by some job.
    for (const job& each : jobs)
        for (const std::string& name : each.needs)
            if (!makers.contains(name))
                throw file_error(each.source, each.outputs.front() + " needs " + name + ", which nothing makes");
}

/// Gives, for each job, what went wrong if anything did.
std::vector<std::optional<std::string>> run_all(const fs::path& folder, const std::vector<const job*>& jobs)
{
    // One slot for each job, so that workers write to different elements and need no lock.
    std::vector<std::optional<std::string>> faults(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                const std::vector<std::string> contents = jobs[i]->make();
                for (std::size_t output = 0; output < contents.size(); ++output)
                    replace_file(folder / jobs[i]->outputs.at(output), contents[output]);
            } catch (const std::exception& error) {
                faults[i] = error.what();
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
    // Destroying a jthread joins it, so the faults are complete before they are returned.
    workers.clear();
    return faults;
}

} // namespace

int bake_into(const fs::path& folder, const plan& jobs)
{
    check_names(jobs);
    fs::create_directories(folder);

    // A changed bake may make other files of the same sources.
    const std::string program = digest(read_file("/proc/self/exe"));
    const auto stamp_of = [&](const job& each) { return program + "-" + each.stamp; };

    const stamp_table before = read_stamps(folder);
    stamp_table stamps;
    std::vector<const job*> stale;
    for (const job& each : jobs) {
        // One missing or outdated output makes the whole job stale, as its outputs are made
        // together.
        const bool fresh = std::ranges::all_of(each.outputs, [&](const std::string& name) {
            return before.contains(name) && before.at(name) == stamp_of(each) && fs::exists(folder / name);
        });
        if (!fresh)
            stale.push_back(&each);
        for (const std::string& name : each.outputs)
            stamps[name] = fresh ? stamp_of(each) : "";
    }
    for (const auto& [name, stamp] : before)
        if (!stamps.contains(name) && is_plain_name(name))
            fs::remove(folder / name);
    // Dropped outputs leave nothing stale, yet the table still has to be rewritten to forget them.
    if (stale.empty() && stamps == before)
        return 0;

    // Written first as well, so that a bake that is killed leaves no file under a stamp that is not its own.
    write_stamps(folder, stamps);
    const auto faults = run_all(folder, stale);
    int written = 0;
    for (std::size_t i = 0; i < stale.size(); ++i) {
        // The stamp stays empty, which never equals a real one, so the next bake tries this job
        // again.
        if (faults[i])
            continue;
        for (const std::string& name : stale[i]->outputs) {
            stamps[name] = stamp_of(*stale[i]);
            ++written;
        }
    }
    write_stamps(folder, stamps);

    for (std::size_t i = 0; i < stale.size(); ++i)
        if (faults[i])
            throw file_error(stale[i]->source, stale[i]->outputs.front() + ": " + *faults[i]);
    return written;
}

} // namespace bake
