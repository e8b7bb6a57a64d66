/*
 * Joins the page's scripts to the game's run. The page calls Start once the services are built,
 * then Advance and Paint in its own loop. The two test helpers read what the painter last showed
 * and where objects stand.
 */
#include "hosts/web/glue/WebHost.h"

#include <cstring>

#include "hosts/common/Reachable.h"
#include "scenes/Launch.h"

namespace quillaby {

WebHost::WebHost(Script page)
    : assets_(page),
      crypto_(page),
      device_(page),
      media_(page),
      network_(page),
      preferences_(page),
      typography_(page),
      window_(page),
      painter_(page) {}

// The first step is taken inside the same try, so a failure in it is also returned as text and
// doesn't reach the page as an exception.
std::string WebHost::Start(const std::string& scene) try {
    Launch(scene.empty() ? FIRST_SCENE : scene);
    run_.Step();
    return {};
} catch (const std::exception& error) {
    return error.what();
}

void WebHost::Advance(double seconds) {
    Guarded([&] { run_.Advance(seconds); });
}

Script WebHost::Describe() const {
    const Script texts = Script::array();
    const Script pictures = Script::array();
    // These are the draws of the last frame that was painted completely. While a newer frame waits
    // for a picture, the description stays with the older one.
    for (const Draw& draw : painter_.Shown()) {
        if (const auto* line = std::get_if<TextDraw>(&draw)) texts.call<void>("push", line->text);
        if (const auto* picture = std::get_if<SpriteDraw>(&draw)) pictures.call<void>("push", picture->sprite->path);
    }
    Script description = Script::object();
    description.set("scene", World::Instance().SceneName());
    description.set("texts", texts);
    description.set("pictures", pictures);
    return description;
}

Script WebHost::Locate(const std::string& path) const {
    SceneObject* object = Reachable::Find(path);
    const std::optional<Vec2> point = object ? Reachable::PointOf(*object) : std::nullopt;
    // Covers both an object that isn't found and one that has no point to touch.
    if (!point) return Script::null();
    const Vec2 pixel = Camera::Instance().WorldToPixels()(*point);
    return Script::array(std::vector{pixel.x, pixel.y});
}

// The initializer of `run_` calls this, so `crypto_` must stay declared before `run_`. The
// temporary string lives until memcpy has finished.
std::uint32_t WebHost::RandomSeed() {
    std::uint32_t seed = 0;
    std::memcpy(&seed, crypto_.RandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

}  // namespace quillaby
