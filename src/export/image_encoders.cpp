// image_encoders.cpp — the library encoders behind `imgout`, each writing to the caller's stream so
// that the caller alone decides where the file lands (a temporary name, renamed when all went well).
#include "export/image_encoders.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <openjpeg.h>
#include <png.h>
#include <tiffio.h>

namespace {
// Turns a picture of packed 8-bit red, green, blue rows, top row first, into one of six file
// formats on a stream the caller has opened. encode_image picks the encoder; BMP is laid out by
// hand and the others go through their libraries. TIFF, GIF and JPEG 2000 reach the stream through
// small callbacks that get the FILE pointer back from the library's user handle, while JPEG and
// PNG take the stream directly. Library errors become a false return, after which the stream may
// hold part of a picture. The stream is left open in every case.
void put_le16(unsigned char* p, unsigned v) {
    p[0] = v & 255;
    p[1] = (v >> 8) & 255;
}
void put_le32(unsigned char* p, uint32_t v) {
    for (int k = 0; k < 4; k++) p[k] = (v >> (8 * k)) & 255;
}

// libjpeg ends the process on an error unless the error handler jumps back
struct JpegError {
    // Must stay the first member: jpeg_fail gets only the address of this manager and casts it to
    // the whole JpegError to find the jump buffer.
    jpeg_error_mgr manager;
    jmp_buf back;
};
// An error_exit handler must not return to libjpeg, so this one leaves by a jump to the setjmp in
// encode_jpeg, where the compressor is released.
void jpeg_fail(j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }
void jpeg_quiet(j_common_ptr, int) {}

// libtiff reaches the stream through these
tsize_t tiff_read(thandle_t h, tdata_t data, tsize_t n) {
    return static_cast<tsize_t>(fread(data, 1, static_cast<size_t>(n), static_cast<FILE*>(h)));
}
tsize_t tiff_write(thandle_t h, tdata_t data, tsize_t n) {
    return static_cast<tsize_t>(fwrite(data, 1, static_cast<size_t>(n), static_cast<FILE*>(h)));
}
// Gives the position reached, counted from the start of the file, or -1 on failure, as lseek does.
toff_t tiff_seek(thandle_t h, toff_t offset, int whence) {
    FILE* f = static_cast<FILE*>(h);
    if (fseeko(f, static_cast<off_t>(offset), whence) != 0) return static_cast<toff_t>(-1);
    return static_cast<toff_t>(ftello(f));
}
// TIFFClose calls this, but the stream belongs to the caller, so it stays open and success is
// reported.
int tiff_close(thandle_t) { return 0; }
toff_t tiff_size(thandle_t h) {
    FILE* f = static_cast<FILE*>(h);
    // Measuring moves the stream to its end, so the position is kept and put back; otherwise
    // libtiff's next write would land in the wrong place.
    const off_t here = ftello(f);
    fseeko(f, 0, SEEK_END);
    const off_t end = ftello(f);
    fseeko(f, here, SEEK_SET);
    return static_cast<toff_t>(end);
}
// 0 says that the file cannot be mapped into memory, which leaves libtiff with the read, write and
// seek callbacks.
int tiff_map(thandle_t, tdata_t*, toff_t*) { return 0; }
void tiff_unmap(thandle_t, tdata_t, toff_t) {}
void tiff_quiet(const char*, const char*, va_list) {}

int gif_write(GifFileType* gif, const GifByteType* data, int n) {
    return static_cast<int>(fwrite(data, 1, static_cast<size_t>(n), static_cast<FILE*>(gif->UserData)));
}

OPJ_SIZE_T jp2_write(void* data, OPJ_SIZE_T n, void* user) { return fwrite(data, 1, n, static_cast<FILE*>(user)); }
OPJ_OFF_T jp2_skip(OPJ_OFF_T n, void* user) {
    // OpenJPEG expects the number of bytes skipped, or -1 on failure, where jp2_seek answers with
    // a truth value.
    return fseeko(static_cast<FILE*>(user), static_cast<off_t>(n), SEEK_CUR) == 0 ? n : -1;
}
OPJ_BOOL jp2_seek(OPJ_OFF_T n, void* user) {
    return fseeko(static_cast<FILE*>(user), static_cast<off_t>(n), SEEK_SET) == 0 ? OPJ_TRUE : OPJ_FALSE;
}
void jp2_quiet(const char*, void*) {}
}  // namespace

