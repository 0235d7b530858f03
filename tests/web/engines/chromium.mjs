// The game's driver in Chromium: playwright-core over the DevTools protocol.

import {launchChromium} from '../browser.mjs';

export async function launch() {
    const browser = await launchChromium();
    return {
        async open(url) {
            const context = await browser.newContext();
            const page = await context.newPage();
            const errors = [];
            page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
            page.on('pageerror', (error) => errors.push(error.message));
            await page.goto(url);
            const session = await context.newCDPSession(page);
            return {
                screenshot: () => page.screenshot(),
                run: (script, argument) => page.evaluate(script, argument),
                click: (x, y) => page.mouse.click(x, y),
                press: (key) => page.keyboard.press(key),
                readText: (selector) => page.locator(selector).innerText(),
                // How many nodes of each role and name Chromium's own accessibility tree holds.
                async countByRoles(asked) {
                    const {root} = await session.send('DOM.getDocument');
                    return Promise.all(asked.map(async ([role, accessibleName]) => {
                        const {nodes} = await session.send('Accessibility.queryAXTree',
                                                           {nodeId: root.nodeId, role, accessibleName});
                        return nodes.filter((node) => !node.ignored).length;
                    }));
                },
                errors: async () => errors,
                close: () => context.close(),
            };
        },
        close: () => browser.close(),
    };
}
