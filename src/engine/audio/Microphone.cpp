/*
 * Gathers 16-bit mono samples from a recording device or a sound file and hands them out in frames
 * of a fixed length. Start opens the current source and launches Deliver, which once per game
 * frame drains the source into a buffer and raises frameCaptured for each whole frame found there.
 * IsOpen looks at that routine alone, so it is started only after the source has opened. A source
 * can be opened again after Close.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

class Microphone::Source {
public:
    virtual ~Source() = default;

    virtual bool Open(int rate) = 0;
    virtual void Close() {}
    // Appends what has been heard since the last call, a frame of the game ago.
    virtual void Read(std::vector<std::int16_t>& heard) = 0;
};

namespace {

// The system's default recording device.
class DeviceSource final : public Microphone::Source {
public:
    ~DeviceSource() override { Close(); }

    bool Open(int rate) override {
        // SDL counts these initialisations, so one that succeeds is paired with one
        // SDL_QuitSubSystem, either on the failure path below or in Close.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        const SDL_AudioSpec wanted{.freq = rate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
        // Without a callback SDL queues the recording for SDL_DequeueAudio, and with no obtained
        // spec requested it converts to the wanted format itself.
        device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
        if (device == 0) {
            Log::Warning("Microphone: {}", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // SDL opens devices paused; nothing is recorded before this call.
        SDL_PauseAudioDevice(device, SDL_FALSE);
        return true;
    }

    void Close() override {
        if (device == 0) return;
        // Zeroing the handle makes a second Close, such as the destructor's, do nothing.
        SDL_CloseAudioDevice(std::exchange(device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Read(std::vector<std::int16_t>& heard) override {
        std::int16_t block[1024];
        while (const Uint32 bytes = SDL_DequeueAudio(device, block, sizeof block)) {
            heard.insert(heard.end(), block, block + bytes / sizeof *block);
        }
    }

private:
    SDL_AudioDeviceID device = 0;
};

class FileSource final : public Microphone::Source {
public:
    explicit FileSource(const std::filesystem::path& path) {
        const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &info),
                                                               sf_close);
        if (!file) throw std::runtime_error("cannot read the sound file " + path.string());
        samples.resize(info.frames * info.channels);
        // The count actually read replaces the header's, so MonoAt gives silence beyond it.
        info.frames = sf_readf_float(file.get(), samples.data(), info.frames);
    }

    bool Open(int wantedRate) override {
        rate = wantedRate;
        openedAt = Time::Frame();
        position = 0;
        return true;
    }

    void Read(std::vector<std::int16_t>& heard) override {
        // Computed from the total elapsed frames, so rounding never builds up: at 16000 Hz the
        // first three frames bring the total to 266, 533 and 800.
        const std::int64_t due = (Time::Frame() - openedAt) * rate / Clock::FRAMES_PER_SECOND;
        for (; position < due; ++position) {
            // A 44100 Hz file heard at 16000 Hz has position 1 at 2.756, about three quarters of
            // the way from frame 2 to frame 3.
            const double exact = static_cast<double>(position) * info.samplerate / rate;
            const auto frame = static_cast<std::int64_t>(exact);
            const double value = std::lerp(MonoAt(frame), MonoAt(frame + 1), exact - frame);
            // Full scale, 1.0, would become 32768, one more than 16 bits hold.
            heard.push_back(static_cast<std::int16_t>(std::clamp(value * 32768, -32768.0, 32767.0)));
        }
    }

private:
    double MonoAt(std::int64_t frame) const {
        if (frame >= info.frames) return 0;
        double sum = 0;
        for (int channel = 0; channel < info.channels; ++channel)
            sum += samples[frame * info.channels + channel];
        return sum / info.channels;
    }

    SF_INFO info{};
    std::vector<float> samples;
    int rate = 1;
    std::int64_t openedAt = 0;
    std::int64_t position = 0;
};

}  // namespace

Microphone::Microphone() {
    if (!Runtime::Current().clock.isVirtual) source = std::make_unique<DeviceSource>();
}

Microphone::~Microphone() = default;

bool Microphone::Start(int frameLength, int sampleRate) {
    // Ends the old routine and closes its source before either is started anew.
    Stop();
    rate = sampleRate;
    if (!source || !source->Open(rate)) return false;
    delivery = Deliver(frameLength).Start(GetLifetime());
    return true;
}

void Microphone::Stop() {
    delivery.Stop();
    if (source) source->Close();
}

void Microphone::UseFile(const std::filesystem::path& file) {
    source = std::make_unique<FileSource>(file);
    // A running capture switches over without restarting its routine, so samples already buffered
    // are still delivered.
    if (IsOpen()) source->Open(rate);
}

Routine Microphone::Deliver(std::size_t frameLength) {
    std::vector<std::int16_t> heard;
    for (;;) {
        co_await NextFrame{};
        source->Read(heard);
        std::size_t taken = 0;
        // With 1200 samples and a length of 512, two frames go out and 176 samples wait for more.
        // The span points into the buffer, which shifts afterwards, so listeners must copy what
        // they keep.
        for (; heard.size() - taken >= frameLength; taken += frameLength) {
            frameCaptured.Raise(std::span(heard).subspan(taken, frameLength));
        }
        heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(taken));
    }
}

Microphone& Mic() {
    return PerRun<Microphone>();
}
