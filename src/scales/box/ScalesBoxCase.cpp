/*
 * Keeps a count and one piece on show for each of five kinds. Taking a piece lowers the count and
 * restocks the compartment; returning one raises it and either fills an empty compartment or
 * destroys the surplus object. Whether a piece shows depends on its count and on the box being
 * open.
 */
#include "scales/box/ScalesBoxCase.h"

#include <stdexcept>

#include "board/pieces/Piece.h"
#include "scales/box/PieceBox.h"
#include "scales/box/ScalePieceManager.h"

namespace quillaby {

void ScaleBoxItem::ResetFrom(const ScalePieceItem& item) {
    Count = item.Count;
    tag = item.tag;
}

void ScaleBoxItem::SetVisibility() const {
    if (SceneObject) SceneObject->SetActive(Count > 0);
}

void ScaleBoxItem::Hide() const {
    if (SceneObject) SceneObject->SetActive(false);
}

void ScalesBoxCase::Init() {
    InitPieces();
    HideAll();
}

void ScalesBoxCase::Init(const ScalePuzzle::Box& counts) {
    for (const auto& [letter, item] : map_) item->ResetFrom(GetItem(letter, counts));
    Init();
}

void ScalesBoxCase::ShowAvailable() {
    for (const auto& [letter, item] : map_) item->SetVisibility();
}

void ScalesBoxCase::HideAll() {
    if (IsBoxOpen) return ShowAvailable();
    for (const auto& [letter, item] : map_) item->Hide();
}

void ScalesBoxCase::CopyPiece(ScalePiece& piece) {
    ScaleBoxItem& item = ItemOf(piece.Object());
    piece.Object().SetParent(nullptr);
    // Forgotten before the restock, which destroys whatever the compartment still refers to: here
    // that would be the piece just taken.
    item.SceneObject = nullptr;
    // A count of 2 falls to 1 and a new piece appears; a count of 1 falls to 0 and the compartment
    // stays empty.
    if (item.DecrementCountAndGet() > 0) Restock(item);
}

void ScalesBoxCase::ReturnPiece(SceneObject& piece) {
    ScaleBoxItem& item = ItemOf(piece);
    ++item.Count;
    // A piece that is already here stands for the whole kind, so the returned one is only counted.
    if (item.SceneObject) return piece.Destroy();

    item.SceneObject = piece;
    piece.Get<ScalePiece>().Reset();
    piece.SetActive(IsBoxOpen);
}

// Pieces may have come, by a new puzzle or a fall, since the box began to open.
void ScalesBoxCase::OnBoxOpen() {
    IsBoxOpen = true;
    ShowAvailable();
}

void ScalesBoxCase::OnBoxClosed() {
    IsBoxOpen = false;
    HideAll();
}

void ScalesBoxCase::OnStart() {
    Init();
    Object().Parent()->Get<PieceBox>().BoxOpened.Subscribe(*this, &ScalesBoxCase::OnBoxOpen);
}

void ScalesBoxCase::OnLateUpdate() {
    const ScalePiece* selected = ScalePieceManager::Instance().GetSelected();
    selectionMark->SetActive(selected && selected->IsInsideBox());
    // Local positions match only while the piece is a child of the case, as the mark is; otherwise
    // the mark is hidden anyway.
    if (selected) selectionMark->At(selected->Object().localPosition);
}

ScalePieceItem ScalesBoxCase::GetItem(std::string_view letter, const ScalePuzzle::Box& counts) {
    for (const auto& [kind, item] : counts) {
        if (kind == letter) return item;
    }
    // A kind that the puzzle does not list gets a count of 0, so nothing is left over from the
    // puzzle before.
    return {0, std::string(letter)};
}

void ScalesBoxCase::InitPieces() {
    for (const auto& [letter, item] : map_) Restock(*item);
}

void ScalesBoxCase::Restock(ScaleBoxItem& item) {
    if (item.SceneObject) item.SceneObject->Destroy();
    item.SceneObject = ScalePieceManager::Instance().CreateObject(item.tag, &Object(), item.offset);
}

ScaleBoxItem& ScalesBoxCase::ItemOf(const SceneObject& piece) {
    for (const auto& [letter, item] : map_) {
        if (letter == piece.Get<Piece>().Kind()) return *item;
    }
    throw std::logic_error(fmt::format("The box has no place for \"{}\"", piece.tag));
}

}  // namespace quillaby
