#include "scenes/kit/Texts.h"

#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

LocalizedRichText& AddText(SceneObject& parent, std::string key, Vec2 position, TextStyle style, Color color) {
    SceneObject& object = parent.Child("Text", [&](SceneObject& root) {
        root.At(position).Add<Label>("", style, color);
        auto& text = root.Add<LocalizedRichText>();
        text.AutoSetColor = false;
        if (!key.empty()) text.Keys = {std::move(key)};
    });
    return object.Get<LocalizedRichText>();
}

Label& AddLabel(SceneObject& parent, std::string name, Vec2 position, TextStyle style, Color color) {
    return parent.Child(std::move(name)).At(position).Add<Label>("", style, color);
}

MultilineTextScript& AddTextBox(SceneObject& parent, Vec2 position, Vec2 size, float letterSize) {
    SceneObject& object = parent.Child("TextBox").At(position);
    auto& box = object.Add<MultilineTextScript>();
    box.back = object.Child("Back").Hidden();
    box.back->Add<BoxRenderer>(size, Color::Clear());
    box.lineTemplate = [letterSize](SceneObject& line) {
        line.Add<Label>("", TextStyle{.size = letterSize}, Palette::TEXT);
        line.Add<LocalizedRichText>();
    };
    return box;
}

}  // namespace quillaby
