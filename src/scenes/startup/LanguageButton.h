#pragma once

#include "core/settings/LanguageId.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A language button that has yet to be given its picture and its language.
void BuildLanguageButton(SceneObject& root);

/// A whole one, 1.8 by 1.7, named by its language's code.
SceneObject& AddLanguageButton(SceneObject& parent, const Lang& language, Vec2 position);

}  // namespace quillaby
