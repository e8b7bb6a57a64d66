// What the page's scripts can call.

#include <emscripten/bind.h>

#include "hosts/web/glue/WebHost.h"

namespace quillaby {

// Registered when the module loads. The quoted names are the ones the scripts use, so changing one
// breaks the page even though the C++ still compiles, while a C++ member can be renamed freely as
// long as its quoted name stays.
EMSCRIPTEN_BINDINGS(game) {
    // No constructor is bound, so scripts can only run a continuation that C++ hands them.
    emscripten::class_<Continuation>("Continuation").function("run", &Continuation::operator());

    emscripten::enum_<PointerEvent::Kind>("Pointer")
        .value("Move", PointerEvent::Kind::Move)
        .value("Press", PointerEvent::Kind::Press)
        .value("Release", PointerEvent::Kind::Release)
        .value("Leave", PointerEvent::Kind::Leave);

    // Under the browser's names for them.
    emscripten::enum_<Key>("Key")
        .value("ShiftLeft", Key::LeftShift)
        .value("ShiftRight", Key::RightShift)
        .value("ControlLeft", Key::LeftControl)
        .value("AltLeft", Key::LeftAlt)
        .value("Enter", Key::Return)
        .value("NumpadEnter", Key::KeypadEnter)
        .value("Tab", Key::Tab)
        .value("Backspace", Key::Backspace)
        .value("Delete", Key::Delete)
        .value("ArrowLeft", Key::Left)
        .value("ArrowRight", Key::Right)
        .value("Home", Key::Home)
        .value("End", Key::End)
        .value("SelectAll", Key::SelectAll)
        .value("Copy", Key::Copy)
        .value("Cut", Key::Cut);

    // A script builds it from one Script value. The object lives in the module's own memory, which
    // the browser's garbage collector does not manage, so the script has to call delete() on it
    // for the WebHost to be destroyed.
    emscripten::class_<WebHost>("Game")
        .constructor<Script>()
        .function("start", &WebHost::Start)
        .function("resize", &WebHost::Resize)
        .function("advance", &WebHost::Advance)
        .function("paint", &WebHost::Paint)
        .function("save", &WebHost::Save)
        .function("postPointer", &WebHost::PostPointer)
        .function("postKey", &WebHost::PostKey)
        .function("postText", &WebHost::PostText)
        .function("postInterrupt", &WebHost::PostInterrupt)
        .function("describe", &WebHost::Describe)
        .function("locate", &WebHost::Locate);
}

}  // namespace quillaby
