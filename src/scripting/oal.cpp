// oal.cpp — sound sources on beads through OpenAL.
#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "render/frame.h"
#include "scripting/sound.h"

// Plays looping WAV sounds from points in space through OpenAL, with sources that can ride on
// beads of the knot. Command words arrive in oal(), which walks them from left to right and works
// on a table of sources, the selected one being kept in oal_current from one call to the next. A
// source needs `init' and a sound file before `on' loads the samples, hands them to OpenAL and
// starts the loop. After that, update_soundsource_positions() has to be called as the knot moves:
// it copies bead positions and velocities into the table and on to OpenAL, and advances fades.
int openal_playing = 0;
std::vector<SoundSource> soundsource;
// The table soundsource holds this many entries once oal() has filled it; loops that run to
// maxsources index the table directly and rely on that.
int maxsources = 64;
// Index of the source that the following options act on; -1 means the listener, for which there is
// no table entry.
int oal_current = 0;
// Flags gathered for the selected source until `on' copies them into it. Bit 8 means that the
// source follows a bead.
int oal_flags = 0;

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool initialised = false;
// While this is set, openal_close() refuses to close, so a reset through initOAL() leaves the
// sound running too.
bool persistent = false;
int turned_on = 0;
bool screen_mode = false;
bool reverse = false;
// The last listener orientation set: three numbers for the direction looked at, then three for up.
// It is compared before sending, so an unchanged orientation costs no OpenAL call.
float orientation[6] = {0, 0, -1, 0, 1, 0};
// Negative defaults switch things off: a speed limit that is not positive is ignored, and a fade
// of -108 ends before it begins, so with no delay a source has its full gain at once.
double velocity_multiplier = 1.0, speed_limit = -1.08, fade_duration = -108.0, fade_delay = 0;

const char* const not_initialised = "!OpenAL not initialized, use the command `oal init'";

// Puts the bytes together lowest first, whatever the byte order of the machine: 44 AC 00 00 in hex
// gives 44100. The top byte is made unsigned before the shift, since 24 places could push it into
// the sign bit of an int.
uint32_t le32(const unsigned char* b) { return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24); }
int le16(const unsigned char* b) { return b[0] | (b[1] << 8); }

// The source goes before its buffer, because OpenAL refuses to delete a buffer that is still
// attached to a source. The file name, position and flags stay in the entry, so the source can be
// turned on again.
void release(SoundSource& s) {
    alSourceStop(s.source);
    alDeleteSources(1, &s.source);
    alDeleteBuffers(1, &s.buffer);
    s.playing = 0;
}

void send_gain(SoundSource& s, double now) {
    const float g = static_cast<float>(source_gain_at(s, now));
    if (g != s.gain) {
        s.gain = g;
        alSourcef(s.source, AL_GAIN, g);
    }
}

// Opens the default device and puts listener, Doppler, fade and velocity settings back to their
// defaults. A second call while open does nothing, so settings made since the first one survive
// it.
void openal_init() {
    if (initialised) return;
    device = alcOpenDevice(nullptr);
    if (device) {
        context = alcCreateContext(device, nullptr);
        // OpenAL calls act on the current context, so a context that cannot be made current is as
        // useless as none; both cases undo what was opened and fall into the refusal below.
        if (!context || !alcMakeContextCurrent(context)) {
            if (context) alcDestroyContext(context);
            alcCloseDevice(device);
            context = nullptr;
            device = nullptr;
        }
    }
    // without a device every later call would act on nothing and read back garbage: stay uninitialised
    if (!device) {
        complain("!can't open the default OpenAL device");
        return;
    }
    alListener3f(AL_POSITION, 0, 0, 0);
    alListener3f(AL_VELOCITY, 0, 0, 0);
    const float o[6] = {0, 0, -1, 0, 1, 0};
    memcpy(orientation, o, sizeof o);
    alListenerfv(AL_ORIENTATION, orientation);
    screen_mode = false;
    // A factor of 0 turns the Doppler shift off until the `doppler' option sets another.
    alDopplerFactor(0);
    alDopplerVelocity(1);
    velocity_multiplier = 1.0;
    fade_duration = -108.0;
    fade_delay = 0;
    speed_limit = -1.08;
    openal_playing = 1;
    initialised = true;
}

