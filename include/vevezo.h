/* The library's plain C entries, for hosts that call it without C++. */
#ifndef VEVEZO_H
#define VEVEZO_H

#ifdef __cplusplus
extern "C" {
#endif

/* Prints the report set (or design) named by a command line on the current printer, every page
 * once, without asking anything: one pair of enclosing double quotes is taken off the name, which
 * is in the locale's encoding. When the current printer is the PDF-file printer, the pages go to
 * the file's name with ".pdf" in place of its extension. A file that cannot be opened, or no
 * printer, is told on standard error and nothing is printed. `window`, `instance` and `show` are
 * not used. Returns 0 after handling a file name, -1 when the command line names none. */
int BVPrintReportFile(void* window, void* instance, const char* commandLine, int show);

#ifdef __cplusplus
}
#endif

#endif