bool encode_bmp(const unsigned char* rgb, int width, int height, FILE* out) {
    // Rounds the row up to a multiple of 4 bytes: a width of 5 needs 15 bytes, and 15 + 3 with the
    // two low bits cleared gives 16.
    const size_t row = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    const size_t data = row * static_cast<size_t>(height);
    unsigned char header[54] = {'B', 'M'};
    put_le32(header + 2, static_cast<uint32_t>(54 + data));
    // The pixels begin after the 14-byte file header and the 40-byte information header whose size
    // follows.
    put_le32(header + 10, 54);
    put_le32(header + 14, 40);
    put_le32(header + 18, static_cast<uint32_t>(width));
    // A positive height declares the rows as running bottom to top, so it must agree with the
    // direction of the loop below.
    put_le32(header + 22, static_cast<uint32_t>(height));
    put_le16(header + 26, 1);
    put_le16(header + 28, 24);
    put_le32(header + 34, static_cast<uint32_t>(data));
    put_le32(header + 38, 2835);  // 72 dots an inch
    put_le32(header + 42, 2835);
    if (fwrite(header, 1, sizeof header, out) != sizeof header) return false;
    // BMP rows run bottom to top, blue first, each padded to 4 bytes
    std::vector<unsigned char> line(row, 0);
    for (int y = height - 1; y >= 0; y--) {
        const unsigned char* p = rgb + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; x++, p += 3) {
            line[3 * x] = p[2];
            line[3 * x + 1] = p[1];
            line[3 * x + 2] = p[0];
        }
        // The loop over x never touches the padding bytes, so they keep the zeros line was created
        // with.
        if (fwrite(line.data(), 1, row, out) != row) return false;
    }
    return true;
}

