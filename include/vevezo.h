/* The library's plain C entries, for hosts that call it without C++. */
#ifndef VEVEZO_H
#define VEVEZO_H

#include <stddef.h>
#include <vevezo/Export.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of the entries that return one. */
#define VEVEZO_S_OK 0
/* An out argument is missing. */
#define VEVEZO_E_POINTER ((int)0x80004003)
/* The result could not be allocated. */
#define VEVEZO_E_OUTOFMEMORY ((int)0x8007000E)

/* The entries start a Qt application for the process when the host has none. */

/* Shows the report set (or design) named by a command line in the viewer window, modally: one
 * pair of enclosing double quotes is taken off the name, which is in the locale's encoding. The
 * window is captioned with the viewer's name and the file's, maximised when `show` is 3. A file
 * that cannot be read, is empty or is no report set is told in an error box and no window
 * opens. `window` and `instance` are not used. Returns 0 after the window is closed, 1 after
 * an error box, -1 when the command line names no file. */
VEVEZO_EXPORT int BVOpenReportFile(void* window, void* instance, const char* commandLine, int show);

/* Prints the report set (or design) named by a command line through the print dialog, captioned
 * "打印 - NAME": the user chooses the printer, pages and copies, and the job runs when the dialog
 * is accepted. One pair of enclosing double quotes is taken off the name, which is in the
 * locale's encoding. With the PDF-file printer the pages go to the file's name with ".pdf" in
 * place of its extension. A file that cannot be opened, or no printer, is told in a message box
 * and nothing is printed. `window`, `instance` and `show` are not used. Returns 0 after handling
 * a file name, -1 when the command line names none. */
VEVEZO_EXPORT int BVPrintReportFile(void* window, void* instance, const char* commandLine,
                                    int show);

/* A picture held by the library: a bitmap, JPEG image, metafile or icon, kept as the bytes it
 * was read from. Freed with VevezoFreePicture. */
typedef struct VevezoPicture VevezoPicture;

/* The picture as text, for keeping pictures as strings (in a database, say): the hexadecimal
 * digits (upper case, no separators) of its keep stream. *text receives a new NUL-terminated
 * string, freed with VevezoFreeText; it is empty for no picture. Returns VEVEZO_S_OK, or
 * VEVEZO_E_POINTER when text is NULL. */
VEVEZO_EXPORT int OlePictureToBinary(const VevezoPicture* picture, char** text);

/* The picture such text holds, blanks and line breaks between digit pairs skipped; the digits
 * may also spell a plain picture file (JPEG, BMP, metafile, icon, PNG, GIF). *picture receives
 * a new picture, or NULL for empty text or text that holds no picture. Returns VEVEZO_S_OK, or
 * VEVEZO_E_POINTER when picture is NULL. */
VEVEZO_EXPORT int OleBinaryToPicture(const char* text, VevezoPicture** picture);

/* A picture read from picture bytes as OleBinaryToPicture reads the bytes it decodes; NULL when
 * they hold none. */
VEVEZO_EXPORT VevezoPicture* VevezoPictureFromBytes(const void* bytes, size_t size);
/* "bitmap", "JPEG", "metafile", "icon", "PNG", "GIF", or "" for an empty picture. */
VEVEZO_EXPORT const char* VevezoPictureKind(const VevezoPicture* picture);
/* The picture's own size in pixels at the screen's resolution. */
VEVEZO_EXPORT int VevezoPictureWidth(const VevezoPicture* picture);
VEVEZO_EXPORT int VevezoPictureHeight(const VevezoPicture* picture);
/* The colour of a pixel of the picture at its own size, as 0xRRGGBB; -1 outside it. */
VEVEZO_EXPORT long VevezoPicturePixel(const VevezoPicture* picture, int x, int y);
VEVEZO_EXPORT void VevezoFreePicture(VevezoPicture* picture);
VEVEZO_EXPORT void VevezoFreeText(char* text);

#ifdef __cplusplus
}
#endif

#endif
