// Shrinks a linked page in place (run by node with the page's path and Emscripten's
// root): the page's whole load is this one file, and its sources keep the comments
// and names that explain them. Each script's local names are shortened by the
// mangler Emscripten carries, parsed by the acorn it runs on; its globals, which
// the module and the page call each other by, keep theirs. Comments go from the
// markup and the style, and the style's runs of blank space shrink to one.

'use strict';

const fs = require('fs');
const path = require('path');
const acorn = require('acorn');

const [page, emscripten] = process.argv.slice(2);
const terser = require(path.join(emscripten, 'third_party', 'terser'));

function minifyScript(text) {
    const tree = terser.AST_Node.from_mozilla_ast(acorn.parse(text, {ecmaVersion: 2020}));
    tree.figure_out_scope({});
    tree.compute_char_frequency({});
    tree.mangle_names({});
    return tree.print_to_string({});
}

function minifyStyle(text) {
    return text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ').trim();
}

// The page in pieces: scripts and style as their own, markup between them.
const pieces = fs.readFileSync(page, 'utf8').split(/(<script>[\s\S]*?<\/script>|<style>[\s\S]*?<\/style>)/);
const minified = pieces.map((piece) => {
    if (piece.startsWith('<script>'))
        return '<script>' + minifyScript(piece.slice(8, -9)) + '</script>';
    if (piece.startsWith('<style>'))
        return '<style>' + minifyStyle(piece.slice(7, -8)) + '</style>';
    return piece.replace(/<!--[\s\S]*?-->\n?/g, '');
});
fs.writeFileSync(page, minified.join(''));