void openal_close() {
    if (!initialised) return;
    if (persistent) {
        complain("!persistent is on, use `oal persistent off' to turn off");
        return;
    }
    // Sources have to be released while their context is still current; the al calls in release()
    // would have nothing to act on afterwards.
    for (SoundSource& s : soundsource)
        if (s.playing) release(s);
    turned_on = 0;
    // The context is detached first, since a current context may not be destroyed, and the device
    // is closed last, since it cannot close while it has contexts.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    openal_playing = 0;
    initialised = false;
}

// Starts or stops source n and returns whether that worked. The caller must keep n below the table
// size; a negative n stands for the listener, which can be neither started nor stopped.
bool turn_source_on(bool on, int flags, int n) {
    if (!on) {
        if (n < 0 || !soundsource[static_cast<size_t>(n)].playing) return false;
        release(soundsource[static_cast<size_t>(n)]);
        return true;
    }
    if (!initialised) {
        complain(not_initialised);
        return false;
    }
    if (n < 0) {
        complain("!listener is always on!");
        return false;
    }
    SoundSource& s = soundsource[static_cast<size_t>(n)];
    // Turning on a playing source restarts it, which is how a changed file, position or fade
    // reaches it.
    if (s.playing) release(s);
    if (s.file.empty()) {
        complain("!no sound file set for source %d", n);
        return false;
    }
    // OpenAL keeps an error until it is read. Reading it here drops one left by earlier calls, so
    // that the checks below judge this source alone.
    alGetError();
    alGenBuffers(1, &s.buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    std::vector<char> data;
    int frequency = 0;
    if (!qtzLoadWAVFile(s.file.c_str(), &data, &frequency)) {
        alDeleteBuffers(1, &s.buffer);
        return false;
    }
    alBufferData(s.buffer, AL_FORMAT_MONO16, data.data(), static_cast<ALsizei>(data.size()), frequency);
    alGenSources(1, &s.source);
    if (alGetError() != AL_NO_ERROR) {
        complain("!alGenSources() failed");
        alDeleteBuffers(1, &s.buffer);
        return false;
    }
    alSourcei(s.source, AL_BUFFER, static_cast<ALint>(s.buffer));
    alSourcef(s.source, AL_PITCH, 1.0f);
    s.pitch = 1;
    s.target_gain = 1;
    // No real gain is negative, so -1 makes send_gain() see a difference and send the first value,
    // even if that is 0.
    s.gain = -1;
    const double now = elapsed_T();
    // The fade is fixed at this moment, so later `fadein' and `start' options leave this source
    // alone. With a delay of 2 and a fade of 4, a source turned on at time 10 is silent until 12
    // and full at 16.
    s.fade_start = now + fade_delay;
    s.fade_end = s.fade_start + fade_duration;
    send_gain(s, now);
    alSourcefv(s.source, AL_POSITION, s.position);
    alSourcefv(s.source, AL_VELOCITY, s.velocity);
    alSourcei(s.source, AL_LOOPING, AL_TRUE);
    if (alGetError() != AL_NO_ERROR) {
        complain("!failed to set source properties");
        return false;
    }
    alSourcePlay(s.source);
    if (alGetError() != AL_NO_ERROR) {
        complain("!sumthin' bad happned!");
        return false;
    }
    s.flags = flags;
    s.playing = 1;
    if (flags & 8)
        print_formatted("source %d attached to bead %d turned on\n", n, source_bead(s));
    else
        print_formatted("source %d at position (%.3f, %.3f, %.3f) turned on\n", n, s.position[0], s.position[1],
                        s.position[2]);
    turned_on++;
    return true;
}

// Stops whatever plays but leaves device and context open, so sources can be turned on again
// without a new `init'.
void shutdownSources() {
    for (SoundSource& s : soundsource) {
        if (!s.playing) continue;
        if (!initialised) complain(not_initialised);
        release(s);
    }
    turned_on = 0;
}

// Changes pitch for `p' and gain for any other letter; sources that are not playing are skipped. A
// relative value multiplies the present one.
void set_one(char which, SoundSource& s, int n, double value, bool relative) {
    if (!s.playing) return;
    if (which == 'p') {
        s.pitch = static_cast<float>(relative ? s.pitch * value : value);
        alSourcef(s.source, AL_PITCH, s.pitch);
        if (par_verbose) print_formatted("pitch source #%d set to %f\n", n, static_cast<double>(s.pitch));
    } else {
        double g = relative ? s.target_gain * value : value;
        // Gain is held between 0 and 1: a target of 0.8 multiplied by 1.5 gives 1.2 and is stored
        // as 1. The target is what changes, so a running fade goes on towards the new value.
        g = std::fmax(0.0, std::fmin(1.0, g));
        s.target_gain = static_cast<float>(g);
        send_gain(s, elapsed_T());
        if (par_verbose) print_formatted("gain source #%d set to %f\n", n, g);
    }
}

// True when word is an abbreviation of full, down to a single letter. An empty word matches
// nothing, and a word longer than full fails at the end of full.
bool prefix_of(const std::string& word, const char* full) {
    return !word.empty() && !strncmp(word.c_str(), full, word.size());
}

void set_pitch_gain(char which, const std::string& selector, int n, const std::string& options, double x, double y) {
    if (prefix_of(selector, "dup")) {
        const int k = static_cast<int>(std::lround(x));
        if (k < 1) {
            complain("!ridiculous value of `%d' supplied", k);
            return;
        }
        if (k >= maxsources) return;
        // The first k sources are the pattern, repeated over the rest: with k = 3, source 7 copies
        // from (7 - 3) % 3 = 1 and source 8 from 2.
        for (int i = k; i < maxsources; i++) {
            const SoundSource& from = soundsource[static_cast<size_t>((i - k) % k)];
            set_one(which, soundsource[static_cast<size_t>(i)], i, which == 'p' ? from.pitch : from.target_gain, false);
        }
        return;
    }
    const bool relative = options.find('r') != std::string::npos;
    // The third word is either the value or the option letters. `pitch 3 1.5' sets 1.5, while
    // `pitch 3 r 1.5' multiplies by the number after the letters.
    double value = relative ? y : x;
    if (options.find('c') != std::string::npos) {
        if (which == 'g') {
            complain("!cents option only makes sense for adjusting pitch");
            return;
        }
        // 1200 cents make an octave, so 1200 gives a multiplier of 2 and -1200 gives 0.5. Without
        // `r' the result is set as the pitch itself.
        const double m = std::pow(2.0, y / 1200.0);
        if (par_verbose) print_formatted("%f cents equivalent to pitch multiplier of %f\n", y, m);
        value = m;
    }
    if (prefix_of(selector, "all")) {
        for (int i = 0; i < maxsources; i++) set_one(which, soundsource[static_cast<size_t>(i)], i, value, relative);
        return;
    }
    if (prefix_of(selector, "random")) n = rand_integer(0, turned_on);
    if (n >= 0 && n < maxsources) set_one(which, soundsource[static_cast<size_t>(n)], n, value, relative);
}

// Swaps pitches in the table between pairs of playing sources, so the same pitches remain in other
// places. OpenAL hears of it in the loop at the end, once per playing source instead of at each
// swap.
void pitch_shuffle() {
    for (int k = 0; k < 108; k++) {
        const int a = rand_integer(0, 10), b = rand_integer(0, 10);
        if (a == b || a >= maxsources || b >= maxsources) continue;
        SoundSource &p = soundsource[static_cast<size_t>(a)], &q = soundsource[static_cast<size_t>(b)];
        if (p.playing && q.playing) std::swap(p.pitch, q.pitch);
    }
    for (SoundSource& s : soundsource)
        if (s.playing) alSourcef(s.source, AL_PITCH, s.pitch);
}

void set_source_wav(const char* name, int n) {
    char file[1024];
    snprintf(file, sizeof file, "%s", name);
    append_extension(".wav", file, sizeof file);
    FILE* f = nullptr;
    // The file is opened just to learn that it can be found, then closed. Its samples are read at
    // the next `on', so a source that is already playing keeps its old sound until then.
    if (!open_file(file, "r", &f)) return;
    fclose(f);
    soundsource[static_cast<size_t>(n)].file = file;
    print_formatted("sound file for source %d set to `%s'\n", n, file);
}

double as_real(const std::string& w) { return atof(w.c_str()); }
// Words that are neither these three nor numbers come out of atoi as 0, which makes `off', `false'
// and `no' work as well.
int as_int(const std::string& w) {
    if (w == "on" || w == "true" || w == "yes") return 1;
    return atoi(w.c_str());
}

}  // namespace

