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
