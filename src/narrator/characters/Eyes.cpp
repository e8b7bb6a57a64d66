/*
 * Counts updates down to a blink, which shows the closed picture for 0.05 seconds and hides pupils
 * and gleams meanwhile.
 */
#include "narrator/characters/Eyes.h"

namespace quillaby {

void Eyes::OnUpdate() {
    if (--counter > 0) return;
    counter = BLINK_INTERVAL;
    Blink();
}

Routine Eyes::DoBlink() {
    Close();
    co_await Seconds{BLINK_TIME};
    Open();
}

void Eyes::SetOpen(bool isOpen) {
    Object().Picture(isOpen ? open : closed);
    pupils->SetActive(isOpen);
    bleeks->SetActive(isOpen);
}

}  // namespace quillaby
