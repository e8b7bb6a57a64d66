/*
 * Creates the kit's texts: translated ones with a key, plain labels and boxes of several lines.
 * They all rest on a Label, which starts empty and is filled later. OneSize ties several labels
 * together and measures them again when a text changes.
 */
#include "scenes/kit/Texts.h"

#include <algorithm>
#include <utility>

#include "runtime/render/SpriteRenderer.h"

namespace quillaby {
namespace {

/// Sets its labels at one size again whenever one of their texts has changed.
class OneSize : public Component {
public:
    explicit OneSize(std::vector<Ref<Label>> labels) : labels_(std::move(labels)) {
        // Keeps the intended sizes, since the styles are overwritten later. They are divided by,
        // so none may be zero.
        for (const Ref<Label>& label : labels_) sizes_.push_back(label->style.size);
    }

    void OnStart() override { OnLateUpdate(); }

    void OnLateUpdate() override {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : labels_) texts.push_back(label->text);
        // Stores the new texts and compares the old ones in one step. Only a changed text leads to
        // new measuring; a changed box alone does not.
        if (std::exchange(texts_, texts) == texts) return;
        float share = 1;
        for (std::size_t index = 0; index < labels_.size(); ++index) {
            // The full size is restored before measuring, so that labels can grow again after a
            // long text gives way to a short one. If two labels of 0.4 fit at 0.4 and 0.3, the
            // share is 0.75 and both become 0.3.
            labels_[index]->style.size = sizes_[index];
            share = std::min(share, labels_[index]->FittedSize() / sizes_[index]);
        }
        for (std::size_t index = 0; index < labels_.size(); ++index) labels_[index]->style.size = sizes_[index] * share;
    }

private:
    std::vector<Ref<Label>> labels_;
    std::vector<float> sizes_;
    std::vector<std::string> texts_;
};

}  // namespace

LocalizedRichText& AddText(SceneObject& parent, std::string key, Vec2 position, TextStyle style, Color color) {
    SceneObject& object = parent.Child("Text", [&](SceneObject& root) {
        root.At(position).Add<Label>("", style, color);
        auto& text = root.Add<LocalizedRichText>();
        text.AutoSetColor = false;
        // An empty key leaves Keys untouched, for texts that are filled later, such as those of
        // tooltips.
        if (!key.empty()) text.Keys = {std::move(key)};
    });
    return object.Get<LocalizedRichText>();
}

void ShareOneSize(SceneObject& owner, std::vector<Ref<Label>> labels) {
    owner.Add<OneSize>(std::move(labels));
}

Label& AddLabel(SceneObject& parent, std::string name, Vec2 position, TextStyle style, Color color) {
    return parent.Child(std::move(name)).At(position).Add<Label>("", style, color);
}

MultilineTextScript& AddTextBox(SceneObject& parent, Vec2 position, Vec2 size, float letterSize) {
    SceneObject& object = parent.Child("TextBox").At(position);
    auto& box = object.Add<MultilineTextScript>();
    box.back = object.Child("Back").Hidden();
    box.back->Add<BoxRenderer>(size, Color::Clear());
    // The letter size is captured by value, because the template outlives this call.
    box.lineTemplate = [letterSize](SceneObject& line) {
        line.Add<Label>("", TextStyle{.size = letterSize}, Palette::TEXT);
        line.Add<LocalizedRichText>();
    };
    return box;
}

}  // namespace quillaby
