// The sheets' own PNG decoder gives the pixels the graphics library's loader
// gives for the same file, for every kind of PNG picture, and fails quietly
// on what is not one.
#include <gtest/gtest.h>

#include <png.h>

#include <SFML/Graphics/Image.hpp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/png_decoding.h"
#include "support/temp_folder.h"

namespace {

// One row of the table that the first test walks. The numbers are libpng's own constants and go
// straight into the header, so colourType and bitDepth must be a pair that PNG allows; a palette,
// for one, has at most 8 bits.
struct PngKind {
    const char* name;
    int colourType;
    int bitDepth;
    int interlace;
    bool transparencyKey;  // a tRNS chunk: palette alphas, or one grey or RGB value
};

// A 13 x 7 picture of the kind, with samples that differ in every pixel.
void WritePng(const std::string& path, const PngKind& kind) {
    // A width of 13 makes packed rows end inside a byte: at 1 bit a row takes 2 bytes with 3 bits
    // left over, at 4 bits 7 bytes with half of the last unused.
    constexpr unsigned kWidth = 13, kHeight = 7;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal assertion leaves only the function it stands in, which must return void; the calling
    // test goes on.
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, kind.bitDepth, kind.colourType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        // The palette has 2^bitDepth entries, so every index a sample can hold names one: 2 bits
        // give 4 entries, for indices 0 to 3.
        for (int i = 0; i < (1 << kind.bitDepth); ++i) {
            // The products wrap at 256, as 7 * 37 = 259 becomes 3. Since 37 is odd, no two of up
            // to 256 entries share a red value.
            palette.push_back(png_color{png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5)});
            alphas.push_back(png_byte(255 - i * 9));
        }
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    png_color_16 key{};
    key.gray = 1;
    key.red = 3, key.green = 5, key.blue = 7;
    // Only palette pictures have filled alphas, so its emptiness selects the form of the chunk:
    // one alpha per palette entry, or the single key for grey and RGB.
    if (kind.transparencyKey)
        png_set_tRNS(png, info, alphas.empty() ? nullptr : alphas.data(), int(alphas.size()), alphas.empty() ? &key : nullptr);
    // This writes the palette and the transparency ahead of the picture data, so both must be set
    // by now.
    png_write_info(png, info);
    if (kind.bitDepth == 16) png_set_swap(png);  // rows below are in machine order
    const int channels = png_get_channels(png, info);
    // Bytes, not pixels, and rounded up for packed samples: 13 RGBA pixels take 52 bytes at 8 bits
    // and 104 at 16.
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(kHeight, std::vector<png_byte>(rowBytes));
    for (unsigned y = 0; y < kHeight; ++y) {
        for (size_t b = 0; b < rowBytes; ++b) rows[y][b] = png_byte(y * 41 + b * 13 + channels);
        if (kind.bitDepth == 16)
            for (size_t b = 0; b + 1 < rowBytes; b += 2) {
                // Replaces the byte pattern with whole samples whose high and low bytes both vary,
                // so keeping the wrong half shows. For y = 1 and b = 2 it is 4099 + 2474 = 6573,
                // or 0x19AD.
                const uint16_t v = uint16_t(y * 4099 + b * 1237);
                std::memcpy(&rows[y][b], &v, 2);
            }
        if (kind.colourType == PNG_COLOR_TYPE_PALETTE && kind.bitDepth == 8)
            for (size_t b = 0; b < rowBytes; ++b) rows[y][b] = png_byte(rows[y][b] % palette.size());
    }
    // Pixels equal to the transparency key, so that the key shows.
    if (kind.transparencyKey && kind.colourType == PNG_COLOR_TYPE_GRAY && kind.bitDepth == 8) rows[0][0] = 1;
    // The pattern alone would put (3, 16, 29) here, which shares only its red with the key (3, 5,
    // 7).
    if (kind.transparencyKey && kind.colourType == PNG_COLOR_TYPE_RGB && kind.bitDepth == 8)
        rows[0][0] = 3, rows[0][1] = 5, rows[0][2] = 7;
    // An interlaced picture is written in several passes over the same rows, so they all have to
    // be in memory at once.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // libpng leaves the file open. Closing it flushes the last bytes, which the caller needs
    // before it reads the same path.
    std::fclose(file);
}