// Reads a mono 16-bit PCM file whose header is exactly 44 bytes: the fmt tag at byte 12 and the
// data tag at byte 36. A file with another chunk between the two is refused. On success the
// samples are in data and the rate in frequency; a refusal leaves frequency as it was.
bool qtzLoadWAVFile(const char* name, std::vector<char>* data, int* frequency) {
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f)) {
        complain("!impossible situation #7237645");
        return false;
    }
    fseek(f, 0, SEEK_END);
    const long file_size = ftell(f);
    fseek(f, 0, SEEK_SET);
    unsigned char h[44];
    // A short file is let through here; got tells the checks below how many header bytes are real.
    const size_t got = fread(h, 1, 44, f);
    // every refusal names the file
    auto fail = [&](const char* format) {
        complain(format, name);
        fclose(f);
        return false;
    };
    if (got < 12 || memcmp(h, "RIFF", 4) != 0) return fail("!`%s' is not a RIFF file");
    if (par_debug_mode) print_formatted("%s, fsize is %d\n", name, static_cast<int>(le32(h + 4)));
    if (memcmp(h + 8, "WAVE", 4) != 0) return fail("!`%s' is not a WAVE file");
    if (got < 16 || memcmp(h + 12, "fmt ", 4) != 0) return fail("!`%s' is missing fmt tag");
    const uint32_t chunk = got >= 20 ? le32(h + 16) : 0;
    if (chunk < 16 || chunk > 100000000) {
        complain("!absurd value of `%d' for chunk length", static_cast<int>(chunk));
        fclose(f);
        return false;
    }
    // A header cut off before byte 36 gives 0 bits, which the format check below refuses.
    const int format = le16(h + 20), channels = le16(h + 22), bits = got >= 36 ? le16(h + 34) : 0;
    const int rate = got >= 28 ? static_cast<int>(le32(h + 24)) : 0;
    if (par_debug_mode)
        print_formatted("freak = %d, rate = %d, align = %d\n", rate, static_cast<int>(le32(h + 28)), le16(h + 32));
    if (format != 1 || channels != 1 || bits != 16) {
        char text[400];
        snprintf(text, sizeof text,
                 "!can only read format 1, 1-channel, 16-bit PCM, `%s' is format %d, %d-channel %d-bit\n", name,
                 format, channels, bits);
        complain(text);
        fclose(f);
        return false;
    }
    if (got < 44 || memcmp(h + 36, "data", 4) != 0) return fail("!`%s' is missing data tag");
    const uint32_t size = le32(h + 40);
    // the size written in the header must be there in the file
    if (static_cast<long>(size) > file_size - 44) {
        char text[400];
        snprintf(text, sizeof text, "!`%s' holds %ld bytes of samples, not the %u its header claims", name,
                 file_size - 44, size);
        complain(text);
        fclose(f);
        return false;
    }
    data->resize(size);
    const size_t read = fread(data->data(), 1, size, f);
    fclose(f);
    if (read != size) {
        complain("!`%s' could not be read", name);
        data->clear();
        return false;
    }
    *frequency = rate;
    if (par_debug_mode) {
        print_formatted("chunk %d, form %d, chann %d, freq %d, rate %d, align %d, nbits %d\n", static_cast<int>(chunk),
                        format, channels, rate, static_cast<int>(le32(h + 28)), le16(h + 32), bits);
        // Each sample takes two bytes, so 88200 bytes at a rate of 44100 last one second.
        print_formatted("%d size, fsize - size %d, %f seconds\n\n", static_cast<int>(size),
                        static_cast<int>(le32(h + 4) - size), rate ? size / 2.0 / rate : 0.0);
    }
    return true;
}

