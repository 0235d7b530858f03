// The page served from its folder for a static host, as an app in Debian's
// Chromium: the manifest as Chromium reads it, with nothing in the way of
// installing it; its icons; and a new version on the host taken at the next start.
// Run by run_browser_tests.sh, inside a network namespace of its own.

import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {launchChromiumProfile} from './browser.mjs';
import {
    box, clickPanel, look, newContext, open, patience, startChromium, stopChromium, waitFor, waitForBoard,
} from './chromium_game.mjs';
import {cross, decodePng} from './screen.mjs';
import {serving, siteFiles} from './host.mjs';

before(startChromium);
after(stopChromium);

// Calls `use(context)` in Chromium with a fresh profile of its own, as a player's
// browser: a fresh context is private browsing, where nothing installs.
async function withProfile(use) {
    const profile = await launchChromiumProfile();
    try {
        await use(profile.context);
    } finally {
        await profile.close();
    }
}

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                                  {timeout: patience});

test('Chromium reads the manifest with no installability error, and its icons load under the page\'s own policy', async () => {
    const written = JSON.parse(siteFiles()['/manifest.webmanifest']);
    await serving((host) => withProfile(async (context) => {
        const game = await open({}, {url: host.url('/'), context});
        await controlled(game.page);
        const session = await game.context.newCDPSession(game.page);
        const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const {url, errors, data, manifest} = await session.send('Page.getAppManifest');
        assert.equal(url, host.url('/manifest.webmanifest'));
        assert.deepEqual(errors, []);
        assert.deepEqual(JSON.parse(data), written);
        // As Chromium takes it: its app's name, display and place, its icons, and the
        // page's own colours: its title bar's for the status bar, its desktop's behind it as it starts.
        const colours = await game.page.evaluate(() => [
            getComputedStyle(document.querySelector('.title-bar')).backgroundImage.match(/rgb\([^)]*\)/g).at(-1),
            getComputedStyle(document.body).backgroundColor,
        ].map((colour) => colour.replace(/rgb\((.*)\)/, 'rgba($1,1)').replace(/ /g, '')));
        assert.deepEqual({name: manifest.name, display: manifest.display, startUrl: manifest.startUrl, scope: manifest.scope,
                          icons: manifest.icons.map((icon) => [icon.url, icon.sizes]),
                          colours: [manifest.themeColor, manifest.backgroundColor]},
                         {name: 'Panelflip', display: 'kStandalone', startUrl: host.url('/'), scope: host.url('/'),
                          icons: written.icons.map((icon) => [host.url(`/${icon.src}`), icon.sizes]), colours});
        assert.deepEqual(written.icons.map((icon) => icon.purpose), ['any', 'any', 'maskable']);
        // Each icon loads in the page, square at its size.
        const sizes = await game.page.evaluate((icons) => Promise.all(icons.map(async (icon) => {
            const picture = new Image();
            picture.src = icon.src;
            await picture.decode();
            return `${picture.naturalWidth}x${picture.naturalHeight}`;
        })), written.icons);
        assert.deepEqual(sizes, written.icons.map((icon) => icon.sizes));
        assert.deepEqual(game.errors, []);
    }));
});

// The next version as the host would serve it: the worker with another cache's
// name, and the page marked where its script and policy do not change.
function nextVersion(files) {
    const worker = String(files['/worker.js']);
    const cache = worker.match(/'(panelflip-[^']+)'/)[1];
    return {
        ...files,
        '/index.html': Buffer.from(String(files['/index.html']).replace('<html lang="en">', '<html lang="en" data-next>')),
        '/worker.js': Buffer.from(worker.replace(cache, 'panelflip-next')),
    };
}

// Which version a page of the game shows, and what the worker keeps.
const versionOf = (page) => page.evaluate(async () => ({
    next: document.documentElement.hasAttribute('data-next'),
    caches: (await caches.keys()).map((name) => name === 'panelflip-next' ? 'next' : 'first'),
}));

test('a new version on the host installs at the visit that finds it, the old game still shown, and is the game at the next start', async () => {
    const files = siteFiles();
    await serving((host) => withProfile(async (context) => {
        // A start: the page opened in a tab of its own and painted, once the worker has it.
        const start = async () => {
            const game = await open({}, {url: host.url('/'), context});
            await controlled(game.page);
            return game;
        };
        const first = await start();
        assert.deepEqual(await versionOf(first.page), {next: false, caches: ['first']});
        await first.page.close();

        host.serve(nextVersion(files));
        const finding = await start();
        await waitFor(() => finding.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null),
                      'the visit did not find the new version');
        assert.deepEqual(await versionOf(finding.page), {next: false, caches: ['first', 'next']},
                         'the visit that found the new version did not show the old one whole');
        await finding.page.close();

        const next = await start();
        assert.deepEqual(await versionOf(next.page), {next: true, caches: ['next']}, 'the next start is not the new version');
        const board = await look(next);
        await clickPanel(next, 12);
        await waitForBoard(next, board.red ^ cross(2, 2), 'a click in the new version did not flip its cross');
        assert.deepEqual([...first.errors, ...finding.errors, ...next.errors], []);
    }));
});

// A notched phone's safe area, upright and on its side, as DevTools emulates it:
// inset by the notch, the rounded corners and the home bar.
const notchedPhones = [
    {name: 'upright', viewport: {width: 390, height: 844}, insets: {top: 47, right: 0, bottom: 34, left: 0}},
    {name: 'on its side', viewport: {width: 844, height: 390}, insets: {top: 0, right: 47, bottom: 21, left: 47}},
];

// The game on a notched phone, as standalone shows it, without the browser's bars:
// the page opened with the safe area emulated from the start. (The page is the
// same in a tab: DevTools emulates no display mode.)
async function openStandalone({viewport, insets}, url) {
    const context = await newContext({viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setSafeAreaInsetsOverride', {insets});
    await page.goto(url);
    const game = {page, context, scale: 3, screenshot: () => page.screenshot()};
    await waitFor(async () => (await look(game)).others.size === 1, 'the grid was never painted');
    return game;
}

test('standalone on a notched phone the window keeps clear of the unsafe edges, centred in the safe area, upright and on its side', async () => {
    await serving(async (host) => {
        for (const phone of notchedPhones) {
            const {name, viewport: view, insets} = phone;
            const game = await openStandalone(phone, host.url('/'));
            const window = await box(game, '#Form1');
            const safe = {x: insets.left, y: insets.top, width: view.width - insets.left - insets.right,
                          height: view.height - insets.top - insets.bottom};
            assert.ok(window.x >= safe.x && window.y >= safe.y && window.x + window.width <= safe.x + safe.width &&
                      window.y + window.height <= safe.y + safe.height,
                      `${name}: the window ${JSON.stringify(window)} is not within the safe area ${JSON.stringify(safe)}`);
            const off = [window.x + window.width / 2 - (safe.x + safe.width / 2),
                         window.y + window.height / 2 - (safe.y + safe.height / 2)];
            assert.ok(off.every((by) => Math.abs(by) <= 1), `${name}: the window is off the safe area's middle by ${off}`);
            // The desktop still fills the screen, into its corners.
            const screen = decodePng(await game.screenshot());
            assert.deepEqual(screen.at(1, 1), [0x3a, 0x6e, 0xa5], `${name}: the desktop does not reach the corner`);
            await game.context.close();
        }
    });
});
