// image_output.h — `imgout`: the picture of the view window (or another window) as an image file in
// one of nine formats, shrunk by a squish factor, and the depth buffer as a grey image or a depth map.
#pragma once

#include <cstdio>
#include <string>


// current format, one bit of the format table (32 PNG)
extern int imgout_format;
// default squish factor (1)
extern int imgout_squish;
// JPEG quality 0 to 1 (0.75); shown and set as 0 to 100
extern double imgout_quality;
// the window captured: 0 view, 1 control panel, 2 Command Window
extern int imgout_window;
// distances along the viewing direction whose depths map to white (near) and black (far)
extern double near_value, far_value;

// one entry of the format table; the table's order decides the extension test
struct ImageFormat {
    int bit;
    const char* table_name;
    const char* extension;
    const char* message_name;
};
// the nine formats in table order
extern const ImageFormat image_formats[9];
// the entry of a format bit (PNG for an unknown bit)
const ImageFormat& image_format_entry(int bit);
// the format whose ".name" ends name (case ignored), first in table order; 0 for none
int image_format_of_name(const char* name);

// `imgout` words 1 to 3 and the argument count
void output_image(const char* word1, const char* word2, const char* word3, int* ints, double* reals, int npar);
void imgout_setformat(const char* word, int set);
void imgout_setsquish(int value, int set);
void imgout_setquality(double value, int set);
// mode 0 report, 1 write the depth buffer to word1, 2 set near and far from the two words
void imgout_depth(const char* word1, const char* word2, int mode, double near_value_in, double far_value_in);
void output_window_as_image(std::string name, int format, int squish);
void output_depth_buffer(std::string name);

// --- the pixel work after the read-back, kept apart for the tests and the benchmark
// shrinks rgba (4 bytes a pixel) in place by squish: each output pixel the floor of the mean of its
// squish x squish block from the lower left, alpha 255; the new size into *width, *height
void squish_rgba(unsigned char* rgba, int* width, int* height, int squish);
// rgba rows bottom to top -> rgb rows top to bottom (3 bytes a pixel)
void rgba_to_rgb_top_down(const unsigned char* rgba, int width, int height, unsigned char* rgb);
// rgba rows bottom to top -> one grey byte a pixel, rows top to bottom, (r + g + b) / 3
void rgba_to_grey_top_down(const unsigned char* rgba, int width, int height, unsigned char* grey);
// writes the rgba picture in format (header included for PPM and PGM) to out; false when a write or
// the encoder failed
bool write_image_stream(const unsigned char* rgba, int width, int height, int format, double quality, FILE* out);

// an output file written under a temporary name next to its final one and renamed into place only
// when everything was written, so a failed write leaves no partial file and keeps an old one
class ImageFileWriter {
public:
    // opens through open_file's write mode (its complaints when it cannot); stream() is then non-null
    explicit ImageFileWriter(const std::string& name);
    ~ImageFileWriter();
    FILE* stream() const { return stream_; }
    // closes, replacing the old file; false (the old file kept) when any of it failed
    bool commit();
private:
    FILE* stream_ = nullptr;
};
