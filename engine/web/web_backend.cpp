// SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
// SPDX-License-Identifier: MIT
#include "engine/web/web_backend.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/particles.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The calls into the browser side (web_backend.js). Strings go in as UTF-8 pointers; a string
// that comes back is malloc'ed by the browser side and freed here.

// clang-format off
EM_JS(int, scoop_js_file_size, (const char* name), { return scoopWeb.fileSize(UTF8ToString(name)); });
// Writes straight into the module's memory at out, so the caller must first make room for the size
// that scoop_js_file_size gave.
EM_JS(void, scoop_js_file_copy, (const char* name, char* out), { scoopWeb.fileCopy(UTF8ToString(name), out); });
EM_JS(int, scoop_js_picture_handle, (const char* name), { return scoopWeb.pictureHandle(UTF8ToString(name)); });
// Indexes the page's list directly, so a handle of -1 must be turned away before this call and the
// next.
EM_JS(int, scoop_js_picture_width, (int handle), { return scoopWeb.pictures[handle].width; });
EM_JS(int, scoop_js_picture_height, (int handle), { return scoopWeb.pictures[handle].height; });

EM_JS(void, scoop_js_acquire_picture, (int handle), { scoopWeb.acquire(handle); });
EM_JS(void, scoop_js_release_picture, (int handle), { scoopWeb.release(handle); });

// Fills the caller's two floats in place. HEAPF32 counts in four-byte floats, so the byte address
// is divided by 4: address 1000 is index 250 for the width, and 251 holds the height.
EM_JS(void, scoop_js_begin_frame, (float* size), {
    const s = scoopWeb.beginFrame();
    HEAPF32[size >> 2] = s[0];
    HEAPF32[(size >> 2) + 1] = s[1];
});
EM_JS(void, scoop_js_draw_image, (int handle, float a, float b, float c, float d, float e, float f,
                                  float w, float h, float opacity), {
    scoopWeb.drawImage(handle, a, b, c, d, e, f, w, h, opacity);
});
EM_JS(void, scoop_js_fill_rect, (float a, float b, float c, float d, float e, float f, float w, float h,
                                 int red, int green, int blue, float alpha), {
    scoopWeb.fillRect(a, b, c, d, e, f, w, h, red, green, blue, alpha);
});
// Passes the address of the floats, not a copy. The renderer refills the same buffer for its next
// particle draw, so the data holds good only during the call.
EM_JS(void, scoop_js_draw_particles, (int handle, const float* data, int count, int additive), {
    scoopWeb.drawParticles(handle, data, count, additive);
});
EM_JS(void, scoop_js_end_frame, (), { scoopWeb.endFrame(); });
EM_JS(void, scoop_js_open_view, (const char* name), { scoopWeb.openView(UTF8ToString(name)); });
EM_JS(void, scoop_js_set_design, (float w, float h), { scoopWeb.setDesign(w, h); });

EM_JS(int, scoop_js_play_music, (const char* file, int loop), { return scoopWeb.audio.playMusic(UTF8ToString(file), !!loop); });
EM_JS(void, scoop_js_stop_music, (), { scoopWeb.audio.stopMusic(); });
EM_JS(void, scoop_js_pause_music, (), { scoopWeb.audio.pauseMusic(); });
EM_JS(void, scoop_js_resume_music, (), { scoopWeb.audio.resumeMusic(); });
EM_JS(void, scoop_js_music_volume, (float v), { scoopWeb.audio.setMusicVolume(v); });
EM_JS(int, scoop_js_play_effect, (const char* file, int loop, float pitch, float pan, float gain), {
    return scoopWeb.audio.playEffect(UTF8ToString(file), !!loop, pitch, pan, gain);
});
EM_JS(void, scoop_js_stop_effect, (int id), { scoopWeb.audio.stopEffect(id); });
EM_JS(void, scoop_js_stop_all_effects, (), { scoopWeb.audio.stopAllEffects(); });
EM_JS(void, scoop_js_pause_all_effects, (), { scoopWeb.audio.pauseAllEffects(); });
EM_JS(void, scoop_js_resume_all_effects, (), { scoopWeb.audio.resumeAllEffects(); });
EM_JS(void, scoop_js_effects_volume, (float v), { scoopWeb.audio.setEffectsVolume(v); });

