// A stand-in player for the launch tests. It records how it was started into the folder
// named by KORVEL_RECORDER_DIR: its process id, its own executable, where its standard
// input, output and error lead, and its arguments, each ended by a NUL byte; and into
// "descriptors" the numbers of every descriptor it was started with, one a line. With
// KORVEL_RECORDER_WAIT set it then keeps running until a file "release" appears in that
// folder, and writes "finished" just before it exits.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string linkTarget(const std::string &link)
{
    char buffer[4096];
    const ssize_t length = readlink(link.c_str(), buffer, sizeof buffer);
    return length < 0 ? std::string("(unreadable)") : std::string(buffer, std::size_t(length));
}

bool exists(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Written whole under a temporary name, then renamed: the test never reads half a record.
bool writeAtomically(const std::string &path, const std::string &content)
{
    const std::string temporary = path + ".part";
    std::FILE *file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    return std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *folder = std::getenv("KORVEL_RECORDER_DIR");
    if (!folder) {
        return 2;
    }
    const std::string dir = folder;

    std::string record;
    const auto field = [&record](const std::string &text) {
        record += text;
        record += '\0';
    };
    std::string descriptors;
    if (DIR *open = opendir("/proc/self/fd")) {
        while (const dirent *entry = readdir(open)) {
            if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(open)) {
                descriptors += std::string(entry->d_name) + "\n";
            }
        }
        closedir(open);
    }
    // Before the record, so that a test that sees the record finds this too.
    if (!writeAtomically(dir + "/descriptors", descriptors)) {
        return 3;
    }
    field(std::to_string(getpid()));
    field(linkTarget("/proc/self/exe"));
    for (int fd = 0; fd <= 2; ++fd) {
        field(linkTarget("/proc/self/fd/" + std::to_string(fd)));
    }
    for (int i = 1; i < argc; ++i) {
        field(argv[i]);
    }
    if (!writeAtomically(dir + "/record", record)) {
        return 3;
    }

    // Lines for standard error, as a player's complaints; repeated, a flood of them.
    const char *say = std::getenv("KORVEL_RECORDER_SAY");
    const char *repeat = std::getenv("KORVEL_RECORDER_REPEAT");
    const auto speak = [](const std::string &text) {
        return ::write(2, text.data(), text.size()) == ssize_t(text.size());
    };
    if (say) {
        for (long i = 0, n = repeat ? std::atol(repeat) : 1; i < n; ++i) {
            if (!speak(say)) {
                return 4;
            }
        }
    }

    if (std::getenv("KORVEL_RECORDER_WAIT")) {
        // A generous bound, so a test that never releases it does not leave it behind.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!exists(dir + "/release") && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Still heard after its launcher is gone: a pipe without a reader would end it here.
        if (say && !speak(say)) {
            return 5;
        }
        writeAtomically(dir + "/finished", "finished");
    }
    return 0;
}
