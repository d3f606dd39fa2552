#include "platform/png_decoding.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {

// A failure inside the library comes back to the setjmp of ReadRgba, with
// no message; warnings are dropped.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

// The whole picture as RGBA rows. Nothing with a destructor lives in this
// frame, since a failure jumps back into it; what it allocates is handed
// out through the pointers (and freed by the caller) whether it succeeds or
// not. The pixels are not cleared first: every byte is written.
bool ReadRgba(std::FILE* file, unsigned* width, unsigned* height, uint8_t** pixels, png_bytep** rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    // Like the graphics library's own loader, which checks neither the
    // chunks' CRCs nor the compressed data's checksum (and saves their cost).
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    if (w == 0 || h == 0 || rowBytes != size_t(w) * 4) png_longjmp(png, 1);
    *pixels = new (std::nothrow) uint8_t[rowBytes * h];
    *rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (*pixels == nullptr || *rows == nullptr) png_longjmp(png, 1);
    for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = *pixels + size_t(y) * rowBytes;
    png_read_image(png, *rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = w;
    *height = h;
    return true;
}

}  // namespace

bool DecodePngFile(const std::string& path, DecodedPixels& out) {
    out = DecodedPixels{};
    // The narrow path goes through the file-system path type, as the
    // graphics library's loader takes it.
    std::FILE* file = std::fopen(std::filesystem::path(path).c_str(), "rb");
    if (file == nullptr) return false;
    unsigned width = 0, height = 0;
    uint8_t* pixels = nullptr;
    png_bytep* rows = nullptr;
    const bool ok = ReadRgba(file, &width, &height, &pixels, &rows);
    std::fclose(file);
    std::free(rows);
    if (!ok) {
        delete[] pixels;
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgba.reset(pixels);
    return true;
}
