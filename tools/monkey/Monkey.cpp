/*
 * Drives the game with random input and stops at the first inconsistency. Each step of Play
 * chooses one action by weight, lets some frames pass and then checks logged errors, the board,
 * the earnings and whether anything can still be tapped. Meanwhile the fake server answers
 * requests badly, late or not at all, through callbacks set in the constructor. Actions, pauses
 * and answers all draw from one generator, so the order of the draws is part of what a seed
 * reproduces: an added or moved draw changes every later one.
 */
#include "Monkey.h"

#include <array>

#include <fmt/format.h>

#include "app/Localized.h"
#include "board/BoardManager.h"
#include "hosts/common/Reachable.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/BoardSetupPuzzle.h"
#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/World.h"
#include "scales/ScaleTester.h"
#include "support/Ledger.h"
#include "support/Weighing.h"

namespace quillaby {
namespace {

/// Window sizes of tablets and phones, both ways up, and of a desktop.
constexpr std::array<Vec2, 7> SCREENS{
    {{1024, 768}, {768, 1024}, {1280, 720}, {2400, 1080}, {1080, 2400}, {800, 600}, {1920, 1080}}};

constexpr std::array KEYS{Key::LeftShift, Key::LeftControl, Key::LeftAlt, Key::Return, Key::KeypadEnter, Key::Tab,
                          Key::Backspace, Key::Delete,      Key::Left,    Key::Right,  Key::Home,        Key::End};

// Includes accented and right-to-left letters, a lone blank and a line break, to try out the text
// fields.
constexpr std::array TEXTS{"a", "Zoë", "7", "שלום", "مرحبا", " ", "@", "\n"};

/// A screen with nothing to tap for so long does not answer.
constexpr float PATIENCE = 60;

}  // namespace

Monkey::Monkey(std::uint32_t seed) : random_(seed) {
    game_.seed = seed;
    game_.usesFinger = true;
    game_.meetsNarrators = true;
    game_.host.window.size = SCREENS.front();
    // Both callbacks hold this object's address, so it must not be copied or moved while the game
    // can call them.
    game_.host.network.server = [this](const HttpRequest&) { return Answer(); };
    game_.eachFrame = [this] { DeliverLateAnswers(); };
}

std::optional<Fault> Monkey::Play(float minutes) {
    try {
        game_.Launch("StartupScreen");
        // Sixty frames a second: 10 minutes are 36000 frames. With strides of 1 to 41 frames, 21
        // on average, that makes about 1700 steps.
        const auto frames = static_cast<long>(minutes * 60 * 60);
        for (long frame = 0; frame < frames; frame += 1 + Between(0, 40)) {
            // Counted before the action, so that a fault carries the number of the step that
            // caused it.
            ++step_;
            ++scenes_[game_.SceneName()];
            Act();
            game_.Step(1 + Between(0, 40));
            Check();
        }
        Check();
    } catch (const std::exception& fault) {
        return Fault{step_, fault.what()};
    }
    return std::nullopt;
}

void Monkey::Act() {
    // The bounds are cumulative: 35 in 100 rolls tap something, 10 each tap or drag anywhere, 5
    // each double tap or press keys, 2 each resize or change the language, and the remaining 31
    // play sensibly.
    const int roll = Between(0, 99);
    if (roll < 35) return TapSomething();
    if (roll < 45) return TapAnywhere();
    if (roll < 55) return DragAnywhere();
    if (roll < 60) return DoubleTap();
    if (roll < 65) return PressKeys();
    if (roll < 67) return Resize();
    if (roll < 69) return ChangeLanguage();
    PlaySensibly();
}

void Monkey::TapSomething() {
    std::vector<Vec2> points;
    for (Collider* collider : World::Instance().FindAll<Collider>()) {
        if (const auto point = Reachable::PointOf(collider->Object())) points.push_back(*point);
    }
    // Also keeps the draw below from an empty range, as its upper bound would be -1.
    if (points.empty()) return TapAnywhere();
    game_.TapAt(points.at(static_cast<std::size_t>(Between(0, static_cast<int>(points.size()) - 1))));
}

void Monkey::TapAnywhere() {
    game_.TapAt(AnyPoint());
}

void Monkey::DragAnywhere() {
    game_.Drag(AnyPoint(), AnyPoint());
}

void Monkey::DoubleTap() {
    const Vec2 point = AnyPoint();
    game_.TapAt(point);
    // At most 12 frames, a fifth of a second, lie between the two taps.
    game_.Step(Between(1, 12));
    game_.TapAt(point);
}

void Monkey::PressKeys() {
    if (Chance(0.5)) return game_.Type(TEXTS.at(static_cast<std::size_t>(Between(0, TEXTS.size() - 1))));
    const Key key = KEYS.at(static_cast<std::size_t>(Between(0, KEYS.size() - 1)));
    game_.Hold(key);
    game_.Step(Between(0, 30));
    // Released within the same action, so that a modifier does not stay down for later steps.
    game_.LetGo(key);
}

void Monkey::Resize() {
    game_.host.window.size = SCREENS.at(static_cast<std::size_t>(Between(0, SCREENS.size() - 1)));
}

// As a login does, when the account's settings name another language.
void Monkey::ChangeLanguage() {
    const Lang& language = SUPPORTED_LANGUAGES.at(static_cast<std::size_t>(Between(0, SUPPORTED_LANGUAGES.size() - 1)));
    Localized::Instance().SetLanguage(language.Language);
}

// A child who knows the answer: it gets the monkey past the board and the balance into the city's upgrades. What
// covers the board or the box, or was done to it before, may well keep it from finishing.
void Monkey::PlaySensibly() {
    try {
        const ScaleTester* lesson = World::Instance().Find<ScaleTester>();
        // The scene must be at rest and have a puzzle before a solution is tried. The balance
        // likewise needs a running puzzle with its pieces loaded; otherwise the turn becomes an
        // ordinary tap.
        if (game_.IsAtRest() && game_.Board().puzzlePlayer) {
            game_.SolvePuzzle();
        } else if (lesson && lesson->RunningPuzzle() && lesson->IsLoaded()) {
            SolveBalancePuzzle(game_);
        } else {
            TapSomething();
        }
    } catch (const PlayerStuck&) {
        ++gaveUp_;
    }
}

void Monkey::Check() {
    for (const std::string& error : game_.TakeErrors()) {
        // Each malformed answer from the server pays for one logged error. An excuse that is not
        // used up stays valid for later steps.
        if (excusedErrors_ == 0) throw PlayerStuck("The game logged: " + error);
        --excusedErrors_;
    }
    CheckBoard();
    CheckEarnings();
    CheckAnswering();
}

void Monkey::CheckBoard() {
    // Compared only at rest, since the drawn pieces may lag behind the rules while a move is being
    // shown.
    if (!game_.IsAtRest() || !game_.Board().puzzlePlayer) return;
    if (dynamic_cast<const BoardSetupPuzzle*>(&game_.CurrentPuzzle())) return;  // its pieces are the child's own
    const std::string drawn = game_.DrawnBoard();
    const std::string rules = game_.RulesBoard();
    if (drawn != rules) throw PlayerStuck(fmt::format("The board shows {} where the rules have {}", drawn, rules));
}

void Monkey::CheckEarnings() {
    for (const CoinType coin : {CoinType::Bronze, CoinType::Silver, CoinType::Gold}) {
        const double amount = WalletManager::Instance().Get(coin);
        if (amount < 0) throw PlayerStuck(fmt::format("The wallet holds {} {} coins", amount, CoinName(coin)));
    }
    // Compared with the previous check and not with the start, so a loss is noticed at the step
    // where it happens. Spending is allowed, because the monkey may buy upgrades.
    const Ledger now = Ledger::Take();
    const std::string lost = now.LostSince(earned_, Ledger::Spending::Allowed);
    if (!lost.empty()) throw PlayerStuck("The game lost " + lost);
    earned_ = now;
}

void Monkey::CheckAnswering() {
    bool answers = false;
    for (Collider* collider : World::Instance().FindAll<Collider>()) {
        // The assignment is intended: one tappable object is enough, and the search ends there.
        if ((answers = Reachable::PointOf(collider->Object()).has_value())) break;
    }
    // Rises by one with each check that finds nothing to tap and falls to 0 as soon as something
    // is found. The limit is 60 * 60 = 3600, so the 3601st such check in a row throws.
    framesUnanswering_ = answers ? 0 : framesUnanswering_ + 1;
    if (framesUnanswering_ > PATIENCE * 60) throw PlayerStuck("Nothing on the screen can be tapped any more");
}

Pending<HttpResponse> Monkey::Answer() {
    switch (Between(0, 4)) {
        case 0: return Pending<HttpResponse>::Done(HttpResponse::NoAnswer("Connection refused"));
        case 1: return Pending<HttpResponse>::Done(HttpResponse::Answer(500, "{}"));
        case 2:
            // The body is valid JSON with values of the wrong kind, about which the game may
            // complain once.
            ++excusedErrors_;
            return Pending<HttpResponse>::Done(HttpResponse::Answer(200, R"({"progress": 7, "updatesReceived": "x"})"));
        case 3: {
            Pending<HttpResponse> late;
            // The list and the caller each get a copy, which relies on copies of a Pending sharing
            // one result. The delay of 60 to 1200 frames is 1 to 20 seconds.
            lateAnswers_.emplace_back(Between(60, 1200), late);
            return late;
        }
        default: return {};  // never
    }
}

void Monkey::DeliverLateAnswers() {
    for (auto& [frames, pending] : lateAnswers_) {
        if (--frames == 0) pending.Complete(HttpResponse::NoAnswer("Timed out"));
    }
    // Removed after the loop, since erasing within it would invalidate the iteration.
    std::erase_if(lateAnswers_, [](const auto& late) { return late.first <= 0; });
}

Vec2 Monkey::AnyPoint() {
    // Read anew for each point, because the view can change with the scene and the window's size.
    const Rect view = Camera::Instance().View();
    std::uniform_real_distribution<float> across(view.min.x, view.max.x);
    std::uniform_real_distribution<float> up(view.min.y, view.max.y);
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same points
    // again.
    return {across(random_), up(random_)};
}

}  // namespace quillaby
