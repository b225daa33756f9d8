#include "packer/sound/OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace packer {
namespace {

// Variable bit rate, about 78 kbit/s for one channel at 32 kHz: clear for effects, voices and music alike.
constexpr float kQuality = 0.4f;
// Samples handed to the encoder at a time.
constexpr size_t kChunk = 4096;

/// The encoder's state, released in the reverse order of its making.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comments{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;

    Encoder(int rate, uint32_t serial) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, rate, kQuality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder takes no sound at " + std::to_string(rate) + " Hz");
        }
        vorbis_comment_init(&comments);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, static_cast<int>(serial));
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comments);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void append(const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    /// The three headers, on pages of their own: the sound must start on a new page.
    void writeHeaders() {
        ogg_packet identification, comment, codebooks;
        vorbis_analysis_headerout(&dsp, &comments, &identification, &comment, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comment);
        ogg_stream_packetin(&stream, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) append(page);
    }

    /// Encodes what has been handed in, and writes each page as it fills.
    void drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append(page);
            }
        }
    }

    void write(std::span<const float> samples) {
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(samples.size()));
        std::ranges::copy(samples, buffer[0]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(samples.size()));
        drain();
    }

    /// The end of the sound, and the last page with it.
    void finish() {
        vorbis_analysis_wrote(&dsp, 0);
        drain();
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) append(page);
    }
};

}  // namespace

std::string encodeOggVorbis(std::span<const float> samples, int rate, uint32_t serial) {
    Encoder encoder(rate, serial);
    encoder.writeHeaders();
    for (size_t i = 0; i < samples.size(); i += kChunk)
        encoder.write(samples.subspan(i, std::min(kChunk, samples.size() - i)));
    encoder.finish();
    return std::move(encoder.bytes);
}

}  // namespace packer
