// The page around the game: the loading bar while the files come, the fonts made ready before the game
// starts, its pictures read in the background, the options from the address, the saved analytics, full
// screen at the first touch, and what the page says when the browser refuses its storage or the game
// ends.
//
// The address takes the program's options: ?autoplay&lang=en&seed=3 runs it as
// `tiko --autoplay --lang en --seed 3` would. The game's files are all the page asks for: nothing
// is sent anywhere.
'use strict';

(function() {
    var fill = document.getElementById('fill');
    var shown = 0;
    function progress(part) {
        shown = Math.max(shown, Math.min(1, part));
        fill.style.width = (shown * 100).toFixed(1) + '%';
    }

    function notice(text) {
        var box = document.getElementById('notice');
        box.textContent = text;
        box.style.display = 'block';
    }

    var NOTICES = {
        refused: 'This browser does not let the page keep anything (private browsing, or storage turned off): ' +
                 'Tiko plays, but forgets the stars and the games when the page closes.',
        full: 'This browser\'s storage for the page is full: the newest stars wait and are saved as soon as ' +
              'there is room again.',
    };

    function optionsFromAddress() {
        var args = [];
        new URLSearchParams(location.search).forEach(function(value, key) {
            args.push('--' + key);
            if (value !== '') args.push(value);
        });
        return args;
    }

    // The analytics file and the settings files live in the data folder, kept in the browser's
    // IndexedDB and saved every few seconds and whenever the page is hidden.
    var DATA = '/home/web_user/.local/share';
    var syncing = false;
    function saveFiles() {
        if (syncing || !Module.FS || !Module.IDBFS) return;
        syncing = true;
        Module.FS.syncfs(false, function() { syncing = false; });
    }

    // Every picture of assets/art, read by the browser in the background from the start, a few at a time;
    // one the game asks for and does not have yet is read next (tw_svg_ready). The game draws nothing
    // for a picture until it has been read.
    function readPictures() {
        var FS = Module.FS, dir = '/tiko/assets/art';
        var pictures = new Map(), waiting = [], queued = new Set(), reading = 0;
        Module.pagePictures = pictures;
        FS.readdir(dir).filter(function(n) { return /\.svg$/.test(n); }).sort().forEach(function(name) {
            var text = FS.readFile(dir + '/' + name, {encoding: 'utf8'});
            waiting.push({name: name, text: text});
            queued.add(text);
        });
        var total = waiting.length, done = 0;
        function next() {
            while (reading < 4 && waiting.length) read(waiting.shift());
        }
        function read(item) {
            ++reading;
            var url = URL.createObjectURL(new Blob([item.text], {type: 'image/svg+xml'}));
            var img = new Image();
            img.onload = img.onerror = function(event) {
                URL.revokeObjectURL(url);
                if (event.type === 'load') pictures.set(item.text, img);
                else console.log('Could not read the picture ' + item.name);
                --reading;
                if (++done === total) Module.startTimes.pictures = performance.now();
                next();
            };
            img.src = url;
        }
        Module.pageWantPicture = function(text) {
            if (pictures.has(text) || !queued.has(text)) return;
            var at = waiting.findIndex(function(item) { return item.text === text; });
            if (at > 0) waiting.unshift(waiting.splice(at, 1)[0]);
        };
        next();
    }

    // The game's families as web fonts, with the characters each one has (fonts/fonts.json, written
    // when the fonts were cut down to the game's texts).
    function loadFonts() {
        return fetch('fonts/fonts.json').then(function(r) { return r.json(); }).then(function(list) {
            Module.pageFonts = {};
            return Promise.all(list.map(function(f) {
                var face = new FontFace(f.family, 'url(fonts/' + f.file + ')', {weight: f.weight});
                document.fonts.add(face);
                Module.pageFonts[f.family] = new Set(f.codepoints);
                return face.load();
            }));
        });
    }

    // One game at a time in a browser, as one per data directory on the desktop: a second tab of the page
    // (a child who opens it twice) would save its totals over the first one's. The tab that holds the
    // lock plays, for as long as it is open; another one says so and starts by itself once the first is
    // closed, reading the saved files afresh.
    function alone() {
        if (!navigator.locks) return Promise.resolve();
        return new Promise(function(resolve) {
            navigator.locks.request('tiko-game', {ifAvailable: true}, function(lock) {
                if (lock) {
                    resolve();
                    return new Promise(function() {});  // held while the page lives
                }
                notice('Tiko is already open in another tab or window of this browser: close it, and Tiko ' +
                       'starts here.');
                navigator.locks.request('tiko-game', function() {
                    Module.FS.syncfs(true, function() { resolve(); });
                    return new Promise(function() {});
                });
            });
        });
    }

    var firstTouch = true;
    window.Module = {
        canvas: document.getElementById('game'),
        print: function(text) { console.log(text); },
        printErr: function(text) { console.log(text); },
        setStatus: function(text) {
            var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
            if (m) progress(Number(m[1]) / Math.max(1, Number(m[2])));
        },
        preRun: [function() {
            var FS = Module.FS;
            FS.mkdirTree(DATA);
            FS.mount(Module.IDBFS, {}, DATA);
            Module.addRunDependency('saved-files');
            FS.syncfs(true, function(error) {
                if (error) console.log('The saved files cannot be read: ' + error);
                Module.removeRunDependency('saved-files');
            });
        }],
        onRuntimeInitialized: function() {
            // When each part of the start was done, in milliseconds since the page began to load.
            Module.startTimes = {runtime: performance.now()};
            readPictures();
            Promise.all([loadFonts(), alone()]).then(function() {
                document.getElementById('loading').style.display = 'none';
                document.getElementById('notice').style.display = 'none';
                Module.startTimes.main = performance.now();
                // The program stops at once on an option it does not know, as on the desktop.
                if (Module.callMain(optionsFromAddress()) !== 0)
                    notice('Tiko cannot start with the options in this address: ' + decodeURIComponent(location.search));
                setInterval(saveFiles, 5000);
            }, function(error) {
                notice('Tiko could not start: ' + error);
            });
        },
        pageSha1: function(bytes) { return window.sha1.arrayBuffer(bytes); },
        pageFirstTouch: function() {
            // Full screen where the browser allows it (not on every phone), from the first touch only.
            if (!firstTouch) return;
            firstTouch = false;
            var root = document.documentElement;
            if (root.requestFullscreen && !document.fullscreenElement)
                root.requestFullscreen().catch(function() {});
        },
        pageStorageNotice: function(what) { notice(NOTICES[what] || what); },
        pageEnded: function() {
            saveFiles();
            document.getElementById('ended').style.display = 'flex';
            // The back key on the main screen leaves the game, as on a tablet: back past the page's own
            // history entry to the page before it, when there is one.
            if (history.length > 2) history.go(-2);
        },
    };

    // The game's state as the desktop's --dump writes it (the scene, every object's place on screen, the
    // saved entries), for the browser test.
    window.tikoDump = function() {
        if (!Module._rt_web_dump || !Module.firstFrame) return null;
        var text = Module._rt_web_dump();
        var json = Module.UTF8ToString(text);
        Module._free(text);
        return JSON.parse(json);
    };

    document.getElementById('again').addEventListener('click', function() { location.reload(); });
    document.addEventListener('visibilitychange', function() { if (document.hidden) saveFiles(); });
    window.addEventListener('pagehide', saveFiles);

    if ('serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('sw.js').catch(function(error) {
            console.log('Offline play is not available: ' + error);
        });
})();
