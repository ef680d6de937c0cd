// Tiko in a real browser: Debian's Chromium, headless, driven by Playwright (playwright-core, with the
// system's browser), over the page that scripts/build-web puts in build/web/site, served by web/serve.py.
//
// A fresh page plays as a child plays the first time: the intro to the menu, the play button, the age
// typed on the keypad with touches, the first game opened and won by the built-in player, the stars
// counted on the stage; the page opened again offline keeps the stars and the opened game. A screenshot
// of every step goes to build/web/shots/. The main screen, the age keypad and a stage show every control
// at 4:3 and at 21:9; the browser's back is the back key; losing focus pauses a game; refused or damaged
// storage leaves the game playing. Nothing the page asks for comes from anywhere but its own server.
//
// Run by scripts/test (node --test tests/web/).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = path.join(root, 'build', 'web', 'site');
const shots = path.join(root, 'build', 'web', 'shots');
let server, address, browser;
const profiles = [];

before(async () => {
    assert.ok(fs.existsSync(path.join(site, 'index.html')), 'build the page first: scripts/build-web');
    fs.rmSync(shots, { recursive: true, force: true });
    fs.mkdirSync(shots, { recursive: true });
    server = spawn('/usr/bin/python3', [path.join(root, 'web', 'serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    address = await new Promise((resolve, reject) => {
        server.stdout.on('data', (chunk) => {
            const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
            if (m) resolve(m[0]);
        });
        server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
    });
});

after(async () => {
    if (server) server.kill();
    for (const dir of profiles) fs.rmSync(dir, { recursive: true, force: true });
});

// A browser of its own, with a fresh profile: no storage, no cache, no service worker yet.
async function openBrowser(viewport, deviceScaleFactor = 1) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tiko-chromium-'));
    profiles.push(profile);
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: execSync('command -v chromium').toString().trim(),
        headless: true,
        args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'],
        viewport, deviceScaleFactor, hasTouch: true, isMobile: false,
    });
    const page = context.pages()[0] || await context.newPage();
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    const log = [];
    page.on('console', (m) => log.push(m.text()));
    page.on('pageerror', (e) => log.push('page error: ' + e.message));
    return { context, page, requests, log };
}

const dump = (page) => page.evaluate(() => window.tikoDump && window.tikoDump());

async function waitFor(page, what, condition, seconds) {
    const end = Date.now() + seconds * 1000;
    let last = null;
    while (Date.now() < end) {
        last = await dump(page);
        if (last && condition(last)) return last;
        await page.waitForTimeout(200);
    }
    throw new Error('waited ' + seconds + ' s for ' + what + '; last scene ' + (last && last.scene));
}

const object = (state, name) => state.objects.find((o) => o.name === name);
// Whole on the canvas (objects of the stages not shown lie beside it).
function whole(state, name) {
    const o = object(state, name);
    if (!o) return false;
    const [x, y, w, h] = o.rect;
    return x >= 0 && y >= 0 && x + w <= state.screen[0] + 0.5 && y + h <= state.screen[1] + 0.5;
}
const waitScene = (page, scene, seconds) => waitFor(page, 'scene ' + scene, (d) => d.scene === scene, seconds);
const waitObject = (page, name, seconds) => waitFor(page, name, (d) => object(d, name), seconds);

// A finger on the object's centre: the dump's rectangles are canvas pixels, the page's are CSS pixels.
async function touch(page, name) {
    const state = await waitObject(page, name, 10);
    const o = object(state, name);
    const ratio = await page.evaluate(() => window.devicePixelRatio);
    await page.touchscreen.tap((o.rect[0] + o.rect[2] / 2) / ratio, (o.rect[1] + o.rect[3] / 2) / ratio);
}

async function shot(page, name) {
    await page.screenshot({ path: path.join(shots, name + '.png') });
}

// The intro goes on to the menu by itself. The stand-in of a story still to be drawn may not: then the
// page is opened again, as the next start goes to the menu.
async function throughIntro(page) {
    await waitScene(page, 'Cinematica', 60);
    await shot(page, '01-intro');
    const end = Date.now() + 120000;
    for (;;) {
        const d = await dump(page);
        if (d && d.scene === 'Menu') return d;
        if (Date.now() > end) throw new Error('the intro did not lead to the menu');
        if (d && d.scene === 'Cinematica' && d.time > 15 && object(d, 'Panel')) {
            await page.reload();
            return waitScene(page, 'Menu', 60);
        }
        await page.waitForTimeout(300);
    }
}

