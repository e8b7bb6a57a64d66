#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/GameData.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

struct ThemeChangedEvent {
    std::string Name;  ///< As it was asked for, even when a fallback was used.
    Ref<quillaby::SceneObject> SceneObject;
};

/// Implemented by a component on a layer's root that has something to let go of before the layer is replaced.
class ClearableLayer {
public:
    virtual ~ClearableLayer() = default;

    virtual void Clear() = 0;
};

/// Keeps one layer of the board scene, an instance of the template that a theme's name stands for.
class AbstractThemeManager {
public:
    /// The layer has been replaced, and the settings already hold the new name.
    Event<ThemeChangedEvent> Changed;

    /// A failure is logged and leaves the scene without this layer.
    void ApplyTheme(const std::string& themeName);

    /// The template's resource path. A name that is not known is warned of and gets the fallback's.
    std::string_view GetTemplate(std::string_view themeName) const;

    /// Layers are made in the board scene only: in the workshop they would cover the room.
    static bool IsBoardShown();

protected:
    struct Theme {
        std::string_view name;
        std::string_view path;
    };

    struct Category {
        std::string_view managerName;
        std::string ThemeSettings::*setting;
        std::string_view warning;
        std::vector<Theme> themes;  ///< The first is the fallback.
    };

    explicit AbstractThemeManager(Category category) : category_(std::move(category)) {}

private:
    void ClearBeforeChange();

    Category category_;
    Ref<SceneObject> current_;
};

}  // namespace quillaby
