"""Prints, as JSON, the text of the paragraph in the dialog named by the first
argument, as WebKitGTK's browser tells it to assistive technology over AT-SPI."""

import json
import sys

import pyatspi


def find(node, wanted):
    """The first node under `node`, depth first, for which `wanted` holds."""
    for child in node:
        if child is None:
            continue
        if wanted(child):
            return child
        found = find(child, wanted)
        if found is not None:
            return found
    return None


def main():
    title = sys.argv[1]
    dialog = find(pyatspi.Registry.getDesktop(0),
                  lambda node: node.getRoleName() == 'dialog' and node.name == title)
    paragraph = dialog and find(dialog, lambda node: node.getRoleName() == 'paragraph')
    if paragraph is None:
        sys.exit(f'no paragraph in a dialog named {title!r}')
    print(json.dumps(paragraph.queryText().getText(0, -1)))


main()
