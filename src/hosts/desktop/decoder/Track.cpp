/*
 * Opens a WebM file, picks one of its streams and decodes that stream frame by frame. `Next` asks
 * the decoder for a frame, and whenever the decoder lacks input, `Feed` reads on to the stream's
 * next packet. The container's position and the decoder's buffers belong together, so `Rewind`
 * resets both.
 */
#include "hosts/desktop/decoder/Track.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace quillaby {

Track::Track(const std::string& file, AVMediaType kind, int number) {
    AVFormatContext* container = nullptr;
    if (avformat_open_input(&container, file.c_str(), av_find_input_format("webm"), nullptr) < 0) {
        throw std::runtime_error("the file is missing or damaged");
    }
    container_.reset(container);

    for (AVStream* stream : std::span(container->streams, container->nb_streams)) {
        // The count goes down only at streams of the right kind. For number 1 the first match
        // lowers it to 0 and the second is chosen; after that it is negative and matches nothing
        // more.
        if (stream->codecpar->codec_type == kind && number-- == 0) stream_ = stream;
    }
    if (!stream_) throw std::runtime_error("the video has no such track");

    const AVCodec* decoder = avcodec_find_decoder(stream_->codecpar->codec_id);
    codec_.reset(avcodec_alloc_context3(decoder));
    codec_->pkt_timebase = stream_->time_base;
    if (avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0 ||
        avcodec_open2(codec_.get(), decoder, nullptr) < 0) {
        throw std::runtime_error("there is no decoder for the video's track");
    }
}

int Track::CountOf(AVMediaType kind) const {
    return static_cast<int>(std::count_if(container_->streams, container_->streams + container_->nb_streams,
                                          [kind](const AVStream* each) { return each->codecpar->codec_type == kind; }));
}

double Track::SecondsOf(const AVFrame& frame) const {
    // A timestamp of 1500 in units of 1/1000 is 1.5 seconds.
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base);
}

DecodedFrame Track::Next() {
    DecodedFrame frame(av_frame_alloc());
    while (true) {
        const int outcome = avcodec_receive_frame(codec_.get(), frame.get());
        if (outcome == 0) return frame;
        // EAGAIN means that the decoder wants another packet; any other failure, the end included,
        // finishes the track.
        if (outcome != AVERROR(EAGAIN) || !Feed()) return nullptr;
    }
}

void Track::Rewind() {
    av_seek_frame(container_.get(), stream_->index, 0, AVSEEK_FLAG_BACKWARD);
    // Without this, frames from before the jump could still come out, and a decoder that had
    // reached its end would take no more packets.
    avcodec_flush_buffers(codec_.get());
}

/// Gives the decoder the track's next packet, or tells it that there are no more.
bool Track::Feed() {
    const LibavHandle<AVPacket, av_packet_free> packet(av_packet_alloc());
    for (; av_read_frame(container_.get(), packet.get()) == 0; av_packet_unref(packet.get())) {
        if (packet->stream_index == stream_->index) return avcodec_send_packet(codec_.get(), packet.get()) == 0;
    }
    // A null packet makes the decoder hand out the frames it still holds. Sending it a second time
    // fails, which ends the loop in `Next`.
    return avcodec_send_packet(codec_.get(), nullptr) == 0;
}

}  // namespace quillaby
