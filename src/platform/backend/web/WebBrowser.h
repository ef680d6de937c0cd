#pragma once
// The browser's functions the web backend calls, implemented in JavaScript (web_backend.js, linked with
// --js-library). Pixels are RGBA bytes; colours are bytes 0..255 and opacity too.

#include <cstdint>

extern "C" {

// Drawing on the page's canvas, sized to its place on the page at the device's pixel ratio.
void tw_canvas_open();
int tw_canvas_width();
int tw_canvas_height();
uint32_t tw_texture_create(const uint8_t* rgba, int width, int height);
void tw_texture_destroy(uint32_t texture);
void tw_begin_frame(int r, int g, int b);
int tw_draw_copy(uint32_t texture, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                 float angleDegrees, int flipX, int flipY, int r, int g, int b, int a);
void tw_draw_triangles(uint32_t texture, const float* vertices, int vertexCount, const int* indices, int indexCount);
void tw_fill_rect(float x, float y, float w, float h, int r, int g, int b, int a);
void tw_read_pixels(uint8_t* out, int width, int height);
void tw_set_clip(int on, float x, float y, float w, float h);
int tw_take_lost_frame();

// Pictures and text.
int tw_svg_ready(const char* text, int length);
int tw_svg_raster(const char* text, int length, int width, int height, uint8_t* out);
void tw_text_render(const char* family, int bold, int pixelSize, const char* text, int length, int alignment,
                    float lineSpacing, float* info);
void tw_text_pixels(uint8_t* out);

// Sound.
int tw_audio_open();
int tw_audio_clip(const int16_t* samples, int count, int rate);
void tw_audio_clip_free(int clip);
int tw_audio_running();
uint32_t tw_audio_play(int clip, float gain, int loop, float startSeconds, int fadeIn);
void tw_audio_gain(uint32_t voice, float gain);
void tw_audio_pause(uint32_t voice);
void tw_audio_resume(uint32_t voice);
void tw_audio_stop(uint32_t voice);
void tw_audio_mute(int muted);

// Events and the system. Texts returned are malloc'd: the caller frees them.
int tw_poll_events(float* out, int max);
char* tw_locales();
void tw_keep_screen_on(int on);
int tw_open_url(const char* url);
void tw_set_fullscreen(int on);
int tw_fullscreen();
double tw_seconds();
void tw_game_ended();
void tw_storage_notice(const char* what);
void tw_run_frames(int (*frame)(void*), void* port);

// Saved data.
char* tw_store_load(const char* key, int* refused);
int tw_store_save(const char* key, const char* text, int length);

// Digests and XML.
void tw_sha1(const uint8_t* data, int length, uint8_t* out);
char* tw_base64(const uint8_t* data, int length);
char* tw_parse_xml(const char* text, int length);
}
