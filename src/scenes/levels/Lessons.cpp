/*
 * Turns the name of a sub-level into what menus need to show it: a caption key, a picture and an
 * icon key. Captions and pictures follow from the name by a fixed rule, while icon keys come from
 * a table that is searched by name. The same table, read by key, yields the pictures of all icons.
 * A renamed sub-level therefore changes its caption key and its picture path at once, and its rows
 * in the table have to follow.
 */
#include "scenes/levels/Lessons.h"

#include "runtime/base/Text.h"

namespace quillaby {
namespace {

// Pairs an icon's key with the name its picture is derived from. The key cannot be worked out from
// the name: "t6_hook" belongs to "Captain Hook Mate". Keys are unique, but names are not.
struct IconRow {
    const char* key;
    std::string_view subLevelName;
};

/// The piece keys of level 2 repeat level 1's icons. Its capture lessons have pictures of their own, and use no key.
constexpr IconRow ICON_ROWS[] = {
    {"t1_board", "Board Setup"},
    {"t1_king", "King Moves"},
    {"t1_queen", "Queen Moves"},
    {"t1_rook", "Rook Moves"},
    {"t1_bishop", "Bishop Moves"},
    {"t1_knight", "Knight Moves"},
    {"t1_pawn", "Pawn Moves"},

    {"t2_king", "King Moves"},
    {"t2_queen", "Queen Moves"},
    {"t2_rook", "Rook Moves"},
    {"t2_bishop", "Bishop Moves"},
    {"t2_knight", "Knight Moves"},
    {"t2_pawn", "Pawn Moves"},
    {"t2_scales", "Scales"},
    {"t2_summary", "Summary Captures"},

    {"t3_rook", "Rook Mates"},
    {"t3_bishop", "Bishop Mates"},
    {"t3_queen", "Queen Mates"},
    {"t3_knight", "Knight Mates"},
    {"t3_pawn", "Pawn Mates"},
    {"t3_checks", "Checks"},
    {"t3_check_capture", "Checks Capture"},
    {"t3_check_defence", "Check Defense"},

    {"t4_castle", "Castle"},
    {"t4_promotion", "Promotion"},
    {"t4_passed_pawn", "Passed Pawn"},
    {"t4_protecting_pawn", "Protecting Pawn"},
    {"t4_block_dangerous_pawn_rook", "Block Dangerous Pawn With Rook"},
    {"t4_block_dangerous_pawn_bishop", "Block Dangerous Pawn With Bishop"},
    {"t4_block_dangerous_pawn_knight", "Block Dangerous Pawn With Knight"},
    {"t4_enpassant", "En Passant"},

    {"t5_fork1", "Fork1"},
    {"t5_fork2", "Fork2"},
    {"t5_pin1", "Pin1"},
    {"t5_pin2", "Pin2"},
    {"t5_xray", "XRay"},
    {"t5_discovered_check", "Discovered Check"},
    {"t5_double_check", "Double Check"},
    {"t5_mill", "Mill"},

    {"t6_kiss", "Kiss Mate"},
    {"t6_back_rank", "Back Rank Mate"},
    {"t6_ladder", "Ladder Mate"},
    {"t6_smothered", "Smothered Mate"},
    {"t6_battery", "Battery Mate"},
    {"t6_anastasia", "Anastasia Mate"},
    {"t6_hook", "Captain Hook Mate"},
    {"t6_twin_towers", "Twin Towers Mate"},
    {"t6_legale", "Legal Mate"},

    {"t7_positional", "Positional Draw"},
    {"t7_perpetual", "Perpetual Check"},
    {"t7_blunder_stalemate", "Blunder Stalemate"},
    {"t7_stalemate", "Force Stalemate"},
    {"t7_dodge_stalemate", "Dodge Stalemate"},

    {"t8_hanging", "Hanging Pieces"},
    {"t8_underpromotion", "Underpromotion"},
    {"t8_short_diagonal", "Short Diagonal"},
    {"t8_intermediate_move", "Intermediate Move"},
    {"t8_overload", "Overload"},
    {"t8_distraction", "Distraction"},
    {"t8_trap", "Trap"},
    {"t8_quiet_move", "Quiet Move"},
    {"t8_block", "Block"},

    {"t9_fennimar", "Fennimar"},
    {"t9_gundarel", "Gundarel"},
    {"t9_olsmere", "Olsmere"},
    {"t9_varnoth", "Varnoth"},
    {"t9_imbry", "Imbry"},
    {"t9_querrand", "Querrand"},
    {"t9_mirthane", "Mirthane"},
    {"t9_ost", "Ost"},
    {"t9_sarvello", "Sarvello"},
    {"t9_yorvane", "Yorvane"},
    {"t9_haldrow", "Haldrow"},
    {"t9_westrin", "Westrin"},
    {"t9_nellagar", "Nellagar"},
    {"t9_pollerit", "Pollerit"},
    {"t9_ebrill", "Ebrill"},
    {"t9_tiverun", "Tiverun"},
};

// "King Moves" becomes "lessons/king-moves". Only case and spaces change, so other characters in a
// name end up in the path as they are.
std::string PicturePath(std::string_view subLevelName) {
    return "lessons/" + Text::Replace(Text::Lower(subLevelName), " ", "-");
}

}  // namespace

// "King Moves" becomes "KING_MOVES", the key that the translations must hold.
std::string LessonCaptionKey(std::string_view subLevelName) {
    return Text::Replace(Text::Upper(subLevelName), " ", "_");
}

Sprite LessonPicture(std::string_view subLevelName) {
    return PicturePath(subLevelName);
}

// The first row with the name wins, and the match is exact, including case. "King Moves" stands in
// the table for two levels and yields "t1_king", so the order of the rows matters and the level 2
// piece keys are not returned from here.
std::string LessonIconKey(std::string_view subLevelName) {
    for (const IconRow& row : ICON_ROWS) {
        if (row.subLevelName == subLevelName) return row.key;
    }
    return {};
}

// Here each row counts, repeated names included: "t1_king" and "t2_king" both get
// "lessons/king-moves" and "lessons/king-moves_large". Each icon thus needs a picture in two
// sizes, the larger under the same name with "_large" added.
GameAssets::ListingIcons AllListingIcons() {
    GameAssets::ListingIcons icons;
    for (const IconRow& row : ICON_ROWS) {
        const std::string path = PicturePath(row.subLevelName);
        icons[row.key] = {path, path + "_large"};
    }
    return icons;
}

}  // namespace quillaby