bool encode_jpeg(const unsigned char* rgb, int width, int height, double quality, FILE* out) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpeg_fail;
    error.manager.emit_message = jpeg_quiet;
    // Set before the first library call that can fail. An error in any later step comes back here
    // with a nonzero value, so cleaning up in this one place is enough.
    if (setjmp(error.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // The quality is a fraction: 0.75 becomes 75 after rounding, and values outside 0 to 1 are
    // held to 0 or 100.
    int q = static_cast<int>(quality * 100 + 0.5);
    if (q < 0) q = 0;
    if (q > 100) q = 100;
    jpeg_set_quality(&info, q, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, which both picks the row and ends the
    // loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = const_cast<JSAMPROW>(rgb + static_cast<size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg's success does not cover everything the stream met, so its error flag has the last
    // word.
    return !ferror(out);
}

bool encode_png(const unsigned char* rgb, int width, int height, FILE* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // With no error handler given to libpng, its errors jump back here. The two pointers are not
    // changed after setjmp, so they are still valid for the release, which also accepts a null
    // info.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; y++) png_write_row(png, rgb + static_cast<size_t>(y) * width * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return !ferror(out);
}

bool encode_tiff(const unsigned char* rgb, int width, int height, FILE* out) {
    // These handlers are global to libtiff, so its messages stay silent for the rest of the
    // process, not only for this file.
    TIFFSetErrorHandler(tiff_quiet);
    TIFFSetWarningHandler(tiff_quiet);
    TIFF* tiff = TIFFClientOpen("image", "w", out, tiff_read, tiff_write, tiff_seek, tiff_close, tiff_size, tiff_map,
                                tiff_unmap);
    if (!tiff) return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Comes after the width, samples and bits because libtiff works out its default rows per strip
    // from the bytes in a row.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    bool ok = true;
    for (int y = 0; y < height && ok; y++) {
        void* line = const_cast<unsigned char*>(rgb + static_cast<size_t>(y) * width * 3);
        ok = TIFFWriteScanline(tiff, line, static_cast<uint32_t>(y), 0) == 1;
    }
    // TIFFClose returns nothing, so the remaining data is flushed first, where a failure can be
    // seen. The flush stands before ok so that it runs even after a failed row.
    ok = TIFFFlush(tiff) == 1 && ok;
    TIFFClose(tiff);
    return ok && !ferror(out);
}

int make_gif_palette(const unsigned char* rgb, int pixels, unsigned char palette[768], unsigned char* indices) {
    // the colours counted in 5 bits a channel; the 256 commonest buckets become the palette, each
    // entry the mean of its bucket's pixels, so few-coloured pictures keep their colours exactly
    constexpr int buckets = 32 * 32 * 32;
    std::vector<uint32_t> count(buckets, 0);
    std::vector<uint64_t> sum(static_cast<size_t>(buckets) * 3, 0);
    for (int k = 0; k < pixels; k++) {
        const unsigned char* p = rgb + 3 * static_cast<size_t>(k);
        // Keeps the top 5 bits of each channel: (200, 100, 50) gives 25, 12 and 6, so bucket 25 *
        // 1024 + 12 * 32 + 6 = 25990.
        const int b = (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3);
        count[b]++;
        sum[3 * b] += p[0];
        sum[3 * b + 1] += p[1];
        sum[3 * b + 2] += p[2];
    }
    std::vector<int> used;
    for (int b = 0; b < buckets; b++)
        if (count[b]) used.push_back(b);
    if (used.size() > 256) {
        std::partial_sort(used.begin(), used.begin() + 256, used.end(), [&](int a, int b) {
            // Equal counts are settled by the lower bucket number, so the same picture gives the
            // same palette each time.
            return count[a] != count[b] ? count[a] > count[b] : a < b;
        });
        used.resize(256);
    }
    const int n = static_cast<int>(used.size());
    // -1 marks a bucket without a palette entry; the signed 16-bit type holds that as well as 0 to
    // 255.
    std::vector<int16_t> entry(buckets, -1);
    for (int k = 0; k < n; k++) {
        const int b = used[k];
        for (int c = 0; c < 3; c++) palette[3 * k + c] = static_cast<unsigned char>(sum[3 * b + c] / count[b]);
        entry[b] = static_cast<int16_t>(k);
    }
    for (int k = 0; k < pixels; k++) {
        const unsigned char* p = rgb + 3 * static_cast<size_t>(k);
        const int b = (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3);
        if (entry[b] < 0) {
            // a rare bucket takes the nearest palette colour
            int best = 0;
            long best_d = -1;
            for (int e = 0; e < n; e++) {
                const long dr = p[0] - palette[3 * e], dg = p[1] - palette[3 * e + 1], db = p[2] - palette[3 * e + 2];
                const long d = dr * dr + dg * dg + db * db;
                if (best_d < 0 || d < best_d) best_d = d, best = e;
            }
            // The answer is kept for the whole bucket, so the search runs once per rare bucket.
            // Its later pixels take the entry found for its first one, in picture order.
            entry[b] = static_cast<int16_t>(best);
        }
        indices[k] = static_cast<unsigned char>(entry[b]);
    }
    // The number of entries filled, at most 256; the rest of palette is left as the caller had it.
    return n;
}

bool encode_gif(const unsigned char* rgb, int width, int height, FILE* out) {
    const int pixels = width * height;
    std::vector<unsigned char> indices(static_cast<size_t>(pixels));
    unsigned char palette[768] = {};
    make_gif_palette(rgb, pixels, palette, indices.data());
    // giflib wants a power of two for the map size, so all 256 entries are used; those the picture
    // does not need stay black from the zeroed palette.
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    if (!map) return false;
    for (int k = 0; k < 256; k++) {
        map->Colors[k].Red = palette[3 * k];
        map->Colors[k].Green = palette[3 * k + 1];
        map->Colors[k].Blue = palette[3 * k + 2];
    }
    int error = 0;
    GifFileType* gif = EGifOpen(out, gif_write, &error);
    bool ok = gif != nullptr;
    ok = ok && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    // The null map makes the image use the screen's colour map set just before.
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; y < height && ok; y++)
        ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * width, width) == GIF_OK;
    // Closing also writes the end of the file, so its failure counts, and it is done after a
    // failed line too.
    if (gif && EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    // giflib made its own copy for the screen, so this map is still ours to free.
    GifFreeMapObject(map);
    return ok && !ferror(out);
}

bool encode_jp2(const unsigned char* rgb, int width, int height, FILE* out) {
    opj_image_cmptparm_t parts[3];
    memset(parts, 0, sizeof parts);
    for (auto& p : parts) {
        p.dx = p.dy = 1;
        p.w = static_cast<OPJ_UINT32>(width);
        p.h = static_cast<OPJ_UINT32>(height);
        p.prec = 8;
        p.sgnd = 0;
    }
    opj_image_t* image = opj_image_create(3, parts, OPJ_CLRSPC_SRGB);
    if (!image) return false;
    // Creating the image sizes its components but not its outer area, which must be set apart for
    // the encoder to see the full picture.
    image->x1 = static_cast<OPJ_UINT32>(width);
    image->y1 = static_cast<OPJ_UINT32>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    for (size_t k = 0; k < pixels; k++)
        for (int c = 0; c < 3; c++) image->comps[c].data[k] = rgb[3 * k + c];
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tcp_numlayers = 1;
    parameters.tcp_rates[0] = 0;  // lossless
    parameters.cp_disto_alloc = 1;
    // Turns on the transform across the three colour components, which need equal sizes and depth,
    // as set above.
    parameters.tcp_mct = 1;
    opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
    bool ok = codec != nullptr;
    if (ok) {
        opj_set_error_handler(codec, jp2_quiet, nullptr);
        opj_set_warning_handler(codec, jp2_quiet, nullptr);
        opj_set_info_handler(codec, jp2_quiet, nullptr);
        ok = opj_setup_encoder(codec, &parameters, image) == OPJ_TRUE;
    }
    opj_stream_t* stream = ok ? opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE) : nullptr;
    if (stream) {
        // The null is the function that would release the user data: destroying the OpenJPEG
        // stream must not close the caller's file.
        opj_stream_set_user_data(stream, out, nullptr);
        opj_stream_set_write_function(stream, jp2_write);
        opj_stream_set_skip_function(stream, jp2_skip);
        opj_stream_set_seek_function(stream, jp2_seek);
        ok = opj_start_compress(codec, image, stream) && opj_encode(codec, stream) && opj_end_compress(codec, stream);
        opj_stream_destroy(stream);
    } else {
        // Also reached when the codec was set up but its stream could not be created, where ok
        // would still be true.
        ok = false;
    }
    if (codec) opj_destroy_codec(codec);
    opj_image_destroy(image);
    return ok && !ferror(out);
}

// Only JPEG uses quality. An unknown format gives false with nothing written.
bool encode_image(int format, const unsigned char* rgb, int width, int height, double quality, FILE* out) {
    switch (format) {
        case image_bmp: return encode_bmp(rgb, width, height, out);
        case image_jpg: return encode_jpeg(rgb, width, height, quality, out);
        case image_png: return encode_png(rgb, width, height, out);
        case image_tif: return encode_tiff(rgb, width, height, out);
        case image_gif: return encode_gif(rgb, width, height, out);
        case image_jp2: return encode_jp2(rgb, width, height, out);
        default: return false;
    }
}
