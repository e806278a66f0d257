// foreground_job PROGRAM [ARGUMENT...]
// Runs the program as a job-control shell runs a foreground job: in a process
// group of its own that owns the terminal. The wrapper shell of the sessions
// has no job control; its process group, led by the session leader, is
// orphaned, and there the kernel discards a stop signal, so a program could
// never stop. The shell still just waits for the program to end.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: foreground_job PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || ::setpgid(0, 0) != 0) {
        std::perror("foreground_job");
        return 2;
    }
    // Taking the terminal from a background group raises SIGTTOU unless it is ignored.
    ::signal(SIGTTOU, SIG_IGN);
    const bool taken = ::tcsetpgrp(terminal, ::getpgrp()) == 0;
    ::signal(SIGTTOU, SIG_DFL);
    if (!taken) {
        std::perror("foreground_job: tcsetpgrp");
        return 2;
    }
    ::execvp(argv[1], argv + 1);
    std::perror("foreground_job: exec");
    return 127;
}
