// The game's driver in Firefox: Debian's firefox-esr, headless, driven by
// puppeteer-core over WebDriver BiDi.

import puppeteer from 'puppeteer-core';

// BiDi knows the bar by its character, and the keypad's Enter by WebDriver's code for it.
const bidiKey = (key) => ({Space: ' ', NumpadEnter: '\uE007'})[key] ?? key;

// `dark`: the player's scheme is dark, as the desktop would tell Firefox;
// `minimumFontSize`: the player's smallest font in CSS pixels, for Western text;
// `viewport`: the page's size, if not puppeteer's 800 x 600.
export async function launch({dark = false, minimumFontSize = 0, viewport = undefined} = {}) {
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        defaultViewport: viewport,
        // Left alone, Firefox asks its settings server for updates of its own
        // accord; with these it asks nothing (the server named is a port on this
        // machine where nothing listens, should it ever ask).
        env: {...process.env, MOZ_REMOTE_SETTINGS_DEVTOOLS: '1'},
        extraPrefsFirefox: {'services.settings.server': 'http://127.0.0.1:9/v1', 'ui.systemUsesDarkTheme': dark ? 1 : 0,
                            'font.minimum-size.x-western': minimumFontSize},
    });
    return {
        async open(url) {
            const page = await browser.newPage();
            const errors = [];
            page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
            page.on('pageerror', (error) => errors.push(error.message));
            await page.goto(url);
            return {
                screenshot: async () => Buffer.from(await page.screenshot()),
                run: (script, argument) => page.evaluate(script, argument),
                click: (x, y) => page.mouse.click(x, y),
                press: (key) => page.keyboard.press(bidiKey(key)),
                down: (key) => page.keyboard.down(bidiKey(key)),
                up: (key) => page.keyboard.up(bidiKey(key)),
                // BiDi tells nothing of what Firefox tells assistive technology but roles
                // and names: the box's text is read as the page renders it.
                boxText: (title) => page.$eval(`aria/${title}[role="dialog"]`,
                                               (box) => box.querySelector('p').innerText),
                // How many nodes of each role and name Firefox's own accessibility finds, over BiDi.
                countByRoles: (asked) => Promise.all(asked.map(async ([role, name]) =>
                    (await page.$$(`aria/${name}[role="${role}"]`)).length)),
                errors: async () => errors,
                reload: () => page.reload(),
                goOffline: () => page.setOfflineMode(true),
                close: () => page.close(),
            };
        },
        close: () => browser.close(),
    };
}