// Rises in a straight line from 0 at fade_start to the target at fade_end: halfway through, a
// target of 0.8 gives 0.4. Before the start the quotient is negative and fmax makes it 0. That
// also covers a fade of length 0 with a delay, which is silent until its start and then full.
double source_gain_at(const SoundSource& s, double t) {
    if (s.fade_end > t) return std::fmax(0.0, s.target_gain * (t - s.fade_start) / (s.fade_end - s.fade_start));
    return s.target_gain;
}

// Finds the bead a source follows: kind 1 counts beads, kind 2 takes the first bead of a component
// and anything else the last. The index wraps round, so with 10 beads 12 means bead 2 and -1 means
// bead 9. It is worked out at each call, so an index stays usable when the knot gains or loses
// beads; the lower bound of 1 avoids a division by zero.
int source_bead(const SoundSource& s) {
    const int beads = std::max(number_of_beads, 1), comps = std::max(number_of_components, 1);
    if (s.kind == 1) return ((s.index % beads) + beads) % beads;
    const int c = ((s.index % comps) + comps) % comps;
    return s.kind == 2 ? links[c].first : links[c].last;
}

void update_soundsource_positions() {
    if (!initialised) {
        complain(not_initialised);
        return;
    }
    if (screen_mode) {
        double projection[16], m[16];
        read_gl_matrices(projection, m);
        // OpenGL stores matrices by columns, so m[2], m[6], m[10] are the viewer's z axis and
        // m[1], m[5], m[9] the up axis. The viewer looks along minus z, hence the signs.
        const float o[6] = {static_cast<float>(-m[2]), static_cast<float>(-m[6]), static_cast<float>(-m[10]),
                            static_cast<float>(m[1]),  static_cast<float>(m[5]),  static_cast<float>(m[9])};
        if (memcmp(o, orientation, sizeof o) != 0) {
            memcpy(orientation, o, sizeof o);
            alListenerfv(AL_ORIENTATION, orientation);
        }
    }
    // Comes after the listener's turn, so the orientation still follows the screen when there are
    // no beads to read positions from.
    if (number_of_beads < 1) return;
    const double now = elapsed_T();
    for (SoundSource& s : soundsource) {
        // Sources without bit 8 keep the position given by command.
        if (!(s.flags & 8)) continue;
        if (s.playing) send_gain(s, now);
        const int b = source_bead(s);
        double v[3];
        for (int k = 0; k < 3; k++) {
            s.position[k] = static_cast<float>(reverse ? -location[b][k] : location[b][k]);
            v[k] = velocity ? velocity[b][k] * velocity_multiplier : 0.0;
        }
        const double speed = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        // Scales all three components alike, which keeps the direction: at speed 10 with a limit
        // of 4 each is multiplied by 0.4.
        if (speed_limit > 0 && speed > speed_limit)
            for (double& c : v) c *= speed_limit / speed;
        for (int k = 0; k < 3; k++) s.velocity[k] = static_cast<float>(v[k]);
        // Attached sources that are off have their position and velocity kept up to date in the
        // table, ready for the next `on' to send.
        if (s.playing) {
            alSourcefv(s.source, AL_POSITION, s.position);
            alSourcefv(s.source, AL_VELOCITY, s.velocity);
        }
    }
}