function assertOwnRequests(requests) {
    const foreign = requests.filter((u) => !u.startsWith(address) && !u.startsWith('blob:') && !u.startsWith('data:'));
    assert.deepEqual(foreign, [], 'the page asked for something that is not its own');
}

test('a fresh page plays the first game with touches and keeps its stars across a reload', { timeout: 600000 }, async () => {
    const { context, page, requests, log } = await openBrowser({ width: 1024, height: 768 }, 2);
    try {
        await page.goto(address + '?autoplay&seed=1');
        await throughIntro(page);
        let d = await waitObject(page, 'BotonPlay', 20);
        assert.deepEqual(d.screen, [2048, 1536], 'the canvas is drawn at the device pixel ratio');
        // The times of a visit's start, once it has read every picture (on a busy machine that can be well
        // after the menu is shown).
        const startTimes = async () => {
            await page.waitForFunction(() => Module.startTimes && Module.startTimes.pictures, null, { timeout: 60000 })
                .catch(() => {});
            return page.evaluate(() => ({ ...Module.startTimes, firstFrame: Module.firstFrame }));
        };
        await page.waitForTimeout(1500);
        await shot(page, '02-menu');

        await touch(page, 'BotonPlay');
        await waitObject(page, 'TextoNumeroAnos', 10);
        await page.waitForTimeout(600);
        await touch(page, 'Tecla7');
        await page.waitForTimeout(300);
        await shot(page, '03-age-7');
        await touch(page, 'BotonPlayEdad');
        d = await waitFor(page, 'the age saved', (s) => s.store.Edad === 7 && s.store.Nivel === 1, 10);

        d = await waitFor(page, 'stage 0', (s) => whole(s, 'BotonJuego0') && whole(s, 'BotonJuego2'), 15);
        assert.ok(object(d, 'Candado1') && !object(d, 'Candado0'), 'only the first game is open');
        await page.waitForTimeout(1500);
        await shot(page, '04-stage');
        await touch(page, 'BotonJuego0');
        await waitScene(page, 'Contar', 10);
        await page.waitForTimeout(8000);
        await shot(page, '05-game');
        d = await waitFor(page, 'the game won', (s) => s.store.Jugado_0 === 1 && object(s, 'BotonVictoria'), 180);
        const stars = d.store.Estrellas;
        assert.ok(stars > 0, 'a won game gives stars');
        await page.waitForTimeout(1500);
        await shot(page, '06-won');
        await touch(page, 'BotonVictoria');
        await waitScene(page, 'Menu', 10);
        d = await waitFor(page, 'the stars counted on the stage',
                          (s) => { const t = object(s, 'TextoNumeroEstrellas'); return t && t.text === String(stars); }, 20);
        assert.ok(!object(d, 'Candado1'), 'the second game is open');
        await page.waitForTimeout(1000);
        await shot(page, '07-stars');

        const firstVisit = await startTimes();

        // Opened again without a network: the service worker has every file.
        await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
        await context.setOffline(true);
        await page.goto(address + '?seed=2');
        d = await waitScene(page, 'Menu', 60);
        assert.equal(d.store.Estrellas, stars, 'the stars are still there');
        assert.equal(d.store.Jugado_0, 1, 'the first game is still won');
        assert.ok(d.store.EstrellasCK && d.store.Jugado_0CK, 'each beside its check entry');
        // The analytics of the first visit were kept in the browser's storage and read back with the page.
        const analytics = await page.evaluate(() => {
            try {
                return Module.FS.readFile('/home/web_user/.local/share/tiko/analytics.jsonl', { encoding: 'utf8' });
            } catch (e) {
                return '';
            }
        });
        assert.match(analytics, /"resultado":"Gana"/, 'the won game is in the analytics kept by the browser');
        await touch(page, 'BotonPlay');
        d = await waitFor(page, 'stage 0 after the reload', (s) => whole(s, 'BotonJuego1') && object(s, 'TextoNumeroEstrellas'), 15);
        assert.ok(!object(d, 'Candado1'), 'the opened game is still open');
        await waitFor(page, 'the stars shown', (s) => (object(s, 'TextoNumeroEstrellas') || {}).text === String(stars), 10);
        await page.waitForTimeout(1500);
        await shot(page, '08-reloaded');

        const ms = (v) => (typeof v === 'number' ? v.toFixed(0) + ' ms' : 'not yet');
        const said = (visit, t) => visit + ': files loaded and the program ready ' + ms(t.runtime) +
                                   ', fonts ready and main started ' + ms(t.main) + ', first frame drawn ' +
                                   ms(t.firstFrame) + ', every picture read ' + ms(t.pictures) +
                                   ' after the page began to load\n';
        fs.writeFileSync(path.join(shots, 'first-frame.txt'),
                         said('first visit', firstVisit) + said('reopened offline', await startTimes()));
        assertOwnRequests(requests);
        assert.deepEqual(log.filter((l) => /page error|Aborted|No picture|Could not draw/.test(l)), []);
    } finally {
        await context.close();
    }
});

