#pragma once

// Each measurement runs in a process of its own, so that its peak memory is its own: the program
// starts itself again with a kind and a count, and the child leaves its figures in a file.

#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildRun {
    double seconds = -1;
    int pages = 0;
    double mib = 0;
};

// What a child measured: its seconds (-1 when it failed) and the pages it made.
inline void WriteChildResult(const char* file, double seconds, int pages) {
    if (std::FILE* f = std::fopen(file, "w")) {
        std::fprintf(f, "%.6f %d\n", pages > 0 ? seconds : -1.0, pages);
        std::fclose(f);
    }
}

// Runs `program kind count [extra]` and reads what it measured, with its peak memory.
inline ChildRun RunChild(const char* program, const char* kind, int count, const char* file,
                         const std::string& extra = {}) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string number = std::to_string(count);
        if (extra.empty()) {
            execl(program, program, kind, number.c_str(), static_cast<char*>(nullptr));
        } else {
            execl(program, program, kind, number.c_str(), extra.c_str(),
                  static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ChildRun run;
    run.mib = usage.ru_maxrss / 1024.0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (std::FILE* f = std::fopen(file, "r")) {
            if (std::fscanf(f, "%lf %d", &run.seconds, &run.pages) != 2) {
                run.seconds = -1;
            }
            std::fclose(f);
        }
    }
    return run;
}
