// Debian's Chromium, headless, as the browser tests and the benchmarks start it.

import {mkdtemp, mkdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';

const executablePath = '/usr/bin/chromium';
// Nothing of its own accord: no lookups, no updates, no reports.
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
              '--disable-sync', '--disable-quic', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1'];

export function launchChromium() {
    return chromium.launch({executablePath, args});
}

// One context with a profile of its own, as a player's browser has: unlike a
// fresh context's, which is private browsing, it may install an app, and it
// holds a setting that only a profile holds, the smallest font size
// (`minimumFontSize` CSS pixels, where given). `options` shape the context. Its
// close() ends the browser and removes the profile.
export async function launchChromiumProfile({minimumFontSize} = {}, options = {}) {
    const profile = await mkdtemp(join(tmpdir(), 'panelflip-chromium-'));
    if (minimumFontSize) {
        await mkdir(join(profile, 'Default'));
        await writeFile(join(profile, 'Default', 'Preferences'),
                        JSON.stringify({webkit: {webprefs: {minimum_font_size: minimumFontSize}}}));
    }
    const context = await chromium.launchPersistentContext(profile, {executablePath, args, ...options});
    return {
        context,
        async close() {
            await context.close();
            await rm(profile, {recursive: true, force: true, maxRetries: 5});
        },
    };
}
