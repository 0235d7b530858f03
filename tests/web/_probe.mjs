import {launchChromium} from './browser.mjs';
import {pathToFileURL} from 'node:url';
const url = pathToFileURL('/tmp/bw/platform/web/panelflip.html').href;
const browser = await launchChromium();
const cases = [
  ['p320', {viewport: {width: 320, height: 568}, deviceScaleFactor: 2, isMobile: true, hasTouch: true}],
  ['p390', {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true}],
  ['l568', {viewport: {width: 568, height: 320}, deviceScaleFactor: 2, isMobile: true, hasTouch: true}],
  ['z400', {viewport: {width: 320, height: 180}, deviceScaleFactor: 4}],
  ['desk', {viewport: {width: 800, height: 600}}],
  ['dark', {viewport: {width: 800, height: 600}, colorScheme: 'dark'}],
  ['forced', {viewport: {width: 800, height: 600}, forcedColors: 'active'}],
];
for (const [name, options] of cases) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.goto(url);
  await page.waitForTimeout(300);
  const info = await page.evaluate(() => {
    const r = (sel) => { const b = document.querySelector(sel)?.getBoundingClientRect(); return b && [b.x, b.y, b.width, b.height].map(v => Math.round(v*10)/10).join(','); };
    return {scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight], win: r('#Form1'), grid: r('.grid'), close: r('.close'), file: r('.menu-caption'), p25: r('#Picture25'), focus: document.activeElement.id || document.activeElement.className};
  });
  console.log(name, JSON.stringify(info), errors);
  await page.screenshot({path: `/tmp/s31-${name}.png`});
  await context.close();
}
await browser.close();
