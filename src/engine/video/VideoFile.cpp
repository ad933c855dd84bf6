#include "engine/video/VideoFile.h"

#include <mutex>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/core/SharedLibrary.h"

namespace {

// The sound is held in memory, so it is kept small: one channel, for at most half an hour.
constexpr int SOUND_RATE = 32000;
constexpr std::size_t MOST_SAMPLES = SOUND_RATE * 30 * 60;
constexpr Vec2 LARGEST_PICTURE{1280, 720};
// The converter works in blocks of this many pixels, and may write past a row that ends inside one.
constexpr int ROW_ALIGNMENT = 16;

// The demuxer's library brings the decoders and the resampler with it.
struct Libav {
    SharedLibrary library{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                          SharedLibrary::Unload::WhenDestroyed};
    SHARED_FUNCTION(av_find_best_stream);
    SHARED_FUNCTION(av_find_input_format);
    SHARED_FUNCTION(av_frame_alloc);
    SHARED_FUNCTION(av_frame_free);
    SHARED_FUNCTION(av_log_set_level);
    SHARED_FUNCTION(av_packet_alloc);
    SHARED_FUNCTION(av_packet_free);
    SHARED_FUNCTION(av_read_frame);
    SHARED_FUNCTION(avcodec_alloc_context3);
    SHARED_FUNCTION(avcodec_free_context);
    SHARED_FUNCTION(avcodec_open2);
    SHARED_FUNCTION(avcodec_parameters_to_context);
    SHARED_FUNCTION(avcodec_receive_frame);
    SHARED_FUNCTION(avcodec_send_packet);
    SHARED_FUNCTION(avformat_close_input);
    SHARED_FUNCTION(avformat_open_input);
    SHARED_FUNCTION(swr_alloc);
    SHARED_FUNCTION(swr_convert_frame);
    SHARED_FUNCTION(swr_free);

    Libav() { av_log_set_level(AV_LOG_QUIET); }
};

struct Libswscale {
    SharedLibrary library{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                          SharedLibrary::Unload::WhenDestroyed};
    SHARED_FUNCTION(sws_freeContext);
    SHARED_FUNCTION(sws_getContext);
    SHARED_FUNCTION(sws_scale);
};

// They bring tens of megabytes that the rest of the app never needs, so they come with the first open file
// and go with the last.
struct Libraries {
    Libav av;
    Libswscale sws;
};

std::shared_ptr<const Libraries> LoadLibraries() {
    static std::mutex mutex;
    static std::weak_ptr<const Libraries> loaded;
    const std::scoped_lock lock(mutex);
    std::shared_ptr<const Libraries> libraries = loaded.lock();
    if (!libraries) loaded = libraries = std::make_shared<const Libraries>();
    return libraries;
}

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

// FFmpeg frees a thing through the address of the pointer to it.
template <class T>
std::shared_ptr<T> Owned(T* thing, void (*free)(T**)) {
    if (!thing) throw std::bad_alloc();
    return {thing, [free](T* doomed) { free(&doomed); }};
}

}  // namespace

// The decoded frames of a file's pictures or of its sound, one after another.
class VideoFile::Stream {
public:
    const std::shared_ptr<const Libraries> libraries = LoadLibraries();
    const Libav& av = libraries->av;
    const std::shared_ptr<AVFrame> frame = Owned(av.av_frame_alloc(), av.av_frame_free);

    Stream(const std::filesystem::path& file, AVMediaType type) {
        // The format is not left to be guessed: some, such as playlists, would open other files and
        // addresses.
        AVFormatContext* opened = nullptr;
        const std::string address = "file:" + file.string();
        Require(
            av.avformat_open_input(&opened, address.c_str(), av.av_find_input_format("mp4"), nullptr) == 0,
            "the file is missing or no MP4");
        format = Owned(opened, av.avformat_close_input);

        const AVCodec* codec = nullptr;
        index = av.av_find_best_stream(opened, type, -1, -1, &codec, 0);
        if (!Exists()) return;
        decoder = Owned(av.avcodec_alloc_context3(codec), av.avcodec_free_context);
        Require(av.avcodec_parameters_to_context(decoder.get(), opened->streams[index]->codecpar) >= 0 &&
                    av.avcodec_open2(decoder.get(), codec, nullptr) == 0,
                "the file's encoding cannot be played");
    }