// Controls that must be whole on the canvas, per screen.
const SCREENS = [
    { name: 'main', controls: ['BotonPlay', 'BotonConfig', 'BotonIdioma'] },
    { name: 'age', controls: ['BotonAtrasEdad', 'BotonPlayEdad', 'TeclaBorrar', ...Array.from({ length: 10 }, (_, i) => 'Tecla' + i)] },
    { name: 'stage', controls: ['BotonJuego0', 'BotonJuego1', 'BotonJuego2', 'BotonAtras', 'FlechaDerecha', 'BotonColeccion'] },
];

for (const [label, viewport] of [['4x3', { width: 1024, height: 768 }], ['21x9', { width: 1512, height: 648 }]]) {
    test(`every control is whole on a ${label} page`, { timeout: 300000 }, async () => {
        const { context, page, requests } = await openBrowser(viewport);
        try {
            await page.goto(address + '?age=7&played=1&lang=en&seed=1');
            await waitFor(page, 'the menu', (s) => s.scene === 'Menu' || s.scene === 'Cinematica', 60);
            if ((await dump(page)).scene !== 'Menu') {
                await page.reload();
                await waitScene(page, 'Menu', 60);
            }
            for (const screen of SCREENS) {
                if (screen.name === 'age') {
                    // The level button opens the keypad; an age typed again shows its play button.
                    await touch(page, 'BotonNivel');
                    await waitObject(page, 'TextoNumeroAnos', 10);
                    await page.waitForTimeout(1000);
                    await touch(page, 'TeclaBorrar');
                    await page.waitForTimeout(300);
                    await touch(page, 'Tecla7');
                } else if (screen.name === 'stage') {
                    // The age keypad leads to the stages, or back to the main screen and its play button.
                    await touch(page, 'BotonPlayEdad');
                    const next = await waitFor(page, 'the keypad closed', (s) => !object(s, 'TextoNumeroAnos') &&
                                               (whole(s, 'BotonPlay') || whole(s, 'BotonJuego0')), 10);
                    if (!whole(next, 'BotonJuego0')) {
                        await page.waitForTimeout(1000);
                        await touch(page, 'BotonPlay');
                    }
                    await waitFor(page, 'stage 0', (s) => whole(s, 'BotonJuego0'), 10);
                }
                await page.waitForTimeout(2500);
                // A busy machine may still be moving the screen in: give it time, then say which control is not whole.
                const d = await waitFor(page, `every control of the ${screen.name} screen whole`,
                                        (s) => screen.controls.every((name) => whole(s, name)), 15).catch(() => dump(page));
                for (const name of screen.controls)
                    assert.ok(whole(d, name), `${name} is whole on the ${d.screen.join('x')} ${screen.name} screen: ` +
                                              JSON.stringify(object(d, name)));
                await shot(page, `shape-${label}-${screen.name}`);
            }

            // The browser's back (a gesture or the back button) is the back key: the stages go back to the
            // main screen.
            await page.goBack();
            await waitFor(page, 'the main screen after going back', (s) => whole(s, 'BotonPlay') && !whole(s, 'BotonJuego0'), 10);

            // The page losing focus pauses a game, as a window losing focus does; sound runs since the first touch.
            await page.waitForTimeout(1000);
            await touch(page, 'BotonPlay');
            await waitFor(page, 'stage 0', (s) => whole(s, 'BotonJuego0'), 10);
            await page.waitForTimeout(1000);
            await touch(page, 'BotonJuego0');
            await waitScene(page, 'Contar', 10);
            assert.equal(await page.evaluate(() => TW.audio.state), 'running', 'sound plays after the first touch');
            // A game pauses only once its rounds have begun (not during its opening): focus is lost and found
            // again until it does.
            let paused = false;
            for (let tries = 0; tries < 30 && !paused; ++tries) {
                await page.waitForTimeout(1000);
                assert.equal((await dump(page)).timeScale, 1);
                await page.evaluate(() => window.dispatchEvent(new Event('blur')));
                paused = await waitFor(page, 'the game paused', (s) => s.timeScale === 0, 2).then(() => true, () => false);
                if (!paused) await page.evaluate(() => window.dispatchEvent(new Event('focus')));
            }
            assert.ok(paused, 'losing focus pauses the game');
            await page.waitForTimeout(1000);
            await shot(page, `shape-${label}-paused`);
            assertOwnRequests(requests);
        } finally {
            await context.close();
        }
    });
}

