/*
 * Starts the desktop host with the command line, the first scene and `Launch`.
 */
#include "hosts/desktop/program/DesktopHost.h"
#include "scenes/Launch.h"

int main(int count, char** arguments) {
    return quillaby::DesktopHost::Main(count, arguments, quillaby::FIRST_SCENE, quillaby::Launch);
}