TEST(PngDecoding, GivesTheGraphicsLibrarysPixelsForEveryKindOfPicture) {
    const PngKind kinds[] = {
        {"RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, false},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, false},
        {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, true},
        {"RGBA, 16 bits", PNG_COLOR_TYPE_RGBA, 16, PNG_INTERLACE_NONE, false},
        {"RGB, 16 bits", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE, false},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, false},
        {"grey with a transparent value", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, true},
        {"grey, 1 bit", PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE, false},
        {"grey, 4 bits", PNG_COLOR_TYPE_GRAY, 4, PNG_INTERLACE_NONE, false},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, false},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, false},
        {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, true},
        {"palette, 2 bits", PNG_COLOR_TYPE_PALETTE, 2, PNG_INTERLACE_NONE, true},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7, false},
        {"interlaced palette", PNG_COLOR_TYPE_PALETTE, 4, PNG_INTERLACE_ADAM7, true},
    };
    TempFolder folder;
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The same path serves every kind, as opening it with "wb" empties the previous picture.
        const std::string path = (folder.Path() / "picture.png").string();
        WritePng(path, kind);
        sf::Image expected;
        ASSERT_TRUE(expected.loadFromFile(path));
        DecodedPixels decoded;
        ASSERT_TRUE(DecodePngFile(path, decoded));
        // The sizes are asserted first because the comparison below takes its length from decoded:
        // 13 * 7 * 4 = 364 bytes. A larger size would read past the end of the expected pixels.
        ASSERT_EQ(decoded.width, expected.getSize().x);
        ASSERT_EQ(decoded.height, expected.getSize().y);
        EXPECT_EQ(std::memcmp(decoded.rgba.get(), expected.getPixelsPtr(), size_t(decoded.width) * decoded.height * 4), 0);
    }
}

TEST(PngDecoding, WrongChecksumsAreReadAsTheGraphicsLibraryReadsThem) {
    TempFolder folder;
    const std::string path = (folder.Path() / "picture.png").string();
    WritePng(path, PngKind{"RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, false});
    std::string bytes = ReadWholeFile(path);
    // The last byte of the picture data's CRC, just before the IEND chunk,
    // and the last byte of the compressed data's checksum before it.
    const size_t end = bytes.rfind("IEND") - 4;
    // XOR with a value other than 0 changes the byte whatever it was, and the file keeps its
    // length.
    bytes[end - 1] = char(bytes[end - 1] ^ 0x5A);
    bytes[end - 5] = char(bytes[end - 5] ^ 0x5A);
    WriteWholeFile(path, bytes);

    sf::Image expected;
    ASSERT_TRUE(expected.loadFromFile(path));
    DecodedPixels decoded;
    ASSERT_TRUE(DecodePngFile(path, decoded));
    ASSERT_EQ(decoded.width, expected.getSize().x);
    EXPECT_EQ(std::memcmp(decoded.rgba.get(), expected.getPixelsPtr(), size_t(decoded.width) * decoded.height * 4), 0);
}

TEST(PngDecoding, WhatIsNotAPngPictureFailsQuietly) {
    TempFolder folder;
    sf::Image image;
    image.create(3, 2, sf::Color::Green);
    // SFML picks the format from the file name's extension, so one image gives both a BMP and a
    // whole PNG to cut up.
    ASSERT_TRUE(image.saveToFile((folder.Path() / "picture.bmp").string()));
    ASSERT_TRUE(image.saveToFile((folder.Path() / "picture.png").string()));
    const std::string bmp = ReadWholeFile(folder.Path() / "picture.bmp");
    const std::string png = ReadWholeFile(folder.Path() / "picture.png");
    // The last two cases start with the 8 signature bytes, so looking at the signature alone does
    // not turn them away.
    const struct {
        const char* name;
        std::string bytes;
        bool exists;  // false: no file at all
    } cases[] = {
        {"no file", "", false},
        {"an empty file", "", true},
        {"a BMP picture", bmp, true},
        {"a PNG cut short", png.substr(0, png.size() / 2), true},
        {"the signature and nothing after", png.substr(0, 8), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.Path() / "case.png";
        // Clears away the previous case's file, so a case without one finds nothing wherever it
        // stands in the table. Removing a missing file is no error.
        std::filesystem::remove(path);
        if (c.exists) WriteWholeFile(path, c.bytes);
        // libpng's default handlers print to the error stream, so the capture must begin before
        // decoding. It has to be ended before the next pass starts another.
        testing::internal::CaptureStderr();
        // Made anew in each pass, so the null pixels and zero width below cannot be left over from
        // another case.
        DecodedPixels decoded;
        EXPECT_FALSE(DecodePngFile(path.string(), decoded));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(decoded.rgba, nullptr);
        EXPECT_EQ(decoded.width, 0u);
    }
}

}  // namespace
