#pragma once

#include <string>

#include "app/Game.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {

/// A button that chooses a set of pieces, and is marked while that is the chosen one.
class PiecesScript : public Component {
public:
    /// The set's name, such as "Classic1".
    std::string Pieces;

    /// The marker, if there is one.
    Ref<SceneObject> active;

    void OnCreate() override {
        ThemeManager::getInstance().pieces.Changed.Subscribe(*this, &PiecesScript::UpdateMarker);
        Game::Instance().Refreshing.Subscribe(*this, &PiecesScript::UpdateMarker);
    }

    void OnStart() override { UpdateMarker(); }
    void OnRelease() override { ThemeManager::getInstance().ApplyPieces(Pieces); }

private:
    void UpdateMarker() const {
        if (active) active->SetActive(Game::Instance().GetGameData().ThemeSettings.Pieces == Pieces);
    }
};

}  // namespace quillaby
