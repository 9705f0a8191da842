// sound.cpp — the knot as sound.
#include "scripting/sound.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "render/view.h"

// Writes a knot as a waveform: one trip round the beads is one cycle, repeated to fill the
// requested time. write_sound_file derives the samples per cycle, checks the sizes, writes the
// header for the format, then steps a bead parameter round the knot. A channel function turns each
// parameter into an x, y pair, which is scaled to samples and written byte by byte.
// get_sound_xy_graphics relies on half_width and half_height, which write_sound_file sets for each
// file written with graphics.
int sound_sample_rate = 44100;
double sound_base_frequency = 261.63;
double sound_max_megabytes = 30.0;
int sound_format = 3;
int sound_float = 0;
std::string sound_cycle_command;
int sound_cycle_period = 1;

namespace {

// half the view window's size, taken once per file written with graphics
double half_width = 1, half_height = 1;

// Linear interpolation along one segment: t = 2.25 gives 0.75 of bead 2 plus 0.25 of its next
// bead. Taking next_bead instead of i + 1 lets the last bead of a closed knot lead back to the
// first. t must be at least 0 and below the number of beads.
void point_at(double t, double p[3]) {
    const int i = static_cast<int>(t);
    const int j = next_bead[i];
    const double f = t - i;
    for (int k = 0; k < 3; k++) p[k] = (1 - f) * location[i][k] + f * location[j][k];
}

// Shifting the bytes out one by one makes the file's byte order independent of the machine's.
void put_be32(FILE* f, uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    fwrite(b, 1, 4, f);
}
void put_le32(FILE* f, uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    fwrite(b, 1, 4, f);
}
void put_be16(FILE* f, int v) {
    const unsigned char b[2] = {static_cast<unsigned char>((v >> 8) & 255), static_cast<unsigned char>(v & 255)};
    fwrite(b, 1, 2, f);
}
void put_le16(FILE* f, int v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v & 255), static_cast<unsigned char>((v >> 8) & 255)};
    fwrite(b, 1, 2, f);
}

}  // namespace

void get_sound_xy_nongraphics(double* x, double* y, double t) {
    double p[3];
    point_at(t, p);
    *x = 0.1 * p[0];
    *y = 0.1 * p[1];
}

// With a window 800 wide, half_width is 400 and a projected x of 600 gives 0.5. Points outside the
// window give values beyond 1 in size, which the sample functions hold at the limit.
void get_sound_xy_graphics(double* x, double* y, double t) {
    double p[3], w[3];
    point_at(t, p);
    project(w, p);
    *x = (w[0] - half_width) / half_width;
    *y = (w[1] - half_height) / half_height;
}

// Beyond +-1 the low 16 bits wrapped to the opposite sign (a click of full loudness); holding the
// sample at the limit keeps the waveform's shape. Within range nothing changes.
int sound_short_sample(double value) {
    const double scaled = std::round(value * 32766.0);
    if (scaled > 32767.0) return 32767;
    if (scaled < -32767.0) return -32767;
    return static_cast<int>(scaled);
}

// Float samples past the full scale are held there too, as the 16-bit ones are. A reader that makes
// integer samples of them turns 1.0 into one step past its largest (and reports a clip), so the limit
// is the largest float below 1.
float sound_float_sample(double value) {
    const float limit = std::nextafter(1.0f, 0.0f);
    // Only a NaN differs from itself; it becomes silence.
    if (!(value == value)) return 0;
    if (value > limit) return limit;
    if (value < -limit) return -limit;
    return static_cast<float>(value);
}

