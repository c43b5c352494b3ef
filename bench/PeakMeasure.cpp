// unifold-bench-measure: runs a command and reports its wall time and peak resident memory.
//
// usage: unifold-bench-measure RESULT_FILE COMMAND [ARGS...]
// Writes "<seconds> <peak RSS in KiB>" to RESULT_FILE and exits with the command's status (128 +
// signal number when a signal ended it). The peak comes from wait4(), which reports the child's
// own maximum resident set, unlike sampling /proc.
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: unifold-bench-measure RESULT_FILE COMMAND [ARGS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("unifold-bench-measure: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "unifold-bench-measure: cannot run %s: %s\n", argv[2],
                     std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("unifold-bench-measure: wait4");
        return 2;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::FILE* result = std::fopen(argv[1], "w");
    if (result == nullptr ||
        std::fprintf(result, "%.6f %ld\n", elapsed.count(), usage.ru_maxrss) < 0 ||
        std::fclose(result) != 0) {
        std::fprintf(stderr, "unifold-bench-measure: cannot write %s\n", argv[1]);
        return 2;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