// The saved store as the page keeps it, under the data folder's key.
const STORE_KEY = 'store:/home/web_user/.local/share/tiko';

test('a browser that refuses storage still plays, and the page says progress will not be kept', { timeout: 180000 }, async () => {
    const { context, page, requests } = await openBrowser({ width: 1024, height: 768 });
    try {
        await page.addInitScript(() => {
            Object.defineProperty(window, 'localStorage', {
                get() { throw new DOMException('The page may not keep anything', 'SecurityError'); },
            });
        });
        await page.goto(address + '?seed=1');
        await waitScene(page, 'Cinematica', 60);
        const notice = page.locator('#notice');
        await notice.waitFor({ state: 'visible', timeout: 10000 });
        assert.match(await notice.textContent(), /forgets/);
        await shot(page, 'storage-refused');
        assertOwnRequests(requests);
    } finally {
        await context.close();
    }
});

test('a saved store that cannot be read whole is kept aside and what can be read is saved afresh', { timeout: 180000 }, async () => {
    const { context, page } = await openBrowser({ width: 1024, height: 768 });
    try {
        const damaged = 'store 1\ni Cinematica 1\ns Idioma en\nthis line is not an entry\ni Edad 7';
        await page.addInitScript(([key, text]) => {
            if (!sessionStorage.getItem('planted')) {
                localStorage.setItem(key, text);
                sessionStorage.setItem('planted', '1');
            }
        }, [STORE_KEY, damaged]);
        await page.goto(address + '?seed=1');
        await waitFor(page, 'the game started', (s) => s.scene === 'Cinematica' || s.scene === 'Menu', 60);
        const saved = await page.evaluate((key) => {
            const out = {};
            for (let i = 0; i < localStorage.length; ++i) out[localStorage.key(i)] = localStorage.getItem(localStorage.key(i));
            return out;
        }, STORE_KEY);
        const aside = Object.keys(saved).filter((k) => k.startsWith(STORE_KEY + '.damaged-'));
        assert.equal(aside.length, 1, 'the damaged text is kept aside');
        assert.equal(saved[aside[0]], damaged);
        assert.match(saved[STORE_KEY], /^store 1\n/);
        assert.ok(!saved[STORE_KEY].includes('not an entry'));
    } finally {
        await context.close();
    }
});

test('an address with an option the program does not know says so instead of starting', { timeout: 60000 }, async () => {
    const { context, page } = await openBrowser({ width: 1024, height: 768 });
    try {
        await page.goto(address + '?colour=blue');
        const notice = page.locator('#notice');
        await notice.waitFor({ state: 'visible', timeout: 30000 });
        assert.match(await notice.textContent(), /cannot start .*colour=blue/);
        assert.equal(await dump(page), null, 'no game runs');
    } finally {
        await context.close();
    }
});

test('the back key on the main screen leaves the game for the page before it, as on a tablet', { timeout: 180000 }, async () => {
    const { context, page } = await openBrowser({ width: 1024, height: 768 });
    try {
        await page.goto(address + '?age=7&seed=1');
        // The intro's back key goes on to the menu.
        await waitScene(page, 'Cinematica', 60);
        await page.waitForTimeout(2000);
        await page.keyboard.press('Escape');
        await waitFor(page, 'the main screen', (s) => s.scene === 'Menu' && whole(s, 'BotonPlay'), 30);
        await page.waitForTimeout(2000);
        assert.ok(await page.evaluate(() => TW.voices.size) > 0, 'the menu plays its music');
        await page.keyboard.press('Escape');
        await page.waitForURL('about:blank', { timeout: 10000 });
    } finally {
        await context.close();
    }
});

test('a second tab of the page waits while the first plays and starts once it is closed', { timeout: 180000 }, async () => {
    const { context, page } = await openBrowser({ width: 1024, height: 768 });
    try {
        await page.goto(address + '?seed=1');
        await waitScene(page, 'Cinematica', 60);
        const second = await context.newPage();
        await second.goto(address + '?seed=2');
        const notice = second.locator('#notice');
        await notice.waitFor({ state: 'visible', timeout: 30000 });
        assert.match(await notice.textContent(), /already open/);
        assert.equal(await dump(second), null, 'the second tab plays nothing');
        await page.close();
        await waitFor(second, 'the second tab started', (s) => s.scene !== '', 60);
        assert.ok(!(await notice.isVisible()), 'its notice is gone');
    } finally {
        await context.close();
    }
});
