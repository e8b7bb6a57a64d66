#pragma once

#include <string_view>
#include <vector>

#include "board/captures/CalculatorItem.h"
#include "core/Subscriber.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The strip below the board that adds up what has been won and lost since the position was set.
class PieceCalculatorScript : public Component, public Subscriber {
public:
    Ref<SceneObject> frame;
    /// The parent of the terms. It narrows when there are more of them than the frame has room for.
    Ref<SceneObject> terms;
    Template itemTemplate;
    Ref<SceneObject> equals;
    Ref<CalculatorItem> total;

    void Reset();
    void OnPositionSet() { Reset(); }
    void Add(float weight);

    void OnStart() override;
    void Accept(Sender sender, std::string_view key, Arguments args) override;

private:
    static constexpr float START_X = -2.94F;
    static constexpr float STEP = 1.96F;
    static constexpr float TERMS_IN_FRAME = 4;

    void CreateObject(float weight);
    void FitTerms();
    void CalculateTotal();
    void SetShown(bool shown);

    std::vector<Ref<CalculatorItem>> items_;
};

}  // namespace quillaby
