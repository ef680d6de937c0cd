# The web backend (src/platform/backend/web) and the page's program, built with emscripten (the web
# preset); included by the top-level CMakeLists instead of the desktop backend.
file(GLOB TIKO_WEB_BACKEND_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(tiko_backend_web STATIC ${TIKO_WEB_BACKEND_SOURCES}
    ${PROJECT_SOURCE_DIR}/src/platform/backend/BackendLog.cpp
    # Plain C++ shared with the desktop backend: the store that lives in memory, and the louder copy of
    # a clip that stays free of hard clipping.
    ${PROJECT_SOURCE_DIR}/src/platform/backend/sqlite/MemoryStore.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/backend/sdl/ClipConversion.cpp)
target_compile_options(tiko_backend_web PRIVATE ${TIKO_WARNINGS})
target_link_libraries(tiko_backend_web PUBLIC tiko_platform)
# The browser's half of the backend, in JavaScript.
set(TIKO_WEB_LIBRARY ${CMAKE_CURRENT_LIST_DIR}/web_backend.js)
target_link_options(tiko_backend_web INTERFACE "SHELL:--js-library ${TIKO_WEB_LIBRARY}")

# The program as the page runs it: tiko.js, tiko.wasm and tiko.data (assets/art and resources/, unpacked
# into /tiko). The page starts main itself once its pictures and fonts are ready.
function(TikoWebProgram target)
    file(GLOB_RECURSE TIKO_WEB_DATA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg
         ${PROJECT_SOURCE_DIR}/resources/*)
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sINVOKE_RUN=0
        "SHELL:-s EXPORTED_RUNTIME_METHODS=['callMain','FS','IDBFS','UTF8ToString']"
        "SHELL:-s EXPORTED_FUNCTIONS=['_main','_free']" -lidbfs.js
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/art@/tiko/assets/art"
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/resources@/tiko/resources"
        "SHELL:--exclude-file *.md")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TIKO_WEB_LIBRARY} ${TIKO_WEB_DATA})
endfunction()
