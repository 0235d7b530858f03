// The game's driver in Chromium: playwright-core over the DevTools protocol.

import {launchChromium, launchChromiumProfile} from '../browser.mjs';

// `dark`: the player's scheme is dark; `minimumFontSize`: the player's smallest
// font in CSS pixels, which lives in a profile, where each tab shares one context;
// `viewport`: the page's size, if not the default 1280 x 720.
export async function launch({dark = false, minimumFontSize = 0, viewport = undefined} = {}) {
    const options = {colorScheme: dark ? 'dark' : 'light', viewport};
    const profile = minimumFontSize ? await launchChromiumProfile({minimumFontSize}, options) : null;
    const browser = profile ? null : await launchChromium();
    return {
        async open(url) {
            const context = profile?.context ?? await browser.newContext(options);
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
                down: (key) => page.keyboard.down(key),
                up: (key) => page.keyboard.up(key),
                // The text of the paragraph in the box named `title`, from Chromium's accessibility tree.
                async boxText(title) {
                    await session.send('Accessibility.enable');
                    const {root} = await session.send('DOM.getDocument');
                    const query = (within, role, accessibleName) => session.send('Accessibility.queryAXTree',
                        {...within, role, accessibleName});
                    const {nodes: [box]} = await query({nodeId: root.nodeId}, 'dialog', title);
                    const {nodes: [paragraph]} = await query({backendNodeId: box.backendDOMNodeId}, 'paragraph');
                    // Its text and line breaks, in order; each text's own inline boxes left out.
                    const textOf = async (node) => {
                        if (node.role.value === 'StaticText' || node.role.value === 'LineBreak')
                            return node.name.value;
                        const {nodes} = await session.send('Accessibility.getChildAXNodes', {id: node.nodeId});
                        return (await Promise.all(nodes.map(textOf))).join('');
                    };
                    return textOf(paragraph);
                },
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
                reload: () => page.reload(),
                // DevTools' network emulation, for the page and its worker alike.
                goOffline: () => context.setOffline(true),
                close: () => (profile ? page.close() : context.close()),
            };
        },
        close: () => (profile ?? browser).close(),
    };
}
