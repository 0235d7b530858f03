// Where the page's start spends its time before its first paint, step by step, in
// each engine: a copy of the page with its one script timed in place. The copy's
// module compile, its main() and the page's functions that the module calls
// (its imports) are wrapped in timers, and so are the page's own steps within them;
// the copy drops the page's security policy, which names the scripts by their hashes.

import {readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

// The page's own steps timed within the imports that run them.
const pageSteps = {Resolution: ['measure'], Layout: ['fit'], PF: ['resolveColours', 'focusGrid']};

// Edits `text`, replacing what `pattern` finds by `replace`; the page must hold it once.
function edited(text, pattern, replace) {
    const found = text.match(new RegExp(pattern.source, 'g')) ?? [];
    if (found.length !== 1)
        throw new Error(`the page holds ${found.length} of ${pattern}, not one: its start cannot be timed`);
    return text.replace(pattern, replace);
}

// Writes the timed copy of the page `pageFile` into `folder`; returns its path.
export function timedCopy(pageFile, folder) {
    let page = readFileSync(pageFile, 'utf8');
    page = edited(page, /<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
    // Each step's time adds up in window.steps, by its name.
    const timer = `function(name,f){return function(){var t=performance.now();try{return f.apply(this,arguments)}` +
                  `finally{steps[name]=(steps[name]||0)+performance.now()-t}}}`;
    page = edited(page, /var Module=typeof Module/,
                  `var steps=window.steps={start:performance.now()},timed=${timer};$&`);
    const wrapPage = Object.entries(pageSteps).map(([object, names]) => names.map((name) =>
        `${object}.${name}=timed('${object}.${name}',${object}.${name});`).join('')).join('');
    page = edited(page, /var asm=createWasm\(\);/,
                  `for(var k in asmLibraryArg)asmLibraryArg[k]=timed(asmLibraryArg[k].name,asmLibraryArg[k]);` +
                  `${wrapPage}steps.runtime=performance.now()-steps.start;steps.compile=-performance.now();` +
                  `var asm=createWasm();steps.compile+=performance.now();`);
    page = edited(page, /function callMain\((\w*)\)\{/,
                  'function callMain($1){return timed("main",untimedMain).apply(this,arguments)}function untimedMain($1){');
    page = edited(page, /run\(\);<\/script>/, 'run();steps.end=performance.now()</script>');
    const copy = join(folder, 'timed.html');
    writeFileSync(copy, page);
    return copy;
}

// The steps of the start in the engine `name`, medians of `runs` loads of the
// timed copy at `copy` (after one not counted), in milliseconds: when the script
// starts and ends and the page first paints, from navigation, and each step's time.
export async function startSteps(name, copy, runs) {
    const engine = await (await import(`../tests/web/engines/${name}.mjs`)).launch();
    const loads = [];
    try {
        for (let run = -1; run < runs; ++run) {
            const page = await engine.open(pathToFileURL(copy).href);
            let steps = null;
            for (let ask = 0; steps === null && ask < 200; ++ask) {
                steps = await page.run(() => {
                    const paint = performance.getEntriesByName('first-contentful-paint')[0];
                    return paint && window.steps.end ? {...window.steps, paint: paint.startTime} : null;
                });
                if (steps === null)
                    await new Promise((resolve) => setTimeout(resolve, 25));
            }
            await page.close();
            if (steps === null)
                throw new Error(`no first contentful paint in the timed page in ${name}`);
            if (run >= 0)
                loads.push(steps);
        }
    } finally {
        await engine.close();
    }
    const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const names = new Set(loads.flatMap((load) => Object.keys(load)));
    return Object.fromEntries([...names].map((step) => [step, median(loads.map((load) => load[step] ?? 0))]));
}
