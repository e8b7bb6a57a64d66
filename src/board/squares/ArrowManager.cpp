/*
 * Keeps a list of the arrows drawn, keyed by the names of their two end objects. Drawing the same
 * pair again removes the old arrow, and a new one follows just when the colour differs. Arrows can
 * also end by themselves after DestroyAfter, so an entry may outlast its arrow until the next
 * ShowArrow or ClearArrows.
 */
#include "board/squares/ArrowManager.h"

#include <algorithm>
#include <utility>

#include "board/squares/Arrow.h"
#include "runtime/scene/World.h"

namespace quillaby {

Arrow* ArrowManager::ShowArrow(const SceneObject& from, const SceneObject& to, Color color) {
    // Ended arrows go first, since the code below reaches through the reference it finds.
    std::erase_if(arrowsMap_, [](const Entry& entry) { return !entry.arrow || !entry.arrow->IsLive(); });
    const auto shown = std::find_if(arrowsMap_.begin(), arrowsMap_.end(),
                                    [&](const Entry& entry) { return entry.from == from.name && entry.to == to.name; });
    if (shown != arrowsMap_.end()) {
        // Transparency is left out of the comparison.
        const bool isSame = shown->arrow->Color.WithAlpha(1) == color.WithAlpha(1);
        shown->arrow->Object().Destroy();
        arrowsMap_.erase(shown);
        if (isSame) return nullptr;
    }

    auto& arrow = World::Instance().Instantiate(Arrow::TEMPLATE, from.Parent()).Get<Arrow>();
    arrow.Draw(from, to, color);
    arrowsMap_.push_back({from.name, to.name, arrow});
    return &arrow;
}

void ArrowManager::ClearArrows() {
    for (const Entry& entry : std::exchange(arrowsMap_, {})) {
        if (entry.arrow) entry.arrow->Object().Destroy();
    }
}

std::vector<std::string> ArrowManager::GetArrowStrings() const {
    std::vector<std::string> texts;
    for (const Entry& entry : arrowsMap_) {
        if (!entry.arrow || !entry.arrow->IsLive()) continue;
        // For instance "e2e4", or "e2e4:red"; green and other colours get no suffix.
        texts.push_back(entry.from + entry.to);
        if (entry.arrow->Color == ArrowDef::RED) texts.back() += ":red";
        if (entry.arrow->Color == ArrowDef::YELLOW) texts.back() += ":yellow";
    }
    return texts;
}

std::vector<ArrowDef> ArrowManager::CloneArrows() const {
    std::vector<ArrowDef> copies;
    for (const Entry& entry : arrowsMap_) {
        if (entry.arrow && !entry.arrow->IsFleeting()) copies.push_back({entry.from, entry.to, entry.arrow->Color});
    }
    return copies;
}

}  // namespace quillaby
