#pragma once

#include <nlohmann/json.hpp>

#include "progress/developer/AutomaticSolution.h"
#include "progress/stages/CityStagesManager.h"
#include "progress/stages/TempleUpgrade.h"
#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "puzzles/status/MoneyConverter.h"
#include "runtime/scene/Resources.h"
#include "services/account/LoginManager.h"
#include "support/GameTest.h"

namespace quillaby {

/// Earns and spends without going through the screens, in a game whose city and tent are empty scenes.
class Learner : public Player {
public:
    static constexpr const char* ANONYMOUS = "PROGRESS_Anonymous";

    /// Launches the game, and gives the backend's first answers time to arrive.
    void Begin() {
        prepare = [] {
            for (const char* scene : {"Main", "Tent"}) Resources::Instance().AddScene(scene, [](SceneObject&) {});
        };
        Launch("Main");
        Step(3);
    }

    /// A puzzle of the first lesson. The first few pay ten bronze coins each.
    Puzzle& Exercise(int index) {
        CurrentRun();
        return LevelFactory::GetFirstSubLevel(LevelFactory::GetFirstLevel())->GetPuzzle(index);
    }

    double Rate(int index) { return Exercise(index).Status.bestRate; }
    void Solve(int index, float rate = 100) { Solve(Exercise(index), rate); }
    void Solve(Puzzle& puzzle, float rate = 100) {
        AutomaticSolution::SetPuzzle(puzzle, rate);
        Step(2);
    }

    /// Buys a stage at a price of the test's own, in bronze.
    void Buy(std::string_view level, Stage stage, double price) {
        CurrentRun();
        const auto upgrade =
            std::make_shared<TempleUpgrade>(stage, CoinType::Bronze, level, std::vector<Puzzle*>(), Sprite());
        upgrade->Price.Amount = price;
        CityStagesManager::Instance().AddPendingUpgrade(upgrade);
        Step(2);
    }

    /// Solves every puzzle of a level, and gives the bronze coins that they paid.
    double Earn(std::string_view level) {
        const double before = Bronze();
        for (Puzzle* puzzle : LevelFactory::GetLevel(level)->GetPuzzles()) Solve(*puzzle);
        return Bronze() - before;
    }

    /// Buys a stage at the price that the city asks, paid in bronze.
    void BuyAtTheCitysPrice(std::string_view level, Stage stage) {
        CurrentRun();
        const CoinType coin = Level::MapStageToCoin(stage);
        const auto puzzles = LevelFactory::GetLevel(level)->GetPuzzles(
            [coin](const Puzzle& puzzle) { return puzzle.CoinType() == coin; });
        const Money price = TempleUpgrade::CalculatePrice(level, coin, puzzles);
        Buy(level, stage, MoneyConverter::ConvertToBronze(price.CoinType, price.Amount));
    }

    double Bronze() {
        CurrentRun();
        return WholeCoins(WalletManager::Instance().Get(CoinType::Bronze));
    }

    LoginManager& Account() {
        CurrentRun();
        return LoginManager::Instance();
    }

    /// A preference as the next launch would find it; null when there is none.
    nlohmann::ordered_json Stored(const std::string& key) const {
        const auto value = host.preferences.stored.find(key);
        return value == host.preferences.stored.end() ? nlohmann::ordered_json()
                                                      : nlohmann::ordered_json::parse(value->second);
    }

    /// Lets the backend give one answer to everything.
    void AnswerAllWith(int status, std::string body = {}) {
        host.network.server = [answer = HttpResponse::Answer(status, std::move(body))](const HttpRequest&) {
            return Pending<HttpResponse>::Done(answer);
        };
    }

    /// The requests so far whose address contains a text.
    std::vector<HttpRequest> Sent(std::string_view addressPart) const {
        auto requests = host.network.requests;
        std::erase_if(requests,
                      [&](const HttpRequest& request) { return request.url.find(addressPart) == std::string::npos; });
        return requests;
    }
};

class LearnerTest : public testing::Test {
protected:
    Tested<Learner> game;
};

}  // namespace quillaby
