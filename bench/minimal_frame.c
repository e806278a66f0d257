/* The yardstick of the bench's instruction and memory figures: a C program
   that starts, writes one 2 KB frame (a cursor home, a colour, then text)
   and ends. Built the ordinary way, with no special flags. */
#include <string.h>
#include <unistd.h>

int main(void) {
    char frame[2048];
    static const char start[] = "\x1b[H\x1b[0;37;40m";
    memset(frame, 'x', sizeof frame);
    memcpy(frame, start, sizeof start - 1);
    return write(STDOUT_FILENO, frame, sizeof frame) == (ssize_t)sizeof frame ? 0 : 1;
}