    bool Exists() const { return index >= 0; }

    // Decodes the next frame; false after the last.
    bool Next() {
        int status = 0;
        while ((status = av.avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
        Require(status == 0 || status == AVERROR_EOF, "the file is damaged");
        return status == 0;
    }

    double Seconds() const {
        if (frame->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
        return static_cast<double>(frame->best_effort_timestamp) * av_q2d(format->streams[index]->time_base);
    }

private:
    void Feed() {
        const auto packet = Owned(av.av_packet_alloc(), av.av_packet_free);
        const bool isDry = av.av_read_frame(format.get(), packet.get()) < 0;
        if (!isDry && packet->stream_index != index) return;
        Require(av.avcodec_send_packet(decoder.get(), isDry ? nullptr : packet.get()) == 0,
                "the file is damaged");
    }

    std::shared_ptr<AVFormatContext> format;
    std::shared_ptr<AVCodecContext> decoder;
    int index = -1;
};

VideoFile::VideoFile(const std::filesystem::path& file)
    : pictures(std::make_unique<Stream>(file, AVMEDIA_TYPE_VIDEO)), sound(ReadSound(file)) {
    Require(pictures->Exists() && pictures->Next(), "the file has no pictures");
    const AVFrame& first = *pictures->frame;
    const Vec2 size(first.width, first.height);
    const Vec2 shown = size * std::min({1.0f, LARGEST_PICTURE.x / size.x, LARGEST_PICTURE.y / size.y});
    picture = std::make_unique<Raster>(std::max(1, Round(shown.x / ROW_ALIGNMENT)) * ROW_ALIGNMENT,
                                       std::max(1, Round(shown.y)));
    TakePicture();
}

VideoFile::~VideoFile() = default;

std::shared_ptr<const Samples> VideoFile::ReadSound(const std::filesystem::path& file) {
    Stream stream(file, AVMEDIA_TYPE_AUDIO);
    if (!stream.Exists()) return nullptr;
    const Libav& av = stream.av;
    const auto resampler = Owned(av.swr_alloc(), av.swr_free);
    const auto samples = std::make_shared<Samples>(Samples{.rate = SOUND_RATE, .channels = 1});
    while (stream.Next()) {
        const auto mono = Owned(av.av_frame_alloc(), av.av_frame_free);
        mono->ch_layout = {.order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = 1, .u = {AV_CH_LAYOUT_MONO}};
        mono->sample_rate = SOUND_RATE;
        mono->format = AV_SAMPLE_FMT_FLT;
        Require(av.swr_convert_frame(resampler.get(), mono.get(), stream.frame.get()) == 0,
                "the file's sound cannot be played");
        const auto* values = reinterpret_cast<const float*>(mono->data[0]);
        samples->values.insert(samples->values.end(), values, values + mono->nb_samples);
        Require(samples->values.size() <= MOST_SAMPLES, "the film is too long");
    }
    return samples;
}

VideoFile::Advance VideoFile::AdvanceTo(double seconds) {
    if (!hasNext) return Advance::Ended;
    if (pictures->Seconds() > seconds) return Advance::SamePicture;
    while (hasNext && pictures->Seconds() <= seconds) {
        // A picture that is long overdue is skipped, so that a slow machine stays in step with the sound.
        constexpr double OVERDUE = 0.1;
        if (seconds - pictures->Seconds() > OVERDUE) {
            hasNext = pictures->Next();
        } else {
            TakePicture();
        }
    }
    return Advance::NewPicture;
}

void VideoFile::TakePicture() {
    const AVFrame& frame = *pictures->frame;
    const std::array shape{frame.width, frame.height, frame.format};
    const Libswscale& sws = pictures->libraries->sws;
    if (shape != std::exchange(convertedShape, shape)) {
        converter.reset(
            sws.sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                               picture->Width(), picture->Height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                               nullptr, nullptr),
            sws.sws_freeContext);
    }
    Require(converter != nullptr, "the file's pictures cannot be shown");
    // Opaque, so its words of native-endian ARGB are already premultiplied, as a raster's are.
    std::uint8_t* const rows[4] = {reinterpret_cast<std::uint8_t*>(picture->Row(0).data())};
    const int stride[4] = {picture->Width() * static_cast<int>(sizeof(std::uint32_t))};
    sws.sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, rows, stride);
    hasNext = pictures->Next();
}