EM_JS(char*, scoop_js_storage_get, (const char* key), { return scoopWeb.storageGet(UTF8ToString(key)); });
EM_JS(int, scoop_js_storage_set, (const char* key, const char* value), {
    return scoopWeb.storageSet(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, scoop_js_storage_remove, (const char* key), { scoopWeb.storageRemove(UTF8ToString(key)); });

EM_JS(void, scoop_js_console, (int error, const char* line), {
    const text = UTF8ToString(line);
    if (error) console.error(text); else console.log(text);
});
// clang-format on

namespace engine {

// --- assets ---------------------------------------------------------------------------------

std::optional<std::string> web_assets::read(const std::string& name) {
    const int size = scoop_js_file_size(name.c_str());
    // A negative size means no such file, while 0 is a real, empty file and gives an empty string.
    if (size < 0) return std::nullopt;
    // The string gets its full length first, because the browser side writes into its bytes and
    // cannot make it grow.
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0) scoop_js_file_copy(name.c_str(), bytes.data());
    return bytes;
}

std::optional<size2> web_assets::picture_size(const std::string& name) {
    const int handle = picture_handle(name);
    if (handle < 0) return std::nullopt;
    return size2{static_cast<float>(scoop_js_picture_width(handle)),
                 static_cast<float>(scoop_js_picture_height(handle))};
}

int web_assets::picture_handle(const std::string& name) {
    return scoop_js_picture_handle(name.c_str());
}

// --- drawing --------------------------------------------------------------------------------

namespace {

// What a picture keeps of its image on the page: the page's handle of the picture, which the page
// decodes when the picture is first drawn and lets go of when the picture goes (when the scene
// that used it is replaced), so that only the pictures in use take memory, as on the desktop.
struct canvas_image {
    // A picture's texture is an untyped pointer, so handle_of compares this mark before it uses
    // the handle as one of the canvas's own.
    static constexpr unsigned kind = 0xca5e1eu;
    unsigned tag = kind;
    int handle = -1;

    explicit canvas_image(int h) : handle(h) {
        // Each acquire is matched by one release in the destructor under the same test, so a
        // picture the page does not have touches no count on either side.
        if (handle >= 0) scoop_js_acquire_picture(handle);
    }
    ~canvas_image() {
        if (handle >= 0) scoop_js_release_picture(handle);
    }
    // A copy would release the handle a second time for a single acquire.
    canvas_image(const canvas_image&) = delete;
    canvas_image& operator=(const canvas_image&) = delete;
};

// Clamps to 0..1, the range of canvas opacities and colour parts: 1.2 becomes 1 and -0.1 becomes
// 0.
float unit(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

} // namespace

// Gives the page's handle of a picture, or -1 if it cannot be drawn. The first call looks the name
// up and hangs a canvas_image on the picture; later calls read the handle from there. The page's
// hold on the image therefore lasts as long as that shared object.
int canvas_renderer::handle_of(const picture& pic) {
    if (!pic.ok) return -1;
    if (auto* held = static_cast<canvas_image*>(pic.texture.get());
        held && held->tag == canvas_image::kind)
        return held->handle;
    // A lookup that gives -1 is kept as well, so the page is not asked again for that picture on
    // later draws.
    auto image = std::make_shared<canvas_image>(web_assets::picture_handle(pic.name));
    pic.texture = image;
    return image->handle;
}

// Scales each axis on its own and flips y. With a design 400 high on a canvas 800 high, y = 0
// lands on pixel row 800, y = 100 on 600 and y = 400 on 0. If the canvas has other proportions
// than the design, the frame is stretched.
affine canvas_renderer::to_pixels() const {
    return {width_ / design_.width, 0, 0, -height_ / design_.height, 0, height_};
}

// Has to run before the frame's draws, since to_pixels uses the canvas size fetched here.
void canvas_renderer::begin_frame() {
    float size[2] = {engine::design_size.width, engine::design_size.height};
    scoop_js_begin_frame(size);
    // A canvas with no extent counts as one pixel, which keeps the scale from becoming zero or
    // negative.
    width_ = size[0] > 0 ? size[0] : 1;
    height_ = size[1] > 0 ? size[1] : 1;
    calls_ = 0;
}

void canvas_renderer::end_frame() {
    scoop_js_end_frame();
}

void canvas_renderer::draw_picture(const picture& pic, const affine& world, size2 size,
                                   float opacity) {
    // Comes before handle_of, so a picture that is fully transparent is not looked up or acquired
    // just to draw nothing.
    if (opacity <= 0) return;
    const int handle = handle_of(pic);
    if (handle < 0) return;
    // The image's rows run down from its top edge; local (0, 0) is its bottom-left corner.
    const affine m = to_pixels() * world * affine{1, 0, 0, -1, 0, size.height};
    // The image's own flip cancels the one in to_pixels, so pictures stand upright. For a picture
    // 50 high, image row 0 goes to local y = 50 and row 50 to local y = 0.
    scoop_js_draw_image(handle, m.a, m.b, m.c, m.d, m.tx, m.ty, size.width, size.height,
                        unit(opacity));
    ++calls_;
}

void canvas_renderer::draw_rect(const affine& world, size2 size, rgba colour, float opacity) {
    // The colour's own alpha and the node's opacity multiply: 128 at opacity 0.5 gives about 0.25.
    // Red, green and blue go over unchanged as whole numbers.
    const float alpha = static_cast<float>(colour.a) / 255.0f * opacity;
    if (alpha <= 0) return;
    // One plain colour looks the same either way up, so no image flip is needed as in
    // draw_picture.
    const affine m = to_pixels() * world;
    scoop_js_fill_rect(m.a, m.b, m.c, m.d, m.tx, m.ty, size.width, size.height, colour.r, colour.g,
                       colour.b, unit(alpha));
    ++calls_;
}

// Sends all particles of one texture to the page in a single call, which also counts as one draw
// call however many there are. An empty batch or a picture without a handle sends nothing.
void canvas_renderer::draw_particles(const picture& texture, const particle_vertex* particles,
                                     int count, const affine& world, blend_mode blend) {
    if (count <= 0) return;
    const int handle = handle_of(texture);
    if (handle < 0) return;
    // Per particle: the canvas transform of its square's image (6), its size, its colour (4).
    particles_.resize(static_cast<size_t>(count) * 11);
    // The same for every particle, so it is worked out once outside the loop.
    const affine base = to_pixels() * world;
    for (int i = 0; i < count; ++i) {
        const particle_vertex& p = particles[i];
        const float h = p.size / 2;
        // Read from right to left: the image is flipped and centred on the origin, turned, moved
        // to the particle's position, then taken through the node to the canvas. Centring first
        // makes it turn about its middle. For size 8, h is 4: image corner (0, 0) goes to (-4, 4)
        // and (8, 8) to (4, -4).
        const affine m = base * affine::translation(p.position.x, p.position.y) *
                         affine::rotation(p.rotation) * affine{1, 0, 0, -1, -h, h};
        // Particle 2 starts at float 22. The stride of 11 must agree with the resize above and
        // with what the browser side reads.
        float* out = &particles_[static_cast<size_t>(i) * 11];
        out[0] = m.a;
        out[1] = m.b;
        out[2] = m.c;
        out[3] = m.d;
        out[4] = m.tx;
        out[5] = m.ty;
        out[6] = p.size;
        // The colour fills places 7 to 10, each part clamped.
        for (int k = 0; k < 4; ++k)
            out[7 + k] = unit(p.colour[k]);
    }
    scoop_js_draw_particles(handle, particles_.data(), count,
                            blend == blend_mode::additive ? 1 : 0);
    ++calls_;
}

void canvas_view::open(const std::string& name) {
    scoop_js_open_view(name.c_str());
    open_ = true;
}

// Both sides need the same design size: the renderer scales drawing by it, and the page sends
// touches in design points.
void canvas_view::set_design_resolution(size2 design) {
    renderer_.set_design_size(design);
    scoop_js_set_design(design.width, design.height);
}

// --- sound ----------------------------------------------------------------------------------

bool web_audio::play_music(const std::string& file, bool loop) {
    return scoop_js_play_music(file.c_str(), loop) != 0;
}
void web_audio::stop_music() {
    scoop_js_stop_music();
}
void web_audio::pause_music() {
    scoop_js_pause_music();
}
void web_audio::resume_music() {
    scoop_js_resume_music();
}
void web_audio::set_music_volume(float v) {
    scoop_js_music_volume(v);
}
int web_audio::play_effect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The page's number for the effect is returned unchanged, and stop_effect hands it back to the
    // page.
    return scoop_js_play_effect(file.c_str(), loop, pitch, pan, gain);
}
void web_audio::stop_effect(int id) {
    scoop_js_stop_effect(id);
}
void web_audio::stop_all_effects() {
    scoop_js_stop_all_effects();
}
void web_audio::pause_all_effects() {
    scoop_js_pause_all_effects();
}
void web_audio::resume_all_effects() {
    scoop_js_resume_all_effects();
}
void web_audio::set_effects_volume(float v) {
    scoop_js_effects_volume(v);
}

// --- stored settings ------------------------------------------------------------------------

namespace {
std::optional<std::string> storage_get(const std::string& key) {
    char* text = scoop_js_storage_get(key.c_str());
    // Null means that the key has no entry; an entry with empty text still gives a string.
    if (!text) return std::nullopt;
    // The text is copied before the browser side's buffer is freed.
    std::string out(text);
    std::free(text);
    return out;
}
} // namespace

std::optional<std::string> local_storage_store::load() {
    return storage_get(key_);
}

std::optional<std::string> local_storage_store::load_previous() {
    return storage_get(key_ + ".previous");
}

// Moves the current content to the previous copy, then writes the new one. The result tells only
// whether the main entry was written.
bool local_storage_store::save(const std::string& content) {
    // Saving the same content twice must not push out the older copy. With A stored, saving B
    // leaves A as previous; saving B again changes nothing there. On a first save there is nothing
    // to move.
    if (const auto old = storage_get(key_); old && *old != content)
        scoop_js_storage_set((key_ + ".previous").c_str(), old->c_str());
    return scoop_js_storage_set(key_.c_str(), content.c_str()) != 0;
}

// Does nothing when the main entry is absent.
void local_storage_store::keep_aside() {
    if (const auto bad = storage_get(key_)) {
        scoop_js_storage_set((key_ + ".unreadable").c_str(), bad->c_str());
        // If the bad content stayed under the main key, the next save would copy it over the
        // previous copy that the store falls back on.
        scoop_js_storage_remove(key_.c_str());
    }
}

// --- log ------------------------------------------------------------------------------------

void log_to_console() {
    // Emscripten sends stderr to the browser's console too, so leaving it on would show lines
    // twice.
    set_log_to_stderr(false);
    add_log_sink([](log_level level, const std::string& line) {
        scoop_js_console(level == log_level::error ? 1 : 0, line.c_str());
    });
}

} // namespace engine

// --- input, from the page's event handlers (design points, y up) -----------------------------

extern "C" {

// Called only from JavaScript: the keep-alive mark stops the linker from dropping it, and C
// linkage keeps its name plain. A touch that arrives while there is no director is dropped.
EMSCRIPTEN_KEEPALIVE void scoop_web_touch(int phase, int id, float x, float y) {
    engine::director* d = engine::director::instance();
    if (!d) return;
    // 0 begin, 1 move, 2 end (a lift), 3 cancel (the touch ended without a lift).
    const engine::touch_phase p = phase == 0   ? engine::touch_phase::begin
                                  : phase == 1 ? engine::touch_phase::move
                                  : phase == 3 ? engine::touch_phase::cancel
                                               : engine::touch_phase::end;
    // Only queued here; the game handles it when the director steps. A phase number outside 0 to 3
    // has been taken as a lift.
    d->queue_touch(p, id, {x, y});
}

// Has its own entry so that the page need not know the code of the back key.
EMSCRIPTEN_KEEPALIVE void scoop_web_back_key(int pressed) {
    if (engine::director* d = engine::director::instance())
        d->queue_key(engine::key_back, pressed != 0);
}

// A key by the game's code (engine/director.h), pressed or released.
EMSCRIPTEN_KEEPALIVE void scoop_web_key(int code, int pressed) {
    // The code goes through unchecked, so the page must use the director's own key codes.
    if (engine::director* d = engine::director::instance()) d->queue_key(code, pressed != 0);
}

} // extern "C"
