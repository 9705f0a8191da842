// midi_synth.cpp — the software MIDI synthesisers.
#include "platform/midi_synth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "foundation/files.h"

namespace {

// The synthesiser library is loaded when first needed: its audio back ends pull in X
// that the headless core and its tests must not load.
struct Library {
// The functions called through fl. The list is expanded twice, once into a pointer per name and
// once into a lookup per name, so a new library call needs only its name added here.
#define NODARIUM_FLUID_FUNCTIONS(F)                                                                        \
    F(fluid_set_log_function) F(new_fluid_settings) F(fluid_settings_setnum) F(fluid_settings_setstr)      \
    F(new_fluid_synth) F(fluid_synth_sfload) F(new_fluid_audio_driver2) F(delete_fluid_audio_driver)       \
    F(delete_fluid_synth) F(delete_fluid_settings) F(fluid_synth_process) F(fluid_synth_noteon)            \
    F(fluid_synth_noteoff) F(fluid_synth_cc) F(fluid_synth_program_change)
#define NODARIUM_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    NODARIUM_FLUID_FUNCTIONS(NODARIUM_FLUID_POINTER)
#undef NODARIUM_FLUID_POINTER
    bool loaded = false;
};
Library fl;

// Succeeds only when every name resolves. After a partial failure loaded stays false and the next
// call looks everything up again. The handle is not closed on success, because the pointers in fl
// lead into the library.
bool load_library() {
    if (fl.loaded) return true;
    void* handle = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = dlopen("libfluidsynth.so", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    bool all = true;
#define NODARIUM_FLUID_RESOLVE(name)                                                  \
    fl.name = reinterpret_cast<decltype(fl.name)>(dlsym(handle, #name));             \
    all = all && fl.name;
    NODARIUM_FLUID_FUNCTIONS(NODARIUM_FLUID_RESOLVE)
#undef NODARIUM_FLUID_RESOLVE
    fl.loaded = all;
    return all;
}

constexpr float ceiling = 0.98f;
constexpr double rate = 44100.0;
const char* const sound_fonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// Holds what one open session owns, released in midi_synth_close. While sound runs, gain and
// frames_written belong to the rendering thread; closing reads frames_written only after the
// writer has been joined.
struct Output {
    fluid_settings_t* settings = nullptr;
    std::vector<fluid_synth_t*> synths;
    fluid_audio_driver_t* driver = nullptr;
    float gain = 1;
    // the WAV file writer
    FILE* wav = nullptr;
    std::thread writer;
    std::atomic<bool> running{false};
    long frames_written = 0;
};
Output* out = nullptr;

void quiet_log(int, const char*, void*) {}

// mixes every synthesiser into the two buffers (zeroed by the caller) and limits the sum
void render(Output& o, int len, float* left, float* right) {
    // fluid_synth_process adds to its buffers instead of overwriting them, so the synthesisers
    // accumulate into one mix. The effect channels point at the same two buffers as the dry sound
    // and are mixed in as well.
    for (fluid_synth_t* s : o.synths) {
        float* fx[4] = {left, right, left, right};
        float* dry[2] = {left, right};
        fl.fluid_synth_process(s, len, 4, fx, 2, dry);
    }
    // Limited once, after the sum: two synthesisers peaking at 0.6 each stay below the ceiling
    // alone but can reach 1.2 together.
    limit_peaks(left, right, len, &o.gain);
}

int device_callback(void* data, int len, int, float*[], int nout, float* outs[]) {
    Output& o = *static_cast<Output*>(data);
    if (nout < 2) return FLUID_FAILED;
    render(o, len, outs[0], outs[1]);
    return FLUID_OK;
}

// Writes the lowest byte first, whatever the machine's byte order: 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
void put_le(FILE* f, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; k++) fputc(static_cast<int>((v >> (8 * k)) & 255), f);
}

void write_wav_header(FILE* f, uint32_t data_bytes) {
    fwrite("RIFF", 1, 4, f);
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    put_le(f, 36 + data_bytes, 4);
    fwrite("WAVEfmt ", 1, 8, f);
    put_le(f, 16, 4);
    put_le(f, 1, 2);
    put_le(f, 2, 2);
    put_le(f, 44100, 4);
    put_le(f, 44100 * 4, 4);
    put_le(f, 4, 2);
    put_le(f, 16, 2);
    fwrite("data", 1, 4, f);
    put_le(f, data_bytes, 4);
}

// renders blocks as time passes, so that the file holds what a listener would have heard
void wav_writer(Output* o) {
    constexpr int block = 256;
    float left[block], right[block];
    const auto start = std::chrono::steady_clock::now();
    while (o->running) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The target is computed from the start time, so late wake-ups do not add up. After 0.1 s,
        // 4410 frames are due and 17 blocks (4352 frames) are written; the 18th would end at 4608
        // and waits.
        const long due = static_cast<long>(elapsed * rate);
        while (o->frames_written + block <= due) {
            memset(left, 0, sizeof left);
            memset(right, 0, sizeof right);
            render(*o, block, left, right);
            for (int i = 0; i < block; i++) {
                // The limiter keeps samples within 0.98, so the largest magnitude is about 32112
                // and the cast to 16 bits cannot wrap.
                put_le(o->wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(left[i] * 32767.0f))), 2);
                put_le(o->wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(right[i] * 32767.0f))), 2);
            }
            o->frames_written += block;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

void limit_peaks(float* left, float* right, int frames, float* state) {
    // release: back to full gain in about a quarter of a second
    constexpr float release = 1.0f / (0.25f * 44100.0f);
    float gain = *state;
    for (int i = 0; i < frames; i++) {
        const float peak = std::fmax(std::fabs(left[i]), std::fabs(right[i]));
        // The gain drops before the frame is scaled, so the very frame that peaks is already held:
        // a peak of 1.96 at gain 1 sets the gain to 0.5 and comes out at 0.98. Recovery then adds
        // 1/11025 per frame, reaching 1 after about 5513 quiet frames, an eighth of a second.
        if (peak * gain > ceiling) gain = ceiling / peak;
        left[i] *= gain;
        right[i] *= gain;
        gain = std::fmin(1.0f, gain + release);
    }
    *state = gain;
}

bool midi_synth_open(int count) {
    // A second open replaces the first session, so the old synthesisers and any WAV file are
    // finished before new ones are made.
    midi_synth_close();
    if (!load_library()) return false;
    for (int level = FLUID_PANIC; level <= FLUID_DBG; level++)
        fl.fluid_set_log_function(level, quiet_log, nullptr);
    out = new Output;
    out->settings = fl.new_fluid_settings();
    // Set before the synthesisers are created from these settings; the rate has to agree with the
    // 44100 in the WAV header and in the limiter's release.
    fl.fluid_settings_setnum(out->settings, "synth.sample-rate", rate);
    fl.fluid_settings_setnum(out->settings, "synth.gain", 0.5);
    const char* font = nullptr;
    for (const char* f : sound_fonts)
        if (FILE* probe = fopen(f, "rb")) {
            fclose(probe);
            font = f;
            break;
        }
    // A failure part way keeps the synthesisers already made, so fewer than count may exist;
    // midi_synth_send answers -1 for the absent ones. Without a font they are still created.
    for (int k = 0; k < count; k++) {
        fluid_synth_t* s = fl.new_fluid_synth(out->settings);
        if (!s) break;
        if (font) fl.fluid_synth_sfload(s, font, 1);
        out->synths.push_back(s);
    }
    if (out->synths.empty()) {
        midi_synth_close();
        return false;
    }
    const char* wav = getenv("NODARIUM_MIDI_WAV");
    if (wav && wav[0]) {
        out->wav = open_for_replacing(wav, "wb");
        if (out->wav) {
            // The length is not known yet; this header reserves the space and midi_synth_close
            // overwrites it with the real sizes.
            write_wav_header(out->wav, 0);
            // Set before the thread starts, since the writer's loop would end at once if it found
            // running false.
            out->running = true;
            out->writer = std::thread(wav_writer, out);
        }
        // Naming a WAV file rules out the sound device, even when the file could not be opened.
        return true;
    }
    // the first sound system that opens; none at all leaves the synthesisers silent
    for (const char* driver : {"pulseaudio", "alsa"}) {
        fl.fluid_settings_setstr(out->settings, "audio.driver", driver);
        out->driver = fl.new_fluid_audio_driver2(out->settings, device_callback, out);
        if (out->driver) break;
    }
    return true;
}

void midi_synth_close() {
    if (!out) return;
    // Whatever renders has to stop before the synthesisers are deleted: the driver goes first,
    // then the writer is joined. The settings go after the synthesisers made from them.
    if (out->driver) fl.delete_fluid_audio_driver(out->driver);
    if (out->wav) {
        out->running = false;
        if (out->writer.joinable()) out->writer.join();
        fseek(out->wav, 0, SEEK_SET);
        write_wav_header(out->wav, static_cast<uint32_t>(out->frames_written * 4));
        close_file(out->wav);
    }
    for (fluid_synth_t* s : out->synths) fl.delete_fluid_synth(s);
    if (out->settings) fl.delete_fluid_settings(out->settings);
    delete out;
    out = nullptr;
}

int midi_synth_send(int synth, int status, int data1, int data2) {
    if (!out || synth < 0 || synth >= static_cast<int>(out->synths.size())) return -1;
    fluid_synth_t* s = out->synths[static_cast<size_t>(synth)];
    const int channel = status & 15;
    int r = FLUID_FAILED;
    // The high four bits choose the message and the low four the channel: 0x93, 60, 100 starts
    // note 60 on channel 3, while 0x93, 60, 0 releases it. Kinds not listed, such as pitch bend
    // (0xE0), keep r at failure and give -1.
    switch (status & 0xF0) {
    case 0x90:
        r = data2 > 0 ? fl.fluid_synth_noteon(s, channel, data1, data2) : fl.fluid_synth_noteoff(s, channel, data1);
        if (data2 == 0) r = FLUID_OK;  // a release of a note not sounding is no failure
        break;
    case 0x80: fl.fluid_synth_noteoff(s, channel, data1); r = FLUID_OK; break;
    case 0xB0: r = fl.fluid_synth_cc(s, channel, data1, data2); break;
    case 0xC0: r = fl.fluid_synth_program_change(s, channel, data1); break;
    default: break;
    }
    return r == FLUID_OK ? 0 : -1;
}
