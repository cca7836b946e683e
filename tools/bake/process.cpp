/*
 * Runs a program through GLib and waits for it, turning a failed start or a bad exit into an
 * exception, and ties a temporary folder to the life of an object.
 */
#include "process.h"

#include "glib_support.h"

namespace bake {

void run_program(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& each : command)
        arguments.push_back(const_cast<char*>(each.c_str()));
    // GLib finds the end of the arguments by this null. The pointers before it borrow the strings
    // of the command.
    arguments.push_back(nullptr);

    char* complaint = nullptr;
    int status = 0;
    GError* error = nullptr;
    // With descriptors left as they are GLib need not fork, which is slow in a process that holds many pictures.
    const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN | G_SPAWN_STDOUT_TO_DEV_NULL);
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, nullptr, &complaint, &status,
                      &error))
        throw_error(error);
    const owned<char, g_free> keeper(complaint);
    // This is a wait status, so death by a signal counts as failure too.
    if (status != 0) {
        const std::string text = complaint;
        throw std::runtime_error(text.empty() ? command.front() + " failed" : text.substr(0, text.find('\n')));
    }
}

scratch_folder::scratch_folder()
{
    GError* error = nullptr;
    const owned<char, g_free> path(g_dir_make_tmp("tindrel-bake-XXXXXX", &error));
    if (!path)
        throw_error(error);
    path_ = path.get();
}

scratch_folder::~scratch_folder()
{
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace bake
