#pragma once

#include "app/Game.h"
#include "menus/account/ParentControlScript.h"
#include "services/account/LoginManager.h"
#include "support/GameTest.h"

namespace quillaby {

/// Works the menus of the tent and the workshop, on the narrowest screen.
class GrownUp : public Player {
public:
    GrownUp() { host.window.size = {800, 600}; }

    /// Launches the game in a scene that opens a menu.
    void Visit(std::string_view scene) {
        Launch(scene);
        Wait(1s);
    }

    /// Taps, and waits for the page to which that leads.
    void Turn(std::string_view button) {
        Tap(button);
        Wait(0.7s);
    }

    void Fill(std::string_view field, std::string_view text) {
        Tap(field);
        Hit(Key::SelectAll);
        Type(text);
    }

    int Page() { return The<MenuScript>().CurrentPage(); }

    void KeyIn(std::string_view digits) {
        for (const char digit : digits) Tap(fmt::format("Keypad/{}", digit));
    }

    void PassTheGate() {
        KeyIn(GateAnswer());
        Wait(0.7s);
    }

    /// From the account menu's first page up to the gate.
    void AskToRegister(std::string_view name, std::string_view email, std::string_view password) {
        Turn("LoginOrLogout");
        Turn("SignUp/REGISTER");
        for (const std::string_view entry : {name, email, password}) {
            Type(entry);
            Hit(Key::Tab);
        }
        Hit(Key::Return);
        Wait(0.7s);
    }

    bool IsLoggedIn() {
        CurrentRun();
        return LoginManager::Instance().IsLoggedIn();
    }

    GameData& Record() {
        CurrentRun();
        return Game::Instance().GetGameData();
    }
};

}  // namespace quillaby
