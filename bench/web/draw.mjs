// Runs draw.html in Debian's Chromium, headless as the browser test runs it (without a graphics device)
// and, for WebGL, once more with Chromium's software GL; prints milliseconds a frame for each case.
//   node bench/web/draw.mjs      (needs tests/web's node_modules: cd tests/web && npm ci)
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { execSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const page = pathToFileURL(path.join(path.dirname(fileURLToPath(import.meta.url)), 'draw.html')).href;
const common = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
for (const [label, extra] of [['no graphics device', []], ['software GL', ['--enable-unsafe-swiftshader']]]) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tiko-bench-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: execSync('command -v chromium').toString().trim(), headless: true,
        args: [...common, ...extra], viewport: { width: 1920, height: 1080 },
    });
    const tab = context.pages()[0] || await context.newPage();
    await tab.goto(page);
    await tab.waitForFunction(() => window.done, null, { timeout: 300000 });
    const results = await tab.evaluate(() => window.results);
    for (const [name, ms] of Object.entries(results))
        console.log(`${label.padEnd(20)} ${name.padEnd(20)} ${ms === null ? 'unavailable' : ms.toFixed(2) + ' ms a frame'}`);
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
