# The browser build: Debian's Emscripten with the libraries scripts/web/libraries.sh built from Debian's
# sources into build/web/sysroot (docs/web.md). Included by CMakeLists.txt when the toolchain is Emscripten.

# The program sees its packaged files under /game, and keeps the player's data in /data, which the page
# mounts on IndexedDB.
set(PELLORAN_RUN_CONTENT_DIR /game/content)
set(PELLORAN_RUN_SOUND_DIR /game/sounds)
set(PELLORAN_WEB_SOUNDS "${CMAKE_SOURCE_DIR}/build/dev/rendered_sounds" CACHE PATH
    "The rendered sounds the page carries: the desktop build renders them (score_to_midi runs on the build machine)")
set(PELLORAN_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where Debian's fonts-dejavu-core puts DejaVu Sans")

# SDL2_image reads and writes PNG through its own stb_image, yet its CMake files ask for libpng all the same.
add_library(PNG::PNG INTERFACE IMPORTED)
# The libraries are static: the names of the desktop's shared ones stand for them.
foreach(library SDL2_ttf SDL2_mixer SDL2_image)
    find_package(${library} CONFIG REQUIRED)
    add_library(${library}::${library} INTERFACE IMPORTED)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
endforeach()

# clang 14 calls the Coroutines TS names its libc++ 13 offers deprecated; they are the only ones it has.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine hands over to the routine it awaits by a tail call, which clang 14 requires WebAssembly's tail
# calls for (Chrome 112, Firefox 121, Safari 18.2 and later run them).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Exceptions are caught where bad input (a broken save, a failing routine) must not end the game.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page's part of the program: the data folder and the packaged files. emcc writes pelloran.js, pelloran.wasm and pelloran.data; the page itself is ours.
function(pelloran_web_page target)
    set(web ${CMAKE_SOURCE_DIR}/web)
    set_target_properties(${target} PROPERTIES SUFFIX ".js")
    target_link_options(${target} PRIVATE
        # Binaryen's size optimisation of the linked WebAssembly: 2 % smaller compressed than at -O3.
        -Oz
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
        -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -lidbfs.js -sFETCH=1
        -sEXPORTED_RUNTIME_METHODS=FS
        # What the page calls when it is hidden or back (engine/sdl/PageEventsBrowser.cpp).
        -sEXPORTED_FUNCTIONS=_main,_PelloranPageHidden,_PelloranPageShown
        # What SDL's audio asks of Emscripten's JavaScript library (its own port would add them).
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json
        --pre-js ${web}/pelloran-pre.js
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/game/content"
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/art@/game/art"
        "SHELL:--preload-file ${PELLORAN_WEB_SOUNDS}@/game/sounds"
        "SHELL:--preload-file ${PELLORAN_WEB_FONTS}/DejaVuSans.ttf@/game/fonts/DejaVuSans.ttf"
        "SHELL:--preload-file ${PELLORAN_WEB_FONTS}/DejaVuSans-Bold.ttf@/game/fonts/DejaVuSans-Bold.ttf")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pelloran-pre.js ${web}/library-functions.json
                                                             ${web}/index.html ${web}/service-worker.js)
    # The development build plays the scenarios in the page, for scripts/web/test.sh; a player's build has none.
    if(PELLORAN_DEVELOPMENT)
        target_link_options(${target} PRIVATE "SHELL:--pre-js ${web}/scenario-pre.js"
                            "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scripts/scenarios@/game/scenarios")
        file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/scenarios/*.txt)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/scenario-pre.js ${scenarios})
    endif()
    # The page, and the service worker that keeps it for offline play (named after this build's files).
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/index.html $<TARGET_FILE_DIR:${target}>/index.html
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${web} -DGAME=$<TARGET_FILE_DIR:${target}> -P ${web}/ServiceWorker.cmake
        VERBATIM)
endfunction()
