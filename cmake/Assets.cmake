# Gathers everything the game reads at run time in assets/, beside bin/.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(QUILLABY_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${QUILLABY_ASSETS}/fonts ${QUILLABY_ASSETS}/buildInfo)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/lang ${QUILLABY_ASSETS}/lang SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/sound/rendered ${QUILLABY_ASSETS}/sound SYMBOLIC)

foreach(family Grandstander Rubik)
    string(TOLOWER ${family} package)
    foreach(weight 500Medium 700Bold)
        configure_file(node_modules/@expo-google-fonts/${package}/${weight}/${family}_${weight}.ttf
                       ${QUILLABY_ASSETS}/fonts COPYONLY)
    endforeach()
endforeach()

set(QUILLABY_BUILD_NUMBER 0 CACHE STRING "Shown beside the version and sent to the backend")
file(CONFIGURE OUTPUT ${QUILLABY_ASSETS}/buildInfo/manifest.json
     CONTENT "{\"buildNumber\": \"${QUILLABY_BUILD_NUMBER}\"}\n")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS assets/art/*.py)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/art.stamp
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/assets/art/build.py ${QUILLABY_ASSETS}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/art.stamp
    DEPENDS ${drawings}
    COMMENT "Drawing the pictures")
add_custom_target(art ALL DEPENDS ${PROJECT_BINARY_DIR}/art.stamp)
