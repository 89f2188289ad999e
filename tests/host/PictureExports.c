/* A C host of the picture entries: it turns a bitmap into text and back, reads a JPEG file, and
 * gives the entries what they must refuse. Exits 0 when every check holds, naming each failure. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vevezo.h>

const char* __lsan_default_options(void) {
    return "suppressions=" VEVEZO_LSAN_SUPPRESSIONS;
}

/* Counts the checks that failed. The closing message and the exit status both depend on it still
   being zero. */
static int failures = 0;

/* A failed check prints its description to stderr and bumps the count, but it does not return
   early, so every later check still runs. */
static void Check(int holds, const char* what) {
    if (!holds) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

/* A BMP file of one pixel of colour 0x0C2238 (blue 0x38, green 0x22, red 0x0C). */
static const char kDot[] = "424D3A0000000000000036000000280000000100000001000000010018000000"
                           "0000040000000000000000000000000000000000000038220C00";

/* Returns the file's size and sets *bytes to a malloc'd buffer that the caller must free. It
   returns -1 when the file cannot be opened or read whole, and 0 for an empty file, in which case
   *bytes is left untouched. */
static long FileBytes(const char* path, unsigned char** bytes) {
    FILE* file = fopen(path, "rb");
    long size = -1;
    if (!file) {
        return -1;
    }
    /* The size comes from seeking to the end and asking ftell. The stream must then be rewound, or
       fread would start at the end and read nothing. */
    if (fseek(file, 0, SEEK_END) == 0 && (size = ftell(file)) > 0 &&
        fseek(file, 0, SEEK_SET) == 0) {
        *bytes = malloc((size_t)size);
        /* A failed allocation or a short read turns the result into -1. Any buffer already
           allocated stays in *bytes, and main frees it either way. */
        if (!*bytes || fread(*bytes, 1, (size_t)size, file) != (size_t)size) {
            size = -1;
        }
    }
    fclose(file);
    return size;
}

int main(void) {
    VevezoPicture* dot = NULL;
    VevezoPicture* back = NULL;
    char* text = NULL;
    char* again = NULL;

    Check(OleBinaryToPicture(kDot, &dot) == VEVEZO_S_OK && dot != NULL, "a BMP file's digits read");
    Check(strcmp(VevezoPictureKind(dot), "bitmap") == 0, "the dot is a bitmap");
    Check(VevezoPictureWidth(dot) == 1 && VevezoPictureHeight(dot) == 1, "the dot is 1 x 1");
    /* The expected value puts red in the high byte and blue in the low byte, so the file's stored
       blue, green, red order is turned around on reading. */
    Check(VevezoPicturePixel(dot, 0, 0) == 0x0C2238, "the dot keeps its colour");
    Check(VevezoPicturePixel(dot, 1, 0) == -1, "no pixel outside the picture");

    /* The text form is then read back and written out again. Equal text from both writes shows the
       round trip loses nothing. */
    Check(OlePictureToBinary(dot, &text) == VEVEZO_S_OK && text != NULL, "the dot as text");
    Check(strncmp(text, "545046300A54496D6167654B656570", 30) == 0,
          "the text starts with TPF0 and the class name TImageKeep");
    Check(OleBinaryToPicture(text, &back) == VEVEZO_S_OK && back != NULL, "the text reads back");
    Check(OlePictureToBinary(back, &again) == VEVEZO_S_OK && strcmp(text, again) == 0,
          "the picture read back is the same");
    Check(VevezoPicturePixel(back, 0, 0) == 0x0C2238, "the picture read back keeps its colour");

    /* Text that holds no picture, and missing arguments. */
    {
        /* The out pointer starts non-null (it is a copy of dot, not a new owner). That way a NULL
           afterwards proves the call wrote NULL, rather than leaving the old value in place. */
        VevezoPicture* none = dot;
        char* empty = NULL;
        Check(OleBinaryToPicture("", &none) == VEVEZO_S_OK && none == NULL, "empty text");
        none = dot;
        Check(OleBinaryToPicture("4142434445", &none) == VEVEZO_S_OK && none == NULL,
              "digits of no picture");
        Check(OleBinaryToPicture(kDot, NULL) == VEVEZO_E_POINTER, "no place for the picture");
        Check(OlePictureToBinary(dot, NULL) == VEVEZO_E_POINTER, "no place for the text");
        /* A missing picture is not an error. It yields an allocated empty string, which must still
           go back through VevezoFreeText. */
        Check(OlePictureToBinary(NULL, &empty) == VEVEZO_S_OK && empty && empty[0] == 0,
              "no picture gives empty text");
        VevezoFreeText(empty);
    }

    /* A JPEG file read from its bytes. */
    {
        unsigned char* bytes = NULL;
        const long size = FileBytes(VEVEZO_FIXTURES "/pictures/photo.jpg", &bytes);
        /* A picture is only attempted when the file read gave bytes, and otherwise stays NULL. */
        VevezoPicture* photo = size > 0 ? VevezoPictureFromBytes(bytes, (size_t)size) : NULL;
        Check(photo && strcmp(VevezoPictureKind(photo), "JPEG") == 0, "the photo is a JPEG image");
        Check(VevezoPictureWidth(photo) == 40 && VevezoPictureHeight(photo) == 30,
              "the photo is 40 x 30");
        /* Only the first ten bytes of the same JPEG are passed, so the call must reject a
           truncated image. It returns NULL, which leaves nothing to free. */
        Check(VevezoPictureFromBytes(bytes, 10) == NULL, "ten bytes of it are no picture");
        VevezoFreePicture(photo);
        free(bytes);
    }

    /* Text and pictures come from the library, so they go back through its own free calls, not
       through free. */
    VevezoFreeText(text);
    VevezoFreeText(again);
    VevezoFreePicture(dot);
    VevezoFreePicture(back);
    if (failures == 0) {
        printf("picture entries: all checks hold\n");
    }
    /* Any failed check gives exit status 1. */
    return failures == 0 ? 0 : 1;
}