// Runs on a reset and closes the sound rather than opening it; a new `init' is needed afterwards.
void initOAL() {
    if (openal_playing == 1) openal_close();
}

// Each option takes its own arguments by moving i past them, while options that return end the
// line. Words may be shortened, so the order of the tests decides between candidates: `p' is
// `persistent' and `s' is `start'.
void oal(const std::vector<std::string>& w) {
    if (!doing_graphics) return;
    CommonUtilities::addResetCallback(initOAL);
    // Built on first use, and again after `maxsources' has cleared it.
    if (soundsource.empty()) soundsource.assign(static_cast<size_t>(maxsources), SoundSource{});
    const int npar = static_cast<int>(w.size());
    auto too_few = [&](int need, int i) {
        // Needs the word at i and need more after it: `position 1 2' has 3 words, and 0 + 3 < 3
        // fails, so it is refused.
        if (i + need < npar) return false;
        complain("!too few arguments, %d more required", need);
        return true;
    };
    for (int i = 0; i < npar; i++) {
        const std::string& o = w[static_cast<size_t>(i)];
        auto arg = [&](int k) -> const std::string& { return w[static_cast<size_t>(i + k)]; };
        // Fetched anew for each option, since `source' and `listener' change the selection in the
        // middle of a line. It is null for the listener.
        SoundSource* s = oal_current >= 0 ? &soundsource[static_cast<size_t>(oal_current)] : nullptr;
        if (prefix_of(o, "init")) {
            openal_init();
        } else if (prefix_of(o, "close")) {
            openal_close();
        } else if (prefix_of(o, "persistent")) {
            set_boolean(&persistent, i + 1 < npar ? arg(1).c_str() : "", i + 1 < npar ? as_int(arg(1)) : 0,
                        i + 1 < npar ? 2 : 1, "persistent");
            if (persistent) complain("!warning: OpenAL will remain on!");
            return;
        } else if (prefix_of(o, "listener")) {
            oal_current = -1;
            oal_flags = 0;
            if (i == npar - 1 && initialised) {
                float p[3], ori[6];
                alGetListener3f(AL_POSITION, &p[0], &p[1], &p[2]);
                alGetListenerfv(AL_ORIENTATION, ori);
                print_formatted("location = (%.2f, %.2f, %.2f), ", p[0], p[1], p[2]);
                print_formatted("at = (%.2f, %.2f, %.2f), up = (%.2f, %.2f, %.2f), fixed to %s\n", ori[0], ori[1],
                                ori[2], ori[3], ori[4], ori[5], screen_mode ? "screen" : "space");
            }
        } else if (prefix_of(o, "fadein")) {
            if (too_few(1, i)) return;
            fade_duration = as_real(arg(1));
            i += 1;
        } else if (prefix_of(o, "start")) {
            if (too_few(1, i)) return;
            fade_delay = as_real(arg(1));
            i += 1;
        } else if (prefix_of(o, "pitch") || prefix_of(o, "gain")) {
            if (too_few(2, i)) return;
            set_pitch_gain(prefix_of(o, "pitch") ? 'p' : 'g', arg(1), as_int(arg(1)), arg(2), as_real(arg(2)),
                           i + 3 < npar ? as_real(arg(3)) : 0.0);
            return;
        } else if (prefix_of(o, "orientation")) {
            if (too_few(6, i)) return;
            float ori[6];
            for (int k = 0; k < 6; k++) ori[k] = static_cast<float>(as_real(arg(k + 1)));
            if (memcmp(ori, orientation, sizeof ori) != 0) {
                memcpy(orientation, ori, sizeof ori);
                alListenerfv(AL_ORIENTATION, orientation);
            }
            i += 6;
        } else if (prefix_of(o, "position") || prefix_of(o, "location")) {
            if (too_few(3, i)) return;
            const float p[3] = {static_cast<float>(as_real(arg(1))), static_cast<float>(as_real(arg(2))),
                                static_cast<float>(as_real(arg(3)))};
            if (!s) {
                if (initialised) alListener3f(AL_POSITION, p[0], p[1], p[2]);
            } else {
                // For a source the position is just stored and goes to OpenAL at the next `on';
                // for an attached source the next update replaces it with the bead's.
                memcpy(s->position, p, sizeof p);
            }
            i += 3;
        } else if (prefix_of(o, "attach")) {
            if (too_few(2, i)) return;
            if (s) {
                // Any word that does not shorten `bcomp' or `ecomp' means a bead number. A lone
                // `b' is therefore `bcomp', while `bead' gives kind 1.
                s->kind = prefix_of(arg(1), "bcomp") ? 2 : prefix_of(arg(1), "ecomp") ? 3 : 1;
                s->index = as_int(arg(2));
                // The flag reaches the source when it is turned on, so `attach' has to come before
                // `on' and after the `source' that selects it, which clears the flags.
                oal_flags |= 8;
            }
            i += 2;
        } else if (prefix_of(o, "demo")) {
            run_line("tfunc .1 <sound/oal4.nds");
            return;
        } else if (prefix_of(o, "shuffle")) {
            pitch_shuffle();
            return;
        } else if (prefix_of(o, "alloff")) {
            shutdownSources();
            return;
        } else if (prefix_of(o, "vinfo")) {
            if (initialised)
                for (size_t k = 0; k < soundsource.size(); k++)
                    if (soundsource[k].playing) {
                        const float* v = soundsource[k].velocity;
                        print_formatted("source #%d: velocity magnitude = %f\n", static_cast<int>(k),
                                        std::sqrt(static_cast<double>(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])));
                    }
            return;
        } else if (prefix_of(o, "maxsources")) {
            if (i + 1 < npar) {
                const int n = as_int(arg(1));
                if (n < 10 || n > 256) {
                    complain("!absurd value of `%d' ignored", n);
                } else if (n != maxsources) {
                    // With persistent set, openal_close() would refuse. It has to release the
                    // playing sources before the table is cleared, as their OpenAL names are kept
                    // nowhere else. The next oal() call builds the new table, and sound needs
                    // `init' again.
                    persistent = false;
                    openal_close();
                    maxsources = n;
                    soundsource.clear();
                    oal_current = 0;
                }
            }
            print_formatted("maximum number of sources is %d\n", maxsources);
            return;
        } else if (prefix_of(o, "doppler")) {
            if (too_few(2, i)) return;
            const double factor = as_real(arg(1)), speed = as_real(arg(2));
            if (factor < 0 || speed <= 0) {
                complain("!absurd values for doppler effect");
                return;
            }
            alDopplerFactor(static_cast<float>(factor));
            alDopplerVelocity(static_cast<float>(speed));
            i += 2;
        } else if (prefix_of(o, "reverse")) {
            if (i + 1 < npar) reverse = as_int(arg(1)) != 0;
            output_it("reverse is o");
            output_it(reverse ? "n\n" : "ff\n");
            return;
        } else if (prefix_of(o, "screen") || prefix_of(o, "space")) {
            // The second letter tells the two apart; a lone `s' does not get this far.
            screen_mode = o.size() >= 2 && o[1] == 'c';
        } else if (prefix_of(o, "vmlimit")) {
            if (i + 1 < npar) speed_limit = as_real(arg(1));
            if (i + 1 >= npar || i + 2 == npar || par_verbose)
                print_formatted("limiting magnitudes of velocities to %f\n", speed_limit);
            return;
        } else if (prefix_of(o, "source")) {
            if (too_few(1, i)) return;
            const int n = as_int(arg(1));
            if (n < 0 || n >= maxsources) {
                complain("!parameter %d is invalid", n);
                return;
            }
            oal_current = n;
            oal_flags = 0;
            i += 1;
        } else if (prefix_of(o, "velmul") || prefix_of(o, "veldiv")) {
            if (too_few(1, i)) return;
            const double v = as_real(arg(1));
            // `vel' fits both words and counts as the divider: `vel 4' sets the multiplier to
            // 0.25.
            if (prefix_of(o, "veldiv")) {
                if (v == 0) {
                    complain("!hideous value of %f for velocity divider!", v);
                    return;
                }
                velocity_multiplier = 1 / v;
            } else {
                velocity_multiplier = v;
            }
            print_formatted("velocity multiplier set to %f\n", velocity_multiplier);
            i += 1;
        } else if (o == "on" || prefix_of(o, "on")) {
            if (!turn_source_on(true, oal_flags, oal_current)) {
                complain("!operation `on' failed for some reason");
                return;
            }
        } else if (prefix_of(o, "off")) {
            turn_source_on(false, 0, oal_current);
        } else if (prefix_of(o, "wav")) {
            if (too_few(1, i)) return;
            if (s) set_source_wav(arg(1).c_str(), oal_current);
            else complain("!the listener has no sound file");
            i += 1;
        } else if (prefix_of(o, "random")) {
            // Draws new beads for sources attached by bead number; those tied to a component's end
            // keep their place. The sound moves at the next update.
            if (initialised)
                for (SoundSource& r : soundsource)
                    if ((r.flags & 8) && r.kind == 1) r.index = rand_integer(0, number_of_beads);
        } else if (prefix_of(o, "error")) {
            output_it("checkin' fer errors....\n");
            if (alGetError() == AL_NO_ERROR) output_it("seems ok\n");
            else complain("!yep, sumthin' happened!");
        } else {
            complain("!unknown option `%s'", o.c_str());
        }
    }
}

void openal_test() { output_it("not used (24 Oct 2011)\n"); }