void write_sound_file(const char* name, double seconds) {
    // The parameter runs over all beads as a single loop; with several components the curve would
    // jump between them.
    if (number_of_components != 1) {
        complain("!can only sound proper knots");
        return;
    }
    // a negative length would give a negative count of cycles and a header that lies
    if (!(seconds >= 0)) {
        complain("!length of %g seconds is negative, nothing written", seconds);
        return;
    }
    // A cycle must be a whole number of samples, so the pitch shifts a little: 44100 / 261.63 =
    // 168.56 rounds to 169, which sounds at 260.95 Hz, 4.5 cents low.
    const int samples = static_cast<int>(std::lround(sound_sample_rate / sound_base_frequency));
    const double effective = static_cast<double>(sound_sample_rate) / samples;
    const double cents = 1200.0 * std::log2(effective / sound_base_frequency);
    print_formatted("%.2fHz base, %d samples per cycle, %.2fHz effective freq (%.1f cents error)\n",
                  sound_base_frequency, samples, effective, cents);
    const double total = seconds * sound_sample_rate;
    const int frame_bytes = sound_format == 3 ? 4 : sound_format == 6 ? 8 : 2;
    // Tested in double before any conversion, so that the cycle count fits an int and the byte
    // count fits the header's 32 bits.
    if (frame_bytes * total > 2e9) {
        complain("!File size would exceed 2 Gbyte, aborting...");
        return;
    }
    // Only whole cycles are written: one second at 169 samples per cycle is 260.95, so 261 cycles
    // or 44109 frames. Zero seconds gives a header without samples.
    const int cycles = static_cast<int>(std::lround(total / samples));
    const double data_size = static_cast<double>(cycles) * samples * frame_bytes;
    print_formatted("%d cycles, %.3f seconds, %.2f megabytes (%.2f).\n", cycles,
                  static_cast<double>(cycles) * samples / sound_sample_rate, (24 + data_size) / 1e6,
                  frame_bytes * total / 1e6);
    if (data_size > sound_max_megabytes * 1e6) {
        complain("!File size would exceed %.1f megabytes, aborting...", sound_max_megabytes);
        output_it("You can increase maximum file size with command `sound maxmegs <N>' where <N> is the maximum "
                  "file size in megabytes.\n");
        return;
    }
    char file_name[1024];
    snprintf(file_name, sizeof file_name, "%s", name);
    append_extension(sound_format == 8 ? ".wav" : ".au", file_name, sizeof file_name);
    FILE* f = nullptr;
    if (!open_file(file_name, "wb", &f)) return;
    const uint32_t size = static_cast<uint32_t>(data_size);
    if (sound_format == 8) {
        fwrite("RIFF", 1, 4, f);
        // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
        // for the data chunk's header make 36.
        put_le32(f, 36 + size);
        fwrite("WAVEfmt ", 1, 8, f);
        put_le32(f, 16);
        put_le16(f, 1);
        put_le16(f, 1);
        put_le32(f, static_cast<uint32_t>(sound_sample_rate));
        // Bytes per second: one channel of two bytes per sample.
        put_le32(f, static_cast<uint32_t>(sound_sample_rate) * 2);
        put_le16(f, 2);
        put_le16(f, 16);
        fwrite("data", 1, 4, f);
        put_le32(f, size);
    } else {
        // 24 bytes of fields and the annotation of at least four bytes readers expect after them
        fwrite(".snd", 1, 4, f);
        put_be32(f, 28);
        put_be32(f, size);
        put_be32(f, static_cast<uint32_t>(sound_format));
        put_be32(f, static_cast<uint32_t>(sound_sample_rate));
        put_be32(f, 2);
        // The four-byte annotation, which brings the header to the 28 bytes given above as the
        // data offset.
        put_be32(f, 0);
    }
    void (*channels)(double*, double*, double) = get_sound_xy_nongraphics;
    if (doing_graphics) {
        half_width = view_window_width / 2.0;
        half_height = view_window_height / 2.0;
        // Keeps the division in get_sound_xy_graphics from dividing by zero.
        if (half_width <= 0) half_width = 1;
        if (half_height <= 0) half_height = 1;
        update_current_projection();
        channels = get_sound_xy_graphics;
    }
    for (int k = 0; k < cycles; k++) {
        // Recomputed for each cycle because the command run between cycles may change the number
        // of beads. i * step stays below that number, as point_at requires.
        const double step = static_cast<double>(number_of_beads) / samples;
        for (int i = 0; i < samples; i++) {
            double x, y;
            channels(&x, &y, i * step);
            if (sound_format == 8) {
                // The mono format keeps only y; x is dropped.
                put_le16(f, sound_short_sample(y));
            } else if (sound_format == 6) {
                float fx = sound_float_sample(x), fy = sound_float_sample(y);
                uint32_t bx, by;
                // Copies the float's bit pattern; a cast to uint32_t would convert the value
                // instead.
                memcpy(&bx, &fx, 4);
                memcpy(&by, &fy, 4);
                put_be32(f, bx);
                put_be32(f, by);
            } else {
                put_be16(f, sound_short_sample(x));
                put_be16(f, sound_short_sample(y));
            }
        }
        // Runs after the last cycle of each period: with a period of 3, after k = 2, 5, 8. The
        // cycle just written is unaffected by what the command changes.
        if (!sound_cycle_command.empty() && sound_cycle_period > 0 && k % sound_cycle_period == sound_cycle_period - 1) {
            // the working copy: the command line may be changed in place as it runs
            std::string line = sound_cycle_command;
            run_line(line.data());
        }
    }
    if (!close_file(f)) return;
    output_it("Sound data written to file `%s' as ", file_name);
    output_it(sound_format == 3 ? "16-bit shorts.\n" : sound_format == 6 ? "32-bit floats.\n" : "16-bit shorts (mono).\n");
}
