/*
 * Keeps a running sum of captures, fed by two published events: a changed balance adds a term, a
 * new position empties the strip. Each added term refits the row and recomputes the total.
 */
#include "board/captures/PieceCalculatorScript.h"

#include <algorithm>
#include <utility>

#include "core/EventManager.h"

namespace quillaby {

void PieceCalculatorScript::Reset() {
    SetShown(false);
    for (const auto& item : std::exchange(items_, {})) item->Object().Destroy();
}

void PieceCalculatorScript::Add(float weight) {
    CreateObject(weight);
    // The new term must already be in the list, because FitTerms divides by its size.
    FitTerms();
    CalculateTotal();
    SetShown(true);
}

void PieceCalculatorScript::OnStart() {
    Reset();
    EventManager::Instance().Register(EventManager::PIECE_BALANCE_CHANGED, *this);
    EventManager::Instance().Register(EventManager::BOARD_POSITION_SET, *this);
}

void PieceCalculatorScript::Accept(Sender, std::string_view key, Arguments args) {
    // The publisher must send a float as its first argument; another type would make std::get
    // throw.
    if (key == EventManager::PIECE_BALANCE_CHANGED) Add(std::get<float>(args.at(0)));
    if (key == EventManager::BOARD_POSITION_SET) OnPositionSet();
}

void PieceCalculatorScript::CreateObject(float weight) {
    // The size before insertion gives the slot: the first four terms stand at -2.94, -0.98, 0.98
    // and 2.94.
    SceneObject& term = terms->Child("Term", itemTemplate).At({START_X + STEP * static_cast<float>(items_.size()), 0});
    items_.emplace_back(term.Get<CalculatorItem>())->Set(weight);
}

// The plates are squeezed towards the frame's left end, while the numbers on them keep their shape.
void PieceCalculatorScript::FitTerms() {
    // Up to four terms keep their full width; eight get a share of 0.5.
    const float share = std::min(1.0F, TERMS_IN_FRAME / static_cast<float>(items_.size()));
    // The shift holds the left edge still. At a share of 0.5 the edge at -3.92 shrinks to -1.96,
    // and the offset of -1.96 brings it back.
    terms->Scaled({share, 1}).At({(START_X - STEP / 2) * (1 - share), 0});
    for (const auto& item : items_) {
        // Undoes the parent's squeeze: 2 times 0.5 is 1.
        item->label->Object().Scaled({1 / share, 1});
        item->label->style.box.x = 0.8F * STEP * share;
    }
}

void PieceCalculatorScript::CalculateTotal() {
    float sum = 0;
    for (const auto& item : items_) sum += item->Weight();
    // A balance of zero counts as a gain and shows as +0 in green.
    total->Set(sum);
}

void PieceCalculatorScript::SetShown(bool shown) {
    frame->SetActive(shown);
    equals->SetActive(shown);
    total->Object().SetActive(shown);
}

}  // namespace quillaby
