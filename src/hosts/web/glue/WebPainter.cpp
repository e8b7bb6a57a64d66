#include "hosts/web/glue/WebPainter.h"

#include "hosts/web/glue/WebMedia.h"

namespace quillaby {
namespace {

/// A record of nothing but floats, as a view that the script reads at once.
template <class Record>
auto Floats(const Record& record) {
    return emscripten::typed_memory_view(sizeof(Record) / sizeof(float), reinterpret_cast<const float*>(&record));
}

}  // namespace

bool WebPainter::Paint(Frame frame, Vec2 size) {
    if (frame == shown_ && painter_.call<bool>("isSettled")) return true;
    const bool mayKeep = painter_.call<bool>("begin", size.x, size.y);
    // Most draws are just as they were in the last frame shown, and the page keeps what it made of each of those.
    std::size_t kept = 0;
    const auto keep = [&] {
        if (kept > 0) painter_.call<void>("keep", kept);
        kept = 0;
    };
    for (std::size_t index = 0; index < frame.size(); ++index) {
        if (mayKeep && index < shown_.size() && frame[index] == shown_[index]) {
            ++kept;
            continue;
        }
        keep();
        std::visit([this](const auto& each) { Add(each); }, frame[index]);
    }
    keep();
    if (!painter_.call<bool>("end")) return false;
    shown_ = std::move(frame);
    return true;
}

void WebPainter::Add(const SpriteDraw& draw) {
    painter_.call<void>("addSprite", draw.sprite->path, Floats(draw.transform), Floats(draw.tint));
}

void WebPainter::Add(const TextDraw& draw) {
    painter_.call<void>("addText", draw.text, draw.weight == FontWeight::Bold, static_cast<int>(draw.direction),
                        Floats(draw.transform), Floats(draw.color), Floats(draw.outlineColor), draw.outlineWidth);
}

void WebPainter::Add(const BoxDraw& draw) {
    painter_.call<void>("addBox", Floats(draw.pixels), Floats(draw.color));
}

void WebPainter::Add(const VideoDraw& draw) {
    painter_.call<void>("addVideo", static_cast<const WebVideo*>(draw.video)->Element(), draw.pictureNumber,
                        Floats(draw.pixels));
}

}  // namespace quillaby
