// The page as a player sees it: a screenshot decoded to pixels, and the grid read from them.

import {inflateSync} from 'node:zlib';

// Decodes an 8-bit RGB or RGBA PNG, as Chromium writes its screenshots.
export function decodePng(png) {
    const width = png.readUInt32BE(16);
    const height = png.readUInt32BE(20);
    const channels = {2: 3, 6: 4}[png[25]];
    if (png[24] !== 8 || !channels || png[28] !== 0)
        throw new Error('not an 8-bit, non-interlaced RGB(A) PNG');
    const chunks = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        if (png.toString('latin1', at + 4, at + 8) === 'IDAT')
            chunks.push(png.subarray(at + 8, at + 8 + length));
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(chunks));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? pixels[y * stride + x - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
            let predicted = 0;
            if (filter === 1) predicted = left;
            else if (filter === 2) predicted = up;
            else if (filter === 3) predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - upLeft;
                const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                predicted = a <= b && a <= c ? left : b <= c ? up : upLeft;
            }
            pixels[y * stride + x] = (line[x] + predicted) & 255;
        }
    }
    return {
        width, height,
        // [red, green, blue] at (x, y).
        at(x, y) {
            const i = Math.round(y) * stride + Math.round(x) * channels;
            return [pixels[i], pixels[i + 1], pixels[i + 2]];
        },
    };
}

export const side = 5;
const isRed = ([r, g, b]) => r === 255 && g === 0 && b === 0;

// The grid's size unscaled, in CSS pixels: 5 panels of 64 x 56 overlapping by their outline.
const gridSize = {width: 5 * 64 + 1, height: 5 * 56 + 1};

// The middle of a panel (cell row * 5 + column) in CSS pixels, given the grid's
// box, which the page may have scaled to fit.
export function panelCentre(grid, cell) {
    return {x: grid.x + (64 * (cell % side) + 32) * grid.width / gridSize.width,
            y: grid.y + (56 * Math.floor(cell / side) + 28) * grid.height / gridSize.height};
}

// Which panels show red, as a 25-bit number (bit row * 5 + column), and the other colours seen.
// `grid` is the grid's box in CSS pixels; `scale` the screenshot's device pixels to one of them.
export function readBoard(screen, grid, scale = 1) {
    let red = 0;
    const others = new Set();
    for (let cell = 0; cell < side * side; ++cell) {
        const centre = panelCentre(grid, cell);
        const pixel = screen.at(centre.x * scale, centre.y * scale);
        if (isRed(pixel))
            red |= 1 << cell;
        else
            others.add(pixel.join(','));
    }
    return {red, others};
}

export function cross(row, column) {
    let cells = 1 << (row * side + column);
    if (row > 0) cells |= 1 << ((row - 1) * side + column);
    if (row < side - 1) cells |= 1 << ((row + 1) * side + column);
    if (column > 0) cells |= 1 << (row * side + column - 1);
    if (column < side - 1) cells |= 1 << (row * side + column + 1);
    return cells;
}

// The clicks that turn `red` into all one colour, or null: every first row
// tried, the rest chased down row by row.
export function solve(red) {
    const all = (1 << (side * side)) - 1;
    for (const goal of [0, all]) {
        for (let first = 0; first < 1 << side; ++first) {
            let board = red, clicks = 0;
            for (let cell = 0; cell < side * side; ++cell) {
                const row = Math.floor(cell / side), column = cell % side;
                const press = row === 0 ? (first >> column) & 1
                                        : ((board ^ goal) >> ((row - 1) * side + column)) & 1;
                if (press) {
                    board ^= cross(row, column);
                    clicks |= 1 << cell;
                }
            }
            if (board === goal)
                return clicks;
        }
    }
    return null;
}

// How long, in ms, the tests wait for what the page should do: long enough that
// only a hung page misses it, however busy the machine. How fast the page answers
// is the benchmarks' to measure.
export const patience = 30000;

// Waits until `condition()` holds, looking every 20 ms; fails with `what` after `patience` ms.
export async function waitUntil(condition, what, patience) {
    const deadline = Date.now() + patience;
    while (!(await condition())) {
        if (Date.now() > deadline)
            throw new Error(what);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// Deals until the board can be solved, plays all but the last click, then the
// last: `look()` reads the board, `click(cell)` plays a panel, `newGame()` deals,
// `waitFor(condition, what)` waits until the condition holds or fails with `what`.
export async function solveAndWin({look, click, newGame, waitFor}) {
    for (let deal = 0; deal < 40; ++deal) {
        const board = await look();
        const clicks = solve(board.red);
        if (clicks !== null && clicks !== 0) {
            const cells = [...Array(side * side).keys()].filter((cell) => clicks & (1 << cell));
            let expected = board.red;
            for (const cell of cells.slice(0, -1)) {
                await click(cell);
                expected ^= cross(Math.floor(cell / side), cell % side);
            }
            await waitFor(async () => (await look()).red === expected, 'the clicks before the last did not show');
            await click(cells.at(-1));
            return;
        }
        await newGame();
        await waitFor(async () => (await look()).red !== board.red, 'New Game dealt the same board');
    }
    throw new Error('no board that can be solved in 40 deals');
}

// The contrast of two colours as the Web Content Accessibility Guidelines measure it.
export function contrast(a, b) {
    const luminance = (rgb) => rgb.map((channel) => {
        const value = channel / 255;
        return value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, value, i) => sum + value * [0.2126, 0.7152, 0.0722][i], 0);
    const [dark, light] = [luminance(a), luminance(b)].sort((x, y) => x - y);
    return (light + 0.05) / (dark + 0.05);
}
