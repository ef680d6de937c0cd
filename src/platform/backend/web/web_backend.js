// The browser's half of the web backend: the functions the C++ side calls (declared in WebBrowser.h),
// over a 2D canvas, decoded SVG pictures, the page's fonts, Web Audio, pointer and key events, the
// history (the back gesture) and localStorage. Linked with --js-library; everything it keeps lives in
// the one object $TW. The page (web/page.js) gives it, on Module, the canvas, the pictures it has read
// (pagePictures) and how to ask for one sooner (pageWantPicture), the fonts' character sets (pageFonts),
// the digest (pageSha1), and what to do at the first touch, when storage is refused and at the end.

mergeInto(LibraryManager.library, {
    $TW: {
        canvas: null,
        ctx: null,
        textures: [null],  // texture id n is slot n
        freeTextures: [],
        scratch: null,     // a canvas for rastering pictures and text
        scratchCtx: null,
        textPixels: null,  // the last text rendered, waiting to be copied
        events: [],        // [code, finger, x, y] in the game's pixels, bottom-left origin
        fingers: null,     // pointerId -> finger number (a Map, made when the canvas opens)
        focused: true,
        clipped: false,    // a clip is set (tw_set_clip)
        lostFrame: false,  // the canvas lost what it showed (resized, or its context restored)
        ended: false,      // the game has ended: the history's back is the page's again
        wakeLock: null,
        audio: null,       // the AudioContext
        master: null,      // its master gain, before the limiter
        buffers: [null],   // clip id n is slot n
        voices: null,      // voice id -> voice (a Map, made when the sound opens)
        nextVoice: 1,

        // Event codes, as WebSystemPort reads them.
        FINGER_DOWN: 0, FINGER_MOVE: 1, FINGER_UP: 2, MOUSE_DOWN: 3, MOUSE_MOVE: 4, MOUSE_UP: 5,
        BACK: 6, FOCUS_LOST: 7, FOCUS_GAINED: 8, RESIZED: 9,

        scratchOf: function(w, h) {
            if (!TW.scratch) {
                TW.scratch = document.createElement('canvas');
                TW.scratchCtx = TW.scratch.getContext('2d', {willReadFrequently: true});
            }
            if (TW.scratch.width !== w || TW.scratch.height !== h) {
                TW.scratch.width = w;
                TW.scratch.height = h;
            } else {
                TW.scratchCtx.setTransform(1, 0, 0, 1, 0, 0);
                TW.scratchCtx.clearRect(0, 0, w, h);
            }
            return TW.scratchCtx;
        },

        // The canvas's pixel size follows its size on the page times the device's pixel ratio.
        fitCanvas: function() {
            var c = TW.canvas;
            var ratio = window.devicePixelRatio || 1;
            var w = Math.max(1, Math.round(c.clientWidth * ratio));
            var h = Math.max(1, Math.round(c.clientHeight * ratio));
            if (c.width === w && c.height === h) return false;
            c.width = w;
            c.height = h;
            TW.clipped = false;  // a canvas resized is cleared, its clip and state with it
            TW.lostFrame = true;
            return true;
        },

        point: function(e) {
            var r = TW.canvas.getBoundingClientRect();
            var sx = TW.canvas.width / Math.max(1, r.width), sy = TW.canvas.height / Math.max(1, r.height);
            return [(e.clientX - r.left) * sx, TW.canvas.height - (e.clientY - r.top) * sy];
        },

        focus: function(focused) {
            if (focused === TW.focused) return;
            TW.focused = focused;
            TW.events.push([focused ? TW.FOCUS_GAINED : TW.FOCUS_LOST, 0, 0, 0]);
        },

        listen: function() {
            var c = TW.canvas;
            var first = true;
            function finger(id) {
                if (TW.fingers.has(id)) return TW.fingers.get(id);
                var used = new Set(TW.fingers.values()), n = 0;
                while (used.has(n)) ++n;
                TW.fingers.set(id, n);
                return n;
            }
            function down(e) {
                if (first) {
                    // Browsers let sound and full screen start only from a touch or a click.
                    first = false;
                    if (Module['pageFirstTouch']) Module['pageFirstTouch']();
                }
                if (TW.audio && TW.audio.state === 'suspended' && !document.hidden) TW.audio.resume();
                var p = TW.point(e);
                if (e.pointerType === 'mouse') {
                    if (e.button !== 0) return;
                    TW.events.push([TW.MOUSE_DOWN, 0, p[0], p[1]]);
                } else {
                    TW.events.push([TW.FINGER_DOWN, finger(e.pointerId), p[0], p[1]]);
                }
                try { c.setPointerCapture(e.pointerId); } catch (err) {}
                e.preventDefault();
            }
            function move(e) {
                var p = TW.point(e);
                if (e.pointerType === 'mouse') {
                    TW.events.push([TW.MOUSE_MOVE, 0, p[0], p[1]]);
                } else if (TW.fingers.has(e.pointerId)) {
                    TW.events.push([TW.FINGER_MOVE, TW.fingers.get(e.pointerId), p[0], p[1]]);
                }
            }
            function up(e) {
                var p = TW.point(e);
                if (e.pointerType === 'mouse') {
                    if (e.button !== 0) return;
                    TW.events.push([TW.MOUSE_UP, 0, p[0], p[1]]);
                } else if (TW.fingers.has(e.pointerId)) {
                    TW.events.push([TW.FINGER_UP, TW.fingers.get(e.pointerId), p[0], p[1]]);
                    TW.fingers.delete(e.pointerId);
                }
                e.preventDefault();
            }
            c.addEventListener('pointerdown', down);
            c.addEventListener('pointermove', move);
            c.addEventListener('pointerup', up);
            c.addEventListener('pointercancel', up);
            c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
            window.addEventListener('keydown', function(e) {
                if (e.repeat) return;
                if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
                    TW.events.push([TW.BACK, 0, 0, 0]);
                    e.preventDefault();
                }
            });
            // The back gesture or button goes back in the page's history: one entry of our own is kept
            // on top, so going back stays on the page and is the game's back key.
            if (!history.state || !history.state.game) history.pushState({game: true}, '');
            window.addEventListener('popstate', function() {
                if (TW.ended) return;
                TW.events.push([TW.BACK, 0, 0, 0]);
                history.pushState({game: true}, '');
            });
            window.addEventListener('blur', function() { TW.focus(false); });
            window.addEventListener('focus', function() { TW.focus(!document.hidden); });
            document.addEventListener('visibilitychange', function() {
                TW.focus(!document.hidden);
                if (!TW.audio) return;
                if (document.hidden) TW.audio.suspend(); else TW.audio.resume();
            });
            function resized() {
                if (TW.fitCanvas()) TW.events.push([TW.RESIZED, 0, TW.canvas.width, TW.canvas.height]);
            }
            window.addEventListener('resize', resized);
            if (window.ResizeObserver) new ResizeObserver(resized).observe(c);
        },

        // A picture tinted by a colour, kept beside the texture for the next draw of the same tint.
        tinted: function(t, r, g, b) {
            var key = r + ',' + g + ',' + b;
            if (t.tintKey === key) return t.tint;
            if (!t.tint) {
                t.tint = document.createElement('canvas');
                t.tint.width = t.canvas.width;
                t.tint.height = t.canvas.height;
            }
            var x = t.tint.getContext('2d');
            x.globalCompositeOperation = 'copy';
            x.drawImage(t.canvas, 0, 0);
            x.globalCompositeOperation = 'multiply';
            x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
            x.fillRect(0, 0, t.tint.width, t.tint.height);
            x.globalCompositeOperation = 'destination-in';
            x.drawImage(t.canvas, 0, 0);
            x.globalCompositeOperation = 'source-over';
            t.tintKey = key;
            return t.tint;
        },

        fade: function(param, to, seconds) {
            var now = TW.audio.currentTime;
            param.cancelScheduledValues(now);
            param.setValueAtTime(param.value, now);
            param.linearRampToValueAtTime(to, now + seconds);
        },

        startVoice: function(v, offset, fadeIn) {
            var a = TW.audio, buffer = TW.buffers[v.buffer];
            var source = a.createBufferSource();
            source.buffer = buffer;
            source.loop = v.loop;
            source.connect(v.gain);
            if (fadeIn) {
                v.gain.gain.setValueAtTime(0, a.currentTime);
                v.gain.gain.linearRampToValueAtTime(v.level, a.currentTime + 0.04);
            } else {
                v.gain.gain.setValueAtTime(v.level, a.currentTime);
            }
            source.start(a.currentTime, offset);
            v.source = source;
            v.started = a.currentTime;
            v.offset = offset;
            source.onended = function() {
                if (v.source === source && !v.paused) {
                    v.gain.disconnect();
                    TW.voices.delete(v.id);
                }
            };
        },
    },

    // ------------------------------------------------------------------ drawing

    tw_canvas_open__deps: ['$TW'],
    tw_canvas_open: function() {
        TW.fingers = new Map();
        TW.canvas = Module['canvas'];
        TW.ctx = TW.canvas.getContext('2d', {alpha: false});
        TW.canvas.addEventListener('contextrestored', function() {
            TW.clipped = false;
            TW.lostFrame = true;
        });
        TW.fitCanvas();
        TW.listen();
    },
    // A 2D canvas keeps what was drawn on it, so a frame can be mended: only its changed rectangles are
    // drawn again, inside a clip. Resizing the canvas or losing its context (the browser may drop a
    // hidden page's canvas) loses the frame, and the next one is drawn whole.
    tw_set_clip: function(on, x, y, w, h) {
        var c = TW.ctx;
        if (TW.clipped) {
            c.restore();
            TW.clipped = false;
        }
        if (!on) return;
        c.save();
        c.setTransform(1, 0, 0, 1, 0, 0);
        c.beginPath();
        c.rect(x, y, w, h);
        c.clip();
        TW.clipped = true;
    },
    tw_take_lost_frame: function() {
        var lost = TW.lostFrame;
        TW.lostFrame = false;
        return lost ? 1 : 0;
    },
    tw_canvas_width: function() { return TW.canvas.width; },
    tw_canvas_height: function() { return TW.canvas.height; },

    tw_texture_create: function(rgba, w, h) {
        var canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        var data = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h);
        canvas.getContext('2d').putImageData(data, 0, 0);
        var t = {canvas: canvas, tint: null, tintKey: ''};
        if (TW.freeTextures.length) {
            var id = TW.freeTextures.pop();
            TW.textures[id] = t;
            return id;
        }
        TW.textures.push(t);
        return TW.textures.length - 1;
    },
    tw_texture_destroy: function(id) {
        if (!TW.textures[id]) return;
        TW.textures[id] = null;
        TW.freeTextures.push(id);
    },

    tw_begin_frame: function(r, g, b) {
        var x = TW.ctx;
        x.setTransform(1, 0, 0, 1, 0, 0);
        x.globalAlpha = 1;
        x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
        x.fillRect(0, 0, TW.canvas.width, TW.canvas.height);
    },

    tw_draw_copy: function(id, sx, sy, sw, sh, dx, dy, dw, dh, angle, flipX, flipY, r, g, b, a) {
        var t = TW.textures[id];
        if (!t || a <= 0 || sw <= 0 || sh <= 0) return 0;
        var x = TW.ctx;
        var source = (r === 255 && g === 255 && b === 255) ? t.canvas : TW.tinted(t, r, g, b);
        x.globalAlpha = a / 255;
        if (angle === 0 && !flipX && !flipY) {
            x.setTransform(1, 0, 0, 1, 0, 0);
            x.drawImage(source, sx, sy, sw, sh, dx, dy, dw, dh);
        } else {
            var turn = angle * Math.PI / 180, c = Math.cos(turn), s = Math.sin(turn);
            var fx = flipX ? -1 : 1, fy = flipY ? -1 : 1;
            // About the destination's centre: turned clockwise on screen (y grows downwards), then mirrored.
            x.setTransform(c * fx, s * fx, -s * fy, c * fy, dx + dw / 2, dy + dh / 2);
            x.drawImage(source, sx, sy, sw, sh, -dw / 2, -dh / 2, dw, dh);
        }
        return 1;
    },

    // vertices: x, y, u, v, r, g, b, a as floats per vertex. A canvas maps a picture onto a triangle by
    // an affine transform and a clip; its colour is the mean of the triangle's three vertex colours.
    tw_draw_triangles: function(id, vertices, count, indices, indexCount) {
        var t = id ? TW.textures[id] : null;
        if (id && !t) return;
        var x = TW.ctx, f = vertices >> 2;
        var n = indices ? indexCount : count;
        for (var k = 0; k + 2 < n; k += 3) {
            var i0 = indices ? HEAP32[(indices >> 2) + k] : k;
            var i1 = indices ? HEAP32[(indices >> 2) + k + 1] : k + 1;
            var i2 = indices ? HEAP32[(indices >> 2) + k + 2] : k + 2;
            var p0 = f + i0 * 8, p1 = f + i1 * 8, p2 = f + i2 * 8;
            var x0 = HEAPF32[p0], y0 = HEAPF32[p0 + 1], x1 = HEAPF32[p1], y1 = HEAPF32[p1 + 1];
            var x2 = HEAPF32[p2], y2 = HEAPF32[p2 + 1];
            var cr = (HEAPF32[p0 + 4] + HEAPF32[p1 + 4] + HEAPF32[p2 + 4]) / 3;
            var cg = (HEAPF32[p0 + 5] + HEAPF32[p1 + 5] + HEAPF32[p2 + 5]) / 3;
            var cb = (HEAPF32[p0 + 6] + HEAPF32[p1 + 6] + HEAPF32[p2 + 6]) / 3;
            var ca = (HEAPF32[p0 + 7] + HEAPF32[p1 + 7] + HEAPF32[p2 + 7]) / 3;
            if (ca <= 0) continue;
            var R = Math.round(Math.min(1, Math.max(0, cr)) * 255), G = Math.round(Math.min(1, Math.max(0, cg)) * 255);
            var B = Math.round(Math.min(1, Math.max(0, cb)) * 255);
            x.save();
            x.setTransform(1, 0, 0, 1, 0, 0);
            x.globalAlpha = Math.min(1, ca);
            // The clip is pushed half a pixel out from the triangle's centre, so that two triangles of a
            // quad meet without a hairline between them.
            var mx = (x0 + x1 + x2) / 3, my = (y0 + y1 + y2) / 3;
            function out(px, py) {
                var dx = px - mx, dy = py - my, d = Math.sqrt(dx * dx + dy * dy) || 1;
                return [px + dx / d * 0.6, py + dy / d * 0.6];
            }
            var q0 = out(x0, y0), q1 = out(x1, y1), q2 = out(x2, y2);
            x.beginPath();
            x.moveTo(q0[0], q0[1]);
            x.lineTo(q1[0], q1[1]);
            x.lineTo(q2[0], q2[1]);
            x.closePath();
            if (!t) {
                x.fillStyle = 'rgb(' + R + ',' + G + ',' + B + ')';
                x.fill();
                x.restore();
                continue;
            }
            x.clip();
            var source = (R === 255 && G === 255 && B === 255) ? t.canvas : TW.tinted(t, R, G, B);
            var W = t.canvas.width, H = t.canvas.height;
            var u0 = HEAPF32[p0 + 2] * W, v0 = HEAPF32[p0 + 3] * H, u1 = HEAPF32[p1 + 2] * W;
            var v1 = HEAPF32[p1 + 3] * H, u2 = HEAPF32[p2 + 2] * W, v2 = HEAPF32[p2 + 3] * H;
            // The affine map from texture pixels (u, v) to the screen that takes each corner to its place.
            var det = (u1 - u0) * (v2 - v0) - (u2 - u0) * (v1 - v0);
            if (Math.abs(det) < 1e-9) {
                x.restore();
                continue;
            }
            var a = ((x1 - x0) * (v2 - v0) - (x2 - x0) * (v1 - v0)) / det;
            var b = ((y1 - y0) * (v2 - v0) - (y2 - y0) * (v1 - v0)) / det;
            var c = ((x2 - x0) * (u1 - u0) - (x1 - x0) * (u2 - u0)) / det;
            var d = ((y2 - y0) * (u1 - u0) - (y1 - y0) * (u2 - u0)) / det;
            var e = x0 - a * u0 - c * v0, g = y0 - b * u0 - d * v0;
            x.setTransform(a, b, c, d, e, g);
            x.drawImage(source, 0, 0);
            x.restore();
        }
    },

    tw_fill_rect: function(dx, dy, dw, dh, r, g, b, a) {
        var x = TW.ctx;
        x.setTransform(1, 0, 0, 1, 0, 0);
        x.globalAlpha = a / 255;
        x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
        x.fillRect(dx, dy, dw, dh);
    },

    tw_read_pixels: function(out, w, h) {
        var data = TW.ctx.getImageData(0, 0, w, h).data;
        HEAPU8.set(data, out);
    },

    // ------------------------------------------------------------------ pictures and text

    // Whether the page has read this SVG document; if not, it is read next (Module.pageWantPicture).
    tw_svg_ready: function(text, length) {
        var key = UTF8ToString(text, length);
        if (Module['pagePictures'] && Module['pagePictures'].has(key)) return 1;
        if (Module['pageWantPicture']) Module['pageWantPicture'](key);
        return 0;
    },
    // Rasters an SVG document the page has read at exactly w x h pixels into `out`.
    tw_svg_raster: function(text, length, w, h, out) {
        var key = UTF8ToString(text, length);
        var picture = Module['pagePictures'] && Module['pagePictures'].get(key);
        if (!picture) return 0;
        var x = TW.scratchOf(w, h);
        x.drawImage(picture, 0, 0, w, h);
        HEAPU8.set(x.getImageData(0, 0, w, h).data, out);
        return 1;
    },

    // Lays out and draws text; writes width, height, ascent, line height and whether a character has no
    // glyph in the family into info (floats) and keeps the pixels for tw_text_pixels.
    tw_text_render: function(family, bold, px, text, length, alignment, lineSpacing, info) {
        var name = UTF8ToString(family), str = UTF8ToString(text, length);
        var fonts = Module['pageFonts'] || {};
        // The family asked for, then the page's other fonts, then whatever the browser has for a
        // character none of them draws.
        var list = ['"' + name + '"'];
        for (var other in fonts) if (other !== name) list.push('"' + other + '"');
        list.push('sans-serif');
        var font = (bold ? 'bold ' : '') + px + 'px ' + list.join(', ');
        var x = TW.scratchOf(1, 1);
        x.font = font;
        var probe = x.measureText('Hg');
        var ascent = Math.ceil(probe.fontBoundingBoxAscent || px * 0.93);
        var descent = Math.ceil(probe.fontBoundingBoxDescent || px * 0.24);
        var lineHeight = (ascent + descent) * lineSpacing;
        var missing = 0, covered = fonts[name];
        if (covered) {
            for (var ch of str) {
                var cp = ch.codePointAt(0);
                if (cp < 0x20 || cp === 0x7f) continue;
                if (!covered.has(cp)) { missing = 1; break; }
            }
        }
        var lines = str.split('\n').map(function(l) { return l.replace(/\r$/, ''); });
        var widths = lines.map(function(l) { return l ? Math.ceil(x.measureText(l).width) : 0; });
        var widest = Math.max.apply(null, widths);
        var height = Math.ceil(lineHeight * (lines.length - 1)) + ascent + descent;
        HEAPF32[(info >> 2) + 2] = ascent;
        HEAPF32[(info >> 2) + 3] = lineHeight;
        HEAPF32[(info >> 2) + 4] = missing;
        if (!str || widest <= 0) {
            HEAPF32[info >> 2] = 0;
            HEAPF32[(info >> 2) + 1] = 0;
            TW.textPixels = null;
            return;
        }
        x = TW.scratchOf(widest, height);
        x.font = font;
        x.fillStyle = '#fff';
        x.textBaseline = 'alphabetic';
        for (var n = 0; n < lines.length; ++n) {
            if (!lines[n]) continue;
            var left = alignment === 1 ? Math.floor((widest - widths[n]) / 2) : alignment === 2 ? widest - widths[n] : 0;
            x.fillText(lines[n], left, Math.round(lineHeight * n) + ascent);
        }
        TW.textPixels = x.getImageData(0, 0, widest, height).data;
        HEAPF32[info >> 2] = widest;
        HEAPF32[(info >> 2) + 1] = height;
    },
    // White everywhere, the coverage in alpha.
    tw_text_pixels: function(out) {
        var p = TW.textPixels;
        if (!p) return;
        for (var i = 0; i < p.length; i += 4) {
            HEAPU8[out + i] = 255;
            HEAPU8[out + i + 1] = 255;
            HEAPU8[out + i + 2] = 255;
            HEAPU8[out + i + 3] = p[i + 3];
        }
        TW.textPixels = null;
    },

    // ------------------------------------------------------------------ sound

    // A context that the first touch lets run (browsers keep it suspended until then), through a gentle
    // limiter, so that loud voices together round off instead of clipping.
    tw_audio_open__deps: ['$TW'],
    tw_audio_open: function() {
        TW.voices = new Map();
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return 0;
        try {
            TW.audio = new Context({latencyHint: 'interactive'});
        } catch (e) {
            return 0;
        }
        var limiter = TW.audio.createDynamicsCompressor();
        limiter.threshold.value = -3;
        limiter.knee.value = 3;
        limiter.ratio.value = 20;
        limiter.attack.value = 0.002;
        limiter.release.value = 0.1;
        limiter.connect(TW.audio.destination);
        TW.master = TW.audio.createGain();
        TW.master.connect(limiter);
        return 1;
    },
    tw_audio_clip: function(samples, count, rate) {
        var buffer = TW.audio.createBuffer(1, Math.max(1, count), rate);
        var data = buffer.getChannelData(0), base = samples >> 1;
        for (var i = 0; i < count; ++i) data[i] = HEAP16[base + i] / 32768;
        TW.buffers.push(buffer);
        return TW.buffers.length - 1;
    },
    tw_audio_clip_free: function(id) {
        TW.buffers[id] = null;
    },
    tw_audio_running: function() {
        return TW.audio && TW.audio.state === 'running' ? 1 : 0;
    },
    tw_audio_play: function(buffer, gain, loop, start, fadeIn) {
        if (!TW.buffers[buffer]) return 0;
        var length = TW.buffers[buffer].duration;
        var offset = loop ? start % length : start;
        if (!loop && offset >= length) return 0;
        var v = {id: TW.nextVoice++, buffer: buffer, loop: !!loop, level: gain, paused: false};
        v.gain = TW.audio.createGain();
        v.gain.connect(TW.master);
        TW.startVoice(v, offset, fadeIn);
        TW.voices.set(v.id, v);
        return v.id;
    },
    tw_audio_gain: function(id, gain) {
        var v = TW.voices.get(id);
        if (!v) return;
        v.level = gain;
        if (!v.paused) TW.fade(v.gain.gain, gain, 0.02);
    },
    tw_audio_pause: function(id) {
        var v = TW.voices.get(id);
        if (!v || v.paused) return;
        var length = TW.buffers[v.buffer].duration;
        var at = v.offset + (TW.audio.currentTime - v.started);
        v.at = v.loop ? at % length : Math.min(at, length);
        v.paused = true;
        TW.fade(v.gain.gain, 0, 0.04);
        v.source.stop(TW.audio.currentTime + 0.04);
    },
    tw_audio_resume: function(id) {
        var v = TW.voices.get(id);
        if (!v || !v.paused) return;
        v.paused = false;
        TW.startVoice(v, v.at, true);
    },
    tw_audio_stop: function(id) {
        var v = TW.voices.get(id);
        if (!v) return;
        TW.voices.delete(id);
        if (v.paused) {
            v.gain.disconnect();
            return;
        }
        TW.fade(v.gain.gain, 0, 0.04);
        v.source.stop(TW.audio.currentTime + 0.05);
    },
    tw_audio_mute: function(muted) {
        TW.fade(TW.master.gain, muted ? 0 : 1, 0.04);
    },

    // ------------------------------------------------------------------ events and the system

    // Copies up to `max` waiting events into out (four floats each); returns how many.
    tw_poll_events: function(out, max) {
        var n = Math.min(max, TW.events.length);
        for (var i = 0; i < n; ++i) {
            var e = TW.events[i], p = (out >> 2) + i * 4;
            HEAPF32[p] = e[0];
            HEAPF32[p + 1] = e[1];
            HEAPF32[p + 2] = e[2];
            HEAPF32[p + 3] = e[3];
        }
        TW.events.splice(0, n);
        return n;
    },
    tw_locales: function() {
        var tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
        return allocateUTF8(tags.join(','));
    },
    tw_keep_screen_on: function(on) {
        if (!navigator.wakeLock) return;
        if (on && !TW.wakeLock) {
            navigator.wakeLock.request('screen').then(function(lock) { TW.wakeLock = lock; }, function() {});
        } else if (!on && TW.wakeLock) {
            TW.wakeLock.release();
            TW.wakeLock = null;
        }
    },
    tw_open_url: function(url) {
        var opened = window.open(UTF8ToString(url), '_blank', 'noopener');
        return opened === null ? 0 : 1;
    },
    tw_set_fullscreen: function(on) {
        var d = document;
        try {
            if (on && !d.fullscreenElement && d.documentElement.requestFullscreen)
                d.documentElement.requestFullscreen().catch(function() {});
            if (!on && d.fullscreenElement) d.exitFullscreen().catch(function() {});
        } catch (e) {}
    },
    tw_fullscreen: function() {
        return document.fullscreenElement ? 1 : 0;
    },
    tw_seconds: function() {
        return performance.now() / 1000;
    },
    // The page learns that the game has ended (the back key on the main screen).
    tw_game_ended: function() {
        TW.ended = true;
        if (Module['pageEnded']) Module['pageEnded']();
    },
    // The page says what happened to the saved progress (see WebStore).
    tw_storage_notice: function(what) {
        if (Module['pageStorageNotice']) Module['pageStorageNotice'](UTF8ToString(what));
    },

    // ------------------------------------------------------------------ saved data

    // The whole saved store under one key: one write replaces all of it, so a write of several entries
    // is whole or absent after a reload or a closed tab. Returns a malloc'd text, or 0 when there is
    // none; *refused is set when the browser refuses its storage (private mode, storage turned off).
    tw_store_load: function(key, refused) {
        HEAP32[refused >> 2] = 0;
        try {
            var text = window.localStorage.getItem(UTF8ToString(key));
            return text === null ? 0 : allocateUTF8(text);
        } catch (e) {
            HEAP32[refused >> 2] = 1;
            return 0;
        }
    },
    // 0 when written; 1 when refused (storage off), 2 when full (over its quota).
    tw_store_save: function(key, text, length) {
        try {
            window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, length));
            return 0;
        } catch (e) {
            return e && (e.name === 'QuotaExceededError' || e.code === 22) ? 2 : 1;
        }
    },

    // ------------------------------------------------------------------ digests and XML

    tw_sha1: function(data, length, out) {
        var digest = Module['pageSha1'](HEAPU8.subarray(data, data + length));
        HEAPU8.set(new Uint8Array(digest), out);
    },
    tw_base64: function(data, length) {
        var bytes = HEAPU8.subarray(data, data + length), text = '';
        for (var i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return allocateUTF8(btoa(text));
    },
    // Parses XML with the browser's parser into a flat text the C++ side reads back: \x02 opens an element
    // (its name follows), \x03 starts an attribute (name \x01 value), \x04 closes an element; \x05 starts
    // an error message. XML text may not hold these characters, so they cannot clash with its content.
    tw_parse_xml: function(text, length) {
        var doc = new DOMParser().parseFromString(UTF8ToString(text, length), 'application/xml');
        var error = doc.getElementsByTagName('parsererror');
        if (error.length) return allocateUTF8('\x05' + (error[0].textContent || 'not well-formed XML'));
        var parts = [];
        (function walk(e) {
            parts.push('\x02', e.tagName);
            for (var i = 0; i < e.attributes.length; ++i) {
                var at = e.attributes[i];
                parts.push('\x03', at.name, '\x01', at.value);
            }
            for (var c = e.firstElementChild; c; c = c.nextElementSibling) walk(c);
            parts.push('\x04');
        })(doc.documentElement);
        return allocateUTF8(parts.join(''));
    },

    // ------------------------------------------------------------------ the frame loop

    // Calls the C++ frame function once per display refresh until it says the run is over.
    tw_run_frames__deps: ['$TW'],
    tw_run_frames: function(frame, port) {
        function tick() {
            if (!{{{ makeDynCall('ii', 'frame') }}}(port)) return;
            // When the first frame was drawn, in milliseconds since the page began to load.
            if (!Module['firstFrame']) Module['firstFrame'] = performance.now();
            requestAnimationFrame(tick);
        }
        requestAnimationFrame(tick);
    },
});
